# SPDX-License-Identifier: MIT
# Installing the lesson as a desktop program, and its Debian package (packaging/README.md).

# The AppStream ID, which names the menu entry, the icon and the metainfo alike
# (packaging/README.md says why it is this one).
set(app_id org.example.continents)
set(icon_sizes_px 16 24 32 48 64 128 256)

# The places are GNUInstallDirs'; the program finds its data directory from its own
# (docs/data-files.md). The stroked font is not installed: the package depends on
# hershey-fonts-data, whose directory the program reads too.
install(TARGETS continents RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Stripped as Debian strips, the compiler's notes too (lintian: binary-has-unneeded-section).
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment --remove-section=.note
                            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/continents\"
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()")
install(FILES data/mworld3.bgi DESTINATION ${CMAKE_INSTALL_DATADIR}/continents)
# The menu entry and the metainfo, in the languages that ship (packaging/translations.cmake).
include(packaging/translations.cmake)
install(FILES ${packaging_desktop_entry} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${packaging_metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size_px IN LISTS icon_sizes_px)
  install(FILES packaging/icons/continents-${size_px}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size_px}x${size_px}/apps
          RENAME ${app_id}.png)
endforeach()
install(FILES packaging/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

# Debian keeps manual pages and changelogs compressed, without a time stamp.
function(add_gzipped_file source output)
  add_custom_command(
    OUTPUT ${output}
    COMMAND gzip -9nc ${source} > ${output}
    DEPENDS ${source}
    COMMENT "Compressing ${source}"
    VERBATIM)
endfunction()
set(man_page ${CMAKE_BINARY_DIR}/continents.1.gz)
set(changelog ${CMAKE_BINARY_DIR}/changelog.gz)
add_gzipped_file(${CMAKE_SOURCE_DIR}/packaging/continents.1 ${man_page})
add_gzipped_file(${CMAKE_SOURCE_DIR}/CHANGELOG ${changelog})
add_custom_target(compressed_docs ALL DEPENDS ${man_page} ${changelog})
install(FILES ${man_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${changelog} DESTINATION ${CMAKE_INSTALL_DOCDIR})

include(packaging/cpack.cmake)
