# SPDX-License-Identifier: MIT
# The lesson's texts in every language (docs/languages.md): the template po/continents.pot and
# a catalogue po/LANG.po for each language, compiled into C++ tables by a small host tool. The
# top CMakeLists.txt includes this before the lesson, which links the tables.

# Debian's msgfmt (gettext) checks each catalogue's printf formats against the template's, as a
# step of its own before the tables are written: its stamp says the catalogue passed.
find_program(MSGFMT msgfmt NO_CMAKE_FIND_ROOT_PATH)
if(NOT MSGFMT)
  message(FATAL_ERROR "msgfmt not found: install Debian's gettext package")
endif()
# The languages that ship are those po/LINGUAS lists, as gettext's own builds take them: a
# catalogue is listed there once the build takes it whole, glyphs and rooms included.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/po/LINGUAS)
file(STRINGS ${CMAKE_SOURCE_DIR}/po/LINGUAS linguas_lines REGEX "^[^#]")
set(language_catalogues "")
foreach(line IN LISTS linguas_lines)
  string(REGEX MATCHALL "[^ \t]+" codes "${line}")
  foreach(code IN LISTS codes)
    list(APPEND language_catalogues po/${code}.po)
  endforeach()
endforeach()
set(catalogue_checks "")
foreach(catalogue IN LISTS language_catalogues)
  get_filename_component(name ${catalogue} NAME_WE)
  set(stamp ${CMAKE_BINARY_DIR}/generated/catalogue-checks/${name}.checked)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${MSGFMT} --check-format -o /dev/null ${catalogue}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated/catalogue-checks
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${CMAKE_SOURCE_DIR}/${catalogue}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMENT "Checking the formats of ${catalogue}" VERBATIM)
  list(APPEND catalogue_checks ${stamp})
endforeach()

# The compiler of the texts runs in the source directory, so that its refusals name the files
# as po/fr.po:57.
file(GLOB pocompile_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/pocompile/*.cpp)
add_executable(pocompile ${pocompile_sources})
target_include_directories(pocompile PRIVATE ${CMAKE_SOURCE_DIR}/src)
set(language_template po/continents.pot)
set(generated_language_tables ${CMAKE_BINARY_DIR}/generated/language_tables.cpp)
# Where each text came from, for the checker of glyphs and rooms (tools/textcheck).
set(generated_text_origins ${CMAKE_BINARY_DIR}/generated/text_origins.cpp)
list(TRANSFORM language_catalogues PREPEND ${CMAKE_SOURCE_DIR}/ OUTPUT_VARIABLE catalogue_paths)
add_custom_command(
  OUTPUT ${generated_language_tables} ${generated_text_origins}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
  COMMAND pocompile ${language_template} ${generated_language_tables} ${generated_text_origins}
          ${language_catalogues}
  DEPENDS pocompile ${CMAKE_SOURCE_DIR}/${language_template} ${catalogue_paths}
          ${catalogue_checks}
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
  COMMENT "Compiling the lesson's texts" VERBATIM)

# A library of its own that the lesson links, so that a checker of test catalogues can link
# tables of its own in their place: the linker takes the library's tables only when nothing
# before it defines them.
add_library(language_tables STATIC ${generated_language_tables})
target_include_directories(language_tables PRIVATE ${CMAKE_SOURCE_DIR}/src)
