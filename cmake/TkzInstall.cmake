# `cmake --install`: the programs in bin/, the shipped data in share/tkz/ (found from bin/ as
# ../share/tkz, see formats/data_dir.h), the documentation in share/doc/tkz/, the manual page
# of tkz, and the desktop entries with their icons. The destinations are fixed, not
# GNUInstallDirs variables: the programs look for their data at exactly ../share/tkz.
set(TKZ_DATA_FILES Dhf1 Dhf2 Dhf3 Dhf4 Dhf5 CODICI file1 file2 file3 file1.toml file2.toml file3.toml)
list(TRANSFORM TKZ_DATA_FILES PREPEND ${PROJECT_SOURCE_DIR}/data/)

install(TARGETS tkz RUNTIME DESTINATION bin)
if(TKZ_WITH_QT)
  install(TARGETS tkzaut_m tkzaut Vuvori Vidu tkzdati RUNTIME DESTINATION bin)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/tkz-workstation.desktop
                ${PROJECT_SOURCE_DIR}/packaging/tkz-editor.desktop
          DESTINATION share/applications)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/tkz-workstation.svg
                ${PROJECT_SOURCE_DIR}/packaging/tkz-editor.svg
          DESTINATION share/icons/hicolor/scalable/apps)
endif()
install(FILES ${TKZ_DATA_FILES} DESTINATION share/tkz)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/examples/ DESTINATION share/tkz/examples
        FILES_MATCHING PATTERN "*.toml")
# The reference cases of `tkz verify`, with the recorded results they are compared with.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/verify/ DESTINATION share/tkz/verify
        PATTERN "README*" EXCLUDE)
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION share/doc/tkz)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/ DESTINATION share/doc/tkz/docs)

# The manual page comes from tkz's own help pages, written when installing, so that its
# examples name the shipped data where this installation puts it.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
install(CODE "
  get_filename_component(prefix \"\${CMAKE_INSTALL_PREFIX}\" ABSOLUTE)
  set(page \"\$ENV{DESTDIR}\${prefix}/share/man/man1/tkz.1.gz\")
  message(STATUS \"Installing: \${page}\")
  execute_process(
    COMMAND \"${Python3_EXECUTABLE}\" \"${PROJECT_SOURCE_DIR}/tools/manpage.py\"
            --tkz \"$<TARGET_FILE:tkz>\" --data-from \"${PROJECT_SOURCE_DIR}/data\"
            --data-to \"\${prefix}/share/tkz\"
            --doc \"\${prefix}/share/doc/tkz\" --out \"\${page}\"
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR \"the manual page of tkz could not be written\")
  endif()
")
