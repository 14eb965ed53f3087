# SPDX-License-Identifier: MIT
# The Debian package: cpack -G DEB in the build directory makes continents_VERSION_ARCH.deb.
# packaging/check-package.sh builds it with Debian's hardening flags and checks it with lintian.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME continents)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# The project's role address and page: whoever answers for the project, not one person.
set(CPACK_PACKAGE_CONTACT "Continents developers <${CONTINENTS_BUG_ADDRESS}>")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PROJECT_HOMEPAGE_URL})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "keyboard-driven geography lesson about the seven continents")
# Each line stays within 80 characters in the package's control file, which indents it by one.
set(CPACK_PACKAGE_DESCRIPTION
    "A world map tours the seven continents one key press at a time, then
quizzes the learner, who types their names. For children; 640x480 pixels
and 16 colours, in a window or full screen, driven from the keyboard.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# xz, as Debian's own packages are compressed: a quarter smaller than gzip. With
# SOURCE_DATE_EPOCH set (check-package.sh takes it from CHANGELOG), every time stamp in the
# archives is that date, so the package is the same byte for byte wherever it is built.
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# dpkg-shlibdeps (dpkg-dev) works out the libraries' packages: SDL2, libstdc++, libc. The
# stroked font comes from Debian's own package of it, not a copy.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS hershey-fonts-data)
# Where X gives the window no plain surface (a 30-bit desktop), SDL draws it through OpenGL,
# which it loads only then: recommended, so that such a desktop still shows the picture.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1, libgl1-mesa-dri")
# Beside the package, an apt repository of it, for a room of machines.
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/repository.cmake)
include(CPack)
