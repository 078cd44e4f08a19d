# `./tkz package` (cpack -G DEB in the build folder): a Debian package of the installation of
# TkzInstall.cmake under /usr. The run-time dependencies are the shared libraries the programs
# link (read by dpkg-shlibdeps: libc, libstdc++, Qt 6 Core, Gui, Widgets, PrintSupport, toml++)
# and, named here, the fonts the windows and the reports are drawn with; nothing that only the
# build needs.
set(TKZ_PACKAGE_MAINTAINER "TKZ developers <tkz@localhost>"
    CACHE STRING "The Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tkz)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "TKZ")
set(CPACK_PACKAGE_CONTACT "${TKZ_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "gear rating: pitting and tooth-root breakage by ISO 6336 and AGMA 2001")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "TKZ rates one pair of involute cylindrical gears - spur, helical or double helical, "
    "external or with an internal wheel - for pitting and tooth-root breakage by ISO 6336 "
    "(2006 or 1996) and ANSI/AGMA 2001-C95, by the standard or in a handbook version, over up "
    "to 8 load levels: safety factors, lives, cumulative damage, a hardened-case depth check, "
    "target-life loads, printed reports in Italian and English, and an archive of material "
    "factor sets with its own editor. It holds the rating workstation, the report printers, "
    "the factor-archive editor and the tkz command line.")
# Installed under /usr, staged with DESTDIR so that the install step sees the real prefix,
# which the manual page names.
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_SET_DESTDIR ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Added to what dpkg-shlibdeps finds. "Times New Roman" and "Arial" are drawn with the
# metric-compatible Liberation fonts; DejaVu covers the signs Liberation lacks.
if(TKZ_WITH_QT)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-dejavu-core")
endif()
include(CPack)
