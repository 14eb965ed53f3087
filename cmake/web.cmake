# SPDX-License-Identifier: MIT
# The lesson as a web page, built with Debian's emscripten (docs/web.md). The top CMakeLists.txt
# includes this in place of the desktop's window, tests and package. It writes BUILD/web/:
# index.html with continents.js, continents.wasm and continents.data, to serve as they are, and
# continents.html, the whole lesson in one file that opens from file:// as well.

# The page is downloaded every time it is opened: Release is built for size, with link-time
# optimisation, the smaller allocator and ASYNCIFY's rewriting kept to the calls that can reach
# a wait (docs/web.md).
set(CMAKE_CXX_FLAGS_RELEASE "-Oz -flto -DNDEBUG")

# end_program throws; -fwasm-exceptions does not survive ASYNCIFY's rewriting.
set(web_exceptions -fexceptions)
target_compile_options(continents_core PRIVATE ${web_exceptions})
target_compile_options(command_line PRIVATE ${web_exceptions})

# emcc's link step runs helper scripts under node, which finds their modules (Debian's node-acorn)
# in Debian's node path only when told.
set(web_linker_launcher env NODE_PATH=/usr/share/nodejs)
set_target_properties(fontgen PROPERTIES CXX_LINKER_LAUNCHER "${web_linker_launcher}")

# The font converter runs at build time under node, on the build machine's own files. This
# node needs --no-experimental-fetch, or emscripten 3.1.6's loader fetches the .wasm by a path.
find_program(NODE_EXECUTABLE node REQUIRED)
target_link_options(fontgen PRIVATE -sNODERAWFS=1)
set_target_properties(fontgen PROPERTIES CROSSCOMPILING_EMULATOR
                                         "${NODE_EXECUTABLE};--no-experimental-fetch")

file(GLOB web_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/web/*.cpp)
add_library(display_web OBJECT ${web_sources})
target_include_directories(display_web PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_compile_options(display_web PRIVATE ${web_exceptions})

set(web_dir ${CMAKE_BINARY_DIR}/web)
set(page_library ${CMAKE_SOURCE_DIR}/src/platform/web/page_library.js)
set(touch_library ${CMAKE_SOURCE_DIR}/src/platform/web/touch_library.js)
set(page_template ${CMAKE_SOURCE_DIR}/src/platform/web/index.html)
set(web_link_options
  ${web_exceptions}
  # ASYNCIFY rewrites what can reach page_wait: by direct calls, and through the JavaScript
  # invoke_ functions that calls inside a try or beside a destructor go through. It takes no
  # call through a function pointer in the wasm as a way to a wait; the lesson makes none on
  # its way to one, and the browser test passes every wait it has.
  -sASYNCIFY=1 -sASYNCIFY_IMPORTS=['page_wait','invoke_*'] -sASYNCIFY_IGNORE_INDIRECT=1
  -sMALLOC=emmalloc
  "SHELL:--js-library ${page_library}"
  "SHELL:--js-library ${touch_library}"
  # main's return reaches the page's onExit.
  -sEXIT_RUNTIME=1
  -sENVIRONMENT=web)

# The data files go in as /NAME, in the current directory, where the program's lookup looks
# first.
function(add_page target directory output)
  add_executable(${target} ${CMAKE_SOURCE_DIR}/src/main.cpp)
  target_link_libraries(${target} PRIVATE continents_core display_web command_line)
  target_compile_options(${target} PRIVATE ${web_exceptions})
  target_link_options(${target} PRIVATE ${web_link_options} ${ARGN})
  add_dependencies(${target} data_files)
  set_target_properties(${target} PROPERTIES
    OUTPUT_NAME ${output} SUFFIX "" RUNTIME_OUTPUT_DIRECTORY ${directory}
    CXX_LINKER_LAUNCHER "${web_linker_launcher}"
    LINK_DEPENDS "${page_library};${touch_library};${page_template};${data_files}")
endfunction()

set(packed_data "")
foreach(name mworld3.bgi futural.jhf)
  list(APPEND packed_data ${data_dir}/${name}@/${name})
endforeach()
list(TRANSFORM packed_data PREPEND "SHELL:--preload-file " OUTPUT_VARIABLE preloaded)
list(TRANSFORM packed_data PREPEND "SHELL:--embed-file " OUTPUT_VARIABLE embedded)

add_page(continents ${web_dir} continents.js ${preloaded})
# Linked on its own, as emcc writes a continents.wasm on the way to inlining it, and then copied.
# Its HTML is not minified: Debian's emcc 3.1.6 calls htmlmin wrongly.
add_page(continents_single ${CMAKE_BINARY_DIR}/single continents.html
         "SHELL:--shell-file ${page_template}" -sSINGLE_FILE=1 -sMINIFY_HTML=0 ${embedded})
add_custom_command(TARGET continents_single POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_BINARY_DIR}/single/continents.html ${web_dir}/)

# The folder's index.html: the same page, fetching continents.js, its wasm and its data from
# beside it.
file(READ ${page_template} page_text)
string(REPLACE "{{{ SCRIPT }}}" "<script>lesson_page.load_from_folder();</script>" page_text
               "${page_text}")
file(GENERATE OUTPUT ${web_dir}/index.html CONTENT "${page_text}")
set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
                                                          ${page_template})

if(CONTINENTS_BENCH)
  add_subdirectory(bench/web)
endif()

# The browser test (tests/web/): Debian's python, for its python3-pil. Each scenario is a test of
# its own, page_in_chromium.NAME, so that one failure hides no other.
if(BUILD_TESTING)
  set(browser_scenarios script esc_at_title damaged_map keys_during_pause keys_of_the_page
                        single_file scaling losing_focus
                        touch_lesson system_keyboards screen_shapes)
  foreach(scenario ${browser_scenarios})
    add_test(NAME page_in_chromium.${scenario}
             COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/tests/web/browser_test.py ${web_dir}
                     ${CMAKE_SOURCE_DIR}/docs/screens ${CMAKE_BINARY_DIR}/browser-test
                     ${scenario})
  endforeach()
endif()
