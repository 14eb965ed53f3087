# SPDX-License-Identifier: MIT
# The desktop entry and the metainfo in the learner's language: GNU gettext's msgfmt writes the
# texts of po/packaging/LANG.po into them, as a distribution's build does, for the languages
# that ship (docs/languages.md). cmake/install.cmake includes this after setting app_id, and
# installs the two files it writes, packaging_desktop_entry and packaging_metainfo.

find_program(XGETTEXT xgettext NO_CMAKE_FIND_ROOT_PATH)
find_program(MSGCMP msgcmp NO_CMAKE_FIND_ROOT_PATH)
if(NOT XGETTEXT OR NOT MSGCMP)
  message(FATAL_ERROR "xgettext or msgcmp not found: install Debian's gettext package")
endif()
# Which of the metainfo's elements are texts, gettext learns from AppStream's rules; gettext's
# own older ones leave out the keywords, the developer's name and the release notes.
find_file(APPSTREAM_GETTEXT_RULES metainfo.its PATHS /usr/local/share/gettext/its
          /usr/share/gettext/its NO_DEFAULT_PATH)
if(NOT APPSTREAM_GETTEXT_RULES)
  message(FATAL_ERROR "AppStream's rules for gettext not found: install Debian's appstream package")
endif()

# The languages that ship are the lesson's (cmake/languages.cmake), each with a catalogue here.
set(packaging_catalogues "")
foreach(lesson_catalogue IN LISTS language_catalogues)
  get_filename_component(code ${lesson_catalogue} NAME_WE)
  if(NOT EXISTS ${CMAKE_SOURCE_DIR}/po/packaging/${code}.po)
    message(FATAL_ERROR "po/LINGUAS lists ${code}, which has no po/packaging/${code}.po for the "
                        "desktop entry and the metainfo (docs/languages.md)")
  endif()
  list(APPEND packaging_catalogues po/packaging/${code}.po)
endforeach()

set(packaging_texts_dir ${CMAKE_BINARY_DIR}/generated/packaging-texts)
set(packaging_template po/packaging/packaging.pot)
file(STRINGS ${CMAKE_SOURCE_DIR}/po/packaging/POTFILES packaging_text_sources REGEX "^[^#]")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${CMAKE_SOURCE_DIR}/po/packaging/POTFILES)
list(TRANSFORM packaging_text_sources PREPEND ${CMAKE_SOURCE_DIR}/ OUTPUT_VARIABLE
     packaging_text_source_paths)

# A text changed in the desktop entry or the metainfo and not in the template would ship in
# English alone: the template must hold exactly the texts that xgettext finds in them.
set(extracted_template ${packaging_texts_dir}/extracted.pot)
set(template_check ${packaging_texts_dir}/template.checked)
add_custom_command(
  OUTPUT ${template_check}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${packaging_texts_dir}
  COMMAND ${XGETTEXT} --from-code=UTF-8 --files-from=po/packaging/POTFILES -o ${extracted_template}
  COMMAND ${MSGCMP} --use-untranslated ${packaging_template} ${extracted_template}
  COMMAND ${MSGCMP} --use-untranslated ${extracted_template} ${packaging_template}
  COMMAND ${CMAKE_COMMAND} -E touch ${template_check}
  DEPENDS ${CMAKE_SOURCE_DIR}/${packaging_template} ${packaging_text_source_paths}
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
  COMMENT "Checking that ${packaging_template} holds the texts of the desktop entry and the metainfo (packaging/update-texts.sh makes it afresh)"
  VERBATIM)

# A language ships whole: each text of the template translated, none fuzzy.
set(packaging_catalogue_checks ${template_check})
foreach(catalogue IN LISTS packaging_catalogues)
  get_filename_component(code ${catalogue} NAME_WE)
  set(stamp ${packaging_texts_dir}/${code}.checked)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${MSGFMT} --check -o /dev/null ${catalogue}
    COMMAND ${MSGCMP} ${catalogue} ${packaging_template}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${CMAKE_SOURCE_DIR}/${catalogue} ${CMAKE_SOURCE_DIR}/${packaging_template} ${template_check}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMENT "Checking that ${catalogue} translates every text of ${packaging_template}"
    VERBATIM)
  list(APPEND packaging_catalogue_checks ${stamp})
endforeach()

# msgfmt's bulk mode takes the languages from po/packaging/LINGUAS, which is po/LINGUAS, and
# would take a subset of them from a LINGUAS in the environment: the build's languages are
# the lesson's alone. With none listed, it writes the file as it is.
list(TRANSFORM packaging_catalogues PREPEND ${CMAKE_SOURCE_DIR}/ OUTPUT_VARIABLE
     packaging_catalogue_paths)
function(add_translated_file msgfmt_mode file)
  add_custom_command(
    OUTPUT ${packaging_texts_dir}/${file}
    COMMAND ${CMAKE_COMMAND} -E env --unset=LINGUAS
            ${MSGFMT} --${msgfmt_mode} --template=packaging/${file} -d po/packaging
            -o ${packaging_texts_dir}/${file}
    DEPENDS ${CMAKE_SOURCE_DIR}/packaging/${file} ${CMAKE_SOURCE_DIR}/po/packaging/LINGUAS
            ${packaging_catalogue_paths} ${packaging_catalogue_checks}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMENT "Writing ${file} in the languages of po/LINGUAS"
    VERBATIM)
endfunction()
set(packaging_desktop_entry ${packaging_texts_dir}/${app_id}.desktop)
set(packaging_metainfo ${packaging_texts_dir}/${app_id}.metainfo.xml)
add_translated_file(desktop ${app_id}.desktop)
add_translated_file(xml ${app_id}.metainfo.xml)
add_custom_target(packaging_texts ALL DEPENDS ${packaging_desktop_entry} ${packaging_metainfo})
