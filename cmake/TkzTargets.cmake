# One library per layer folder: every .cpp in the folder (not in sub-folders) belongs to it.
# A folder without sources yet becomes an interface library, so the layering is already in place.
function(tkz_library name)
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${name}/*.cpp)
  set(deps ${ARGN})
  list(TRANSFORM deps PREPEND tkz_)
  if(sources)
    add_library(tkz_${name} STATIC ${sources})
    target_include_directories(tkz_${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(tkz_${name} PUBLIC ${deps})
  else()
    add_library(tkz_${name} INTERFACE)
    target_include_directories(tkz_${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(tkz_${name} INTERFACE ${deps})
  endif()
endfunction()

# One GoogleTest program per tested folder: tests/<folder>/*.cpp.
# Tests of the core layers carry the label "core" (the sanitizer build runs those).
function(tkz_test_folder folder)
  cmake_parse_arguments(T "CORE;QT" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  string(REPLACE "/" "_" tname "${folder}")
  set(exe tkz_${tname}_tests)
  add_executable(${exe} ${sources})
  target_link_libraries(${exe} PRIVATE ${T_LIBS} GTest::gtest)
  if(NOT T_QT)
    target_link_libraries(${exe} PRIVATE GTest::gtest_main)
  endif()
  # TKZ_SOURCE_DIR, TKZ_TEST_DATA and TKZ_BIN_DIR (tests/test_paths.h).
  target_compile_options(${exe} PRIVATE -include ${PROJECT_SOURCE_DIR}/tests/test_paths.h)
  target_link_libraries(${exe} PRIVATE tkz_test_paths)
  set(labels ${tname})
  if(T_CORE)
    list(APPEND labels core)
  endif()
  gtest_discover_tests(${exe} DISCOVERY_MODE PRE_TEST
    PROPERTIES LABELS "${labels}"
    ENVIRONMENT "TKZ_LAUNCH=record:${CMAKE_BINARY_DIR}/launch-record.txt")
endfunction()

# toml++ (the Debian package ships a CMake config on some releases, a pkg-config file on all).
# tkz_link_toml(TARGET [PUBLIC]): PRIVATE unless told.
function(tkz_link_toml target)
  set(scope PRIVATE)
  if(ARGN)
    set(scope ${ARGN})
  endif()
  find_package(tomlplusplus QUIET)
  if(TARGET tomlplusplus::tomlplusplus)
    target_link_libraries(${target} ${scope} tomlplusplus::tomlplusplus)
  else()
    find_package(PkgConfig REQUIRED)
    pkg_check_modules(TOMLPP REQUIRED IMPORTED_TARGET tomlplusplus)
    target_link_libraries(${target} ${scope} PkgConfig::TOMLPP)
  endif()
endfunction()

# A whole-program check written as a shell script: tests/LABEL/SCRIPT, called with a build
# folder and the sources. The label names the test (LABEL.NAME) and keeps it out of the
# Italian and sanitizer passes of ./tkz.
function(tkz_script_test label name script build_dir timeout)
  add_test(NAME ${label}.${name}
           COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/${label}/${script}
                   ${build_dir} ${PROJECT_SOURCE_DIR})
  set_tests_properties(${label}.${name} PROPERTIES LABELS ${label} TIMEOUT ${timeout}
                       ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
