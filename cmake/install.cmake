# SPDX-License-Identifier: MIT
# Installing the lesson as a desktop program, and its Debian package (packaging/README.md).

# bin/ and share/continents/ side by side, not GNUInstallDirs' choices: the program finds its
# data at ../share/continents from its own directory (docs/data-files.md).
install(TARGETS continents RUNTIME DESTINATION bin)
install(FILES ${data_files} DESTINATION share/continents)
install(FILES packaging/continents.desktop DESTINATION share/applications)
install(FILES packaging/continents.png DESTINATION share/icons/hicolor/256x256/apps)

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
install(FILES ${man_page} DESTINATION share/man/man6)

include(packaging/cpack.cmake)

# The screens of the README and the icon are made on the headless backend, with the tests.
if(CONTINENTS_TESTS)
  add_subdirectory(tools/screens)
endif()
