# SPDX-License-Identifier: MIT
# The Debian package: cpack -G DEB in the build directory makes continents_VERSION_ARCH.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME continents)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Continents developers <continents@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "keyboard-driven geography lesson: the seven continents")
set(CPACK_PACKAGE_DESCRIPTION
    "A world map tours the seven continents one key press at a time, then quizzes the
learner, who types their names. For children; 640x480 pixels and 16 colours, in a
window or full screen.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# dpkg-shlibdeps (dpkg-dev) works out the libraries' packages: SDL2, libstdc++, libc.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
