# SPDX-License-Identifier: MIT
# Installing the lesson as a desktop program, and its Debian package (packaging/README.md).

# The places are GNUInstallDirs'; the program finds its data directory from its own
# (docs/data-files.md).
install(TARGETS continents RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${data_files} DESTINATION ${CMAKE_INSTALL_DATADIR}/continents)
install(FILES packaging/continents.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/continents.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)

# Debian keeps its manual pages compressed.
set(man_page ${CMAKE_BINARY_DIR}/continents.6.gz)
add_custom_command(
  OUTPUT ${man_page}
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/packaging/continents.6
          ${CMAKE_BINARY_DIR}/continents.6
  COMMAND gzip -9nf ${CMAKE_BINARY_DIR}/continents.6
  DEPENDS ${CMAKE_SOURCE_DIR}/packaging/continents.6
  COMMENT "Compressing the manual page")
add_custom_target(man_page ALL DEPENDS ${man_page})
install(FILES ${man_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

include(packaging/cpack.cmake)
