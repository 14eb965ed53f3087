# SPDX-License-Identifier: MIT
# The lesson as a web page, built with Debian's emscripten (docs/web.md). The top CMakeLists.txt
# includes this in place of the desktop's window, tests and package. It writes BUILD/web/:
# index.html with continents.js, continents.wasm and continents.data, to serve as they are, and
# continents.html, the whole lesson in one file that opens from file:// as well.

# Release is -O2 with link-time optimisation: at -Oz the small functions stay calls, and on a
# slow device's first visit each one the first key reaches is compiled by the browser at that
# key. The page stays small with the smaller allocator and ASYNCIFY's rewriting kept to the
# calls that can reach a wait (docs/web.md).
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -flto -DNDEBUG")

# end_program throws; -fwasm-exceptions does not survive ASYNCIFY's rewriting. Only run_lesson
# catches (src/flow/run_sequence.h), by its plain name as it has C linkage; the program also
# exports it, so that a run_lesson renamed fails the link instead of leaving the page with no
# function that catches.
set(web_exceptions -fexceptions -sEXCEPTION_CATCHING_ALLOWED=['run_lesson'])
target_compile_options(continents_core PRIVATE ${web_exceptions})
target_compile_options(command_line PRIVATE ${web_exceptions})
# Every call inside run_lesson's try goes through emscripten's JavaScript glue (invoke_), so its
# file inlines only what is marked inline: the try makes its one call, to run_sequence, rather
# than the lesson's every call, inlined into it. It serves the key to frame, and the page's
# size: without it the wasm and the runtime script grow by the glue of every such call
# (docs/performance.md).
set_source_files_properties(${CMAKE_SOURCE_DIR}/src/flow/run_sequence.cpp
                            PROPERTIES COMPILE_OPTIONS -fno-inline-functions)

# emcc's link step runs helper scripts under node, which finds their modules (Debian's node-acorn)
# in Debian's node path only when told.
set(web_linker_launcher env NODE_PATH=/usr/share/nodejs)
# The font converter and the compiler of the texts run at build time under node, on the build
# machine's own files. This node needs --no-experimental-fetch, or emscripten 3.1.6's loader
# fetches the .wasm by a path.
find_program(NODE_EXECUTABLE node REQUIRED)
foreach(host_tool fontgen pocompile)
  set_target_properties(${host_tool} PROPERTIES CXX_LINKER_LAUNCHER "${web_linker_launcher}")
  target_link_options(${host_tool} PRIVATE -sNODERAWFS=1)
  set_target_properties(${host_tool} PROPERTIES CROSSCOMPILING_EMULATOR
                                                "${NODE_EXECUTABLE};--no-experimental-fetch")
endforeach()

file(GLOB web_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/display/web/*.cpp)
add_library(display_web OBJECT ${web_sources})
target_include_directories(display_web PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_compile_options(display_web PRIVATE ${web_exceptions})

# Wasm SIMD, which turns the frame into RGBA 16 pixels at a time (display_web.cpp), and bulk
# memory, which makes the program's memset and memcpy single instructions: every browser the
# page is for has both. On a slow device's first visit the code
# runs in the browser's baseline compiler, where loops a byte at a time cost most of a frame
# (docs/performance.md).
set(web_simd -msimd128 -mbulk-memory)
foreach(target continents_core display_web command_line)
  target_compile_options(${target} PRIVATE ${web_simd})
endforeach()

# emcc's closure pass shrinks the runtime script: Google's closure compiler, the native binary
# of npm's google-closure-compiler-linux, which scripts/setup web installs into tools/closure.
find_program(CLOSURE_COMPILER compiler
             PATHS ${CMAKE_SOURCE_DIR}/tools/closure/node_modules/google-closure-compiler-linux
             NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT CLOSURE_COMPILER)
  message(FATAL_ERROR "no closure compiler in tools/closure: run bash scripts/setup web, "
                      "or npm ci in tools/closure")
endif()

set(web_dir ${CMAKE_BINARY_DIR}/web)
set(web_source_dir ${CMAKE_SOURCE_DIR}/src/display/web)
# The page's look and script, files beside index.html that the single file has inline, and the
# scripts that only the folder's page has (page_head.html).
set(page_own_files index.css fit_picture.js index.js)
set(page_head_files program_fetch.js service_worker_start.js)
set(page_library ${CMAKE_SOURCE_DIR}/src/display/web/page_library.js)
set(touch_library ${CMAKE_SOURCE_DIR}/src/display/web/touch_library.js)
set(page_data_library ${CMAKE_SOURCE_DIR}/src/display/web/page_data_library.js)
set(page_template ${CMAKE_SOURCE_DIR}/src/display/web/index.html)
set(compile_hints ${CMAKE_SOURCE_DIR}/src/display/web/compile_hints.js)
set(web_link_options
  ${web_exceptions}
  -sEXPORTED_FUNCTIONS=['_main','_run_lesson']
  ${web_simd}
  # ASYNCIFY rewrites what can reach page_wait: by direct calls, and through the JavaScript
  # invoke_ functions that calls inside a try or beside a destructor go through. It takes no
  # call through a function pointer in the wasm as a way to a wait; the lesson makes none on
  # its way to one, and the browser test passes every wait it has.
  -sASYNCIFY=1 -sASYNCIFY_IMPORTS=['page_wait','invoke_*'] -sASYNCIFY_IGNORE_INDIRECT=1
  -sMALLOC=emmalloc
  # Linked at -Os: smaller than -O2, and unlike -Oz it links the C library whose memcpy and
  # memset go a word at a time, not a byte, which on a slow device's first key, in the
  # browser's baseline compiler, took longer than the lesson's own drawing (docs/performance.md).
  -Os
  "SHELL:--js-library ${page_library}"
  "SHELL:--js-library ${touch_library}"
  # main's return reaches the page's onExit.
  -sEXIT_RUNTIME=1
  -sENVIRONMENT=web
  # The data files come from the page or from inside the program (files_web.cpp): no file
  # system, and the runtime keeps no methods for one.
  -sFILESYSTEM=0
  --closure=1
  "SHELL:--extern-pre-js ${compile_hints}")
# emcc finds the closure compiler by its EM_CLOSURE_COMPILER setting.
set(web_linker_launcher ${web_linker_launcher} EM_CLOSURE_COMPILER=${CLOSURE_COMPILER})

# The data files built into a program, as a C++ table (embedded_files.h): NAME=PATH each.
function(embed_data_files output)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DOUTPUT=${output} "-DFILES=${ARGN}"
            -P ${CMAKE_SOURCE_DIR}/cmake/embed_files.cmake
    DEPENDS ${data_files} ${CMAKE_SOURCE_DIR}/cmake/embed_files.cmake
    COMMENT "Building the data files into ${output}" VERBATIM)
endfunction()
set(embedded_font futural.jhf=${data_dir}/futural.jhf)
set(embedded_map mworld3.bgi=${data_dir}/mworld3.bgi)
embed_data_files(${CMAKE_BINARY_DIR}/generated/page_files.cpp ${embedded_font})
embed_data_files(${CMAKE_BINARY_DIR}/generated/single_files.cpp ${embedded_font}
                 ${embedded_map})

function(add_page target directory output embedded)
  add_executable(${target} ${CMAKE_SOURCE_DIR}/src/main.cpp ${embedded})
  target_link_libraries(${target} PRIVATE continents_core display_web command_line)
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/src)
  target_compile_options(${target} PRIVATE ${web_exceptions})
  target_link_options(${target} PRIVATE ${web_link_options} ${ARGN})
  set_target_properties(${target} PROPERTIES
    OUTPUT_NAME ${output} SUFFIX "" RUNTIME_OUTPUT_DIRECTORY ${directory}
    CXX_LINKER_LAUNCHER "${web_linker_launcher}"
    LINK_DEPENDS
      "${page_library};${touch_library};${page_data_library};${page_template};${compile_hints}")
endfunction()

# The folder's page fetches its map, gzipped, as continents.data (page_data_library.js); the
# font, a few kilobytes, is inside the program.
add_page(continents ${web_dir} continents.js ${CMAKE_BINARY_DIR}/generated/page_files.cpp
         "SHELL:--js-library ${page_data_library}"
         "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=['page_fetch_data','page_take_wasm']")
add_custom_command(OUTPUT ${web_dir}/continents.data
  COMMAND sh -c "gzip -9 -n -c \"$1\" > \"$2\"" gzip ${data_dir}/mworld3.bgi
          ${web_dir}/continents.data
  DEPENDS ${data_dir}/mworld3.bgi
  COMMENT "Packing the map into continents.data" VERBATIM)

# The single file has every data file inside the program, the page's own files inline, and
# none of the folder's page head. It is linked on its own, as emcc writes a continents.wasm on
# the way to inlining it, and then copied. Its HTML is not minified: Debian's emcc 3.1.6 calls
# htmlmin wrongly.
file(READ ${page_template} page_text)
set(single_template ${CMAKE_BINARY_DIR}/single/page.html)
# Its favicon is inline too, or every server it is put on answers the browser's own look for
# one with a "not found".
set(favicon ${CMAKE_SOURCE_DIR}/packaging/icons/continents-32.png)
execute_process(COMMAND base64 -w 0 ${favicon} OUTPUT_VARIABLE favicon_base64
                COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "{{{ PAGE_HEAD }}}\n"
               "<link rel=\"icon\" type=\"image/png\" sizes=\"32x32\" href=\"data:image/png;base64,${favicon_base64}\">\n"
               single_text "${page_text}")
foreach(name IN LISTS page_own_files)
  file(READ ${web_source_dir}/${name} own_text)
  string(REPLACE "<link rel=\"stylesheet\" href=\"${name}\">" "<style>\n${own_text}</style>"
                 single_text "${single_text}")
  string(REPLACE "<script src=\"${name}\"></script>" "<script>\n${own_text}</script>"
                 single_text "${single_text}")
  # A file still named would be missing from the single file, opened from a USB stick.
  string(FIND "${single_text}" "\"${name}\"" still_named)
  if(NOT still_named EQUAL -1)
    message(FATAL_ERROR "index.html loads ${name} in a way the single file cannot inline")
  endif()
endforeach()
file(GENERATE OUTPUT ${single_template} CONTENT "${single_text}")
add_page(continents_single ${CMAKE_BINARY_DIR}/single continents.html
         ${CMAKE_BINARY_DIR}/generated/single_files.cpp
         "SHELL:--shell-file ${single_template}" -sSINGLE_FILE=1 -sMINIFY_HTML=0)
set_property(TARGET continents_single APPEND PROPERTY LINK_DEPENDS ${single_template})
add_custom_command(TARGET continents_single POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_BINARY_DIR}/single/continents.html ${web_dir}/)

# The folder's index.html: the same page, with its head (page_head.html), loading continents.js
# beside it.
set(page_head ${CMAKE_SOURCE_DIR}/src/display/web/page_head.html)
file(READ ${page_head} page_head_text)
string(REPLACE "{{{ PAGE_HEAD }}}\n" "${page_head_text}" page_text "${page_text}")
# The script first, though it is found last: an async script is fetched at low priority, after
# the two preloads, which it needs only once it runs.
string(REPLACE "{{{ SCRIPT }}}"
               "<script async fetchpriority=\"high\" src=\"continents.js\"></script>"
               page_text "${page_text}")
file(GENERATE OUTPUT ${web_dir}/index.html CONTENT "${page_text}")
list(TRANSFORM page_own_files PREPEND ${web_source_dir}/ OUTPUT_VARIABLE inlined_sources)
set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
                                                          ${page_template} ${page_head}
                                                          ${inlined_sources} ${favicon})

# Copies the files of src/display/web named after DIRECTORY into it, by a target of its own;
# TARGET_files names the copies.
function(add_page_copies target directory)
  list(TRANSFORM ARGN PREPEND ${web_source_dir}/ OUTPUT_VARIABLE sources)
  list(TRANSFORM ARGN PREPEND ${directory}/ OUTPUT_VARIABLE copies)
  add_custom_command(OUTPUT ${copies}
    COMMAND ${CMAKE_COMMAND} -E copy ${sources} ${directory}/
    DEPENDS ${sources}
    COMMENT "Copying the page's style and scripts into ${directory}" VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${copies})
  set(${target}_files ${copies} PARENT_SCOPE)
endfunction()
add_page_copies(page_sources ${web_dir} ${page_own_files} ${page_head_files})

# What installs the page: its manifest, its icons (docs/icons.md) and its favicon, and the
# service worker that keeps every file of the folder, written once they are all there.
set(manifest ${CMAKE_SOURCE_DIR}/src/display/web/continents.webmanifest)
set(page_icons "")
foreach(size_px 32 192 512)
  list(APPEND page_icons ${CMAKE_SOURCE_DIR}/packaging/icons/continents-${size_px}.png)
endforeach()
set(installing_files ${manifest} ${page_icons})
list(TRANSFORM installing_files REPLACE ".*/" "${web_dir}/" OUTPUT_VARIABLE installing_copies)
add_custom_command(OUTPUT ${installing_copies}
  COMMAND ${CMAKE_COMMAND} -E copy ${installing_files} ${web_dir}/
  DEPENDS ${installing_files}
  COMMENT "Copying the page's manifest and icons" VERBATIM)
set(service_worker_template ${CMAKE_SOURCE_DIR}/src/display/web/service-worker.js)
add_custom_command(OUTPUT ${web_dir}/service-worker.js
  COMMAND ${CMAKE_COMMAND} -DWEB_DIR=${web_dir} -DTEMPLATE=${service_worker_template}
          -P ${CMAKE_SOURCE_DIR}/cmake/service_worker.cmake
  DEPENDS continents ${web_dir}/continents.data ${web_dir}/index.html ${installing_copies}
          ${page_sources_files}
          ${service_worker_template} ${CMAKE_SOURCE_DIR}/cmake/service_worker.cmake
  COMMENT "Writing the page's service worker" VERBATIM)
add_custom_target(page_files ALL DEPENDS ${web_dir}/service-worker.js)

if(CONTINENTS_BENCH)
  add_subdirectory(bench/web)
endif()

# The browser test (tests/web/): Debian's python, for its python3-pil. Each scenario is a test of
# its own, page_in_chromium.NAME, so that one failure hides no other.
if(BUILD_TESTING)
  set(browser_scenarios script esc_at_title damaged_map keys_during_pause keys_of_the_page
                        single_file scaling losing_focus
                        touch_lesson system_keyboards long_paste screen_shapes faults
                        loading_line no_layout_shift)
  foreach(scenario ${browser_scenarios})
    add_test(NAME page_in_chromium.${scenario}
             COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/tests/web/browser_test.py ${web_dir}
                     ${CMAKE_SOURCE_DIR}/docs/screens ${CMAKE_BINARY_DIR}/browser-test
                     ${scenario})
  endforeach()
  # The same page in Firefox and WebKit (tests/web/engines.py): the screens of the learner's
  # script and the picture's scaling in both, full screen and the focus line in WebKit, as
  # headless Firefox never has the focus.
  foreach(engine_scenario firefox.script firefox.scaling webkit.script webkit.scaling
                          webkit.keys_of_the_page webkit.losing_focus)
    string(REPLACE "." ";" engine_and_scenario ${engine_scenario})
    list(GET engine_and_scenario 0 engine)
    list(GET engine_and_scenario 1 scenario)
    add_test(NAME page_in_${engine_scenario}
             COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/tests/web/engines.py ${engine}
                     ${web_dir} ${CMAKE_SOURCE_DIR}/docs/screens ${CMAKE_BINARY_DIR}/browser-test
                     ${scenario})
  endforeach()
  # The page as an installed web app (tests/web/web_app_test.py).
  foreach(scenario offline update installable)
    add_test(NAME page_as_web_app.${scenario}
             COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/tests/web/web_app_test.py ${web_dir}
                     ${CMAKE_SOURCE_DIR}/docs/screens ${CMAKE_BINARY_DIR}/browser-test
                     ${scenario})
  endforeach()
  # The page's offline copy in each engine, as its service worker keeps it
  # (tests/web/offline_copy_test.py). The first visit's requests not in WebKit: under its
  # driver its worker fetches every file again whatever the server's caching headers say, and
  # the page fetches the wasm and the data twice, past their preloads.
  foreach(engine chromium firefox webkit)
    set(scenarios damaged_copy damaged_copy_offline one_version two_folders)
    if(NOT engine STREQUAL webkit)
      list(APPEND scenarios first_visit)
    endif()
    foreach(scenario ${scenarios})
      add_test(NAME page_offline_copy_in_${engine}.${scenario}
               COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/tests/web/offline_copy_test.py
                       ${engine} ${web_dir} ${CMAKE_SOURCE_DIR}/docs/screens
                       ${CMAKE_BINARY_DIR}/browser-test ${scenario})
    endforeach()
  endforeach()
  # The page under a school's server's policies (tests/web/server_policy_test.py): its
  # Content-Security-Policy in each engine; in Chromium a sandboxed frame, and plain HTTP from
  # a server's name, which the test maps to 127.0.0.1.
  foreach(engine_scenario chromium.policies firefox.policies webkit.policies
                          chromium.sandboxed_frame chromium.plain_http)
    string(REPLACE "." ";" engine_and_scenario ${engine_scenario})
    list(GET engine_and_scenario 0 engine)
    list(GET engine_and_scenario 1 scenario)
    add_test(NAME page_under_server_policy_in_${engine_scenario}
             COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/tests/web/server_policy_test.py
                     ${engine} ${web_dir} ${CMAKE_SOURCE_DIR}/docs/screens
                     ${CMAKE_BINARY_DIR}/browser-test ${scenario})
  endforeach()
  # The page's fill, on the cases it shares with the desktop window's (node's test runner).
  add_test(NAME page_fill_cases
           COMMAND ${NODE_EXECUTABLE} --test ${CMAKE_SOURCE_DIR}/tests/web/fit_picture_test.mjs)
  # ESLint over the project's JavaScript, by tests/web/eslint/eslint.config.mjs (npm's eslint,
  # installed into tests/web/eslint by scripts/setup web-test).
  add_test(NAME page_scripts_lint
           COMMAND ${NODE_EXECUTABLE} tests/web/eslint/node_modules/eslint/bin/eslint.js
                   --config tests/web/eslint/eslint.config.mjs --max-warnings 0 .
           WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
  # Lighthouse's audit, as a phone and as a desktop (tests/web/lighthouse_test.py).
  foreach(form mobile desktop)
    add_test(NAME page_in_lighthouse.${form}
             COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/tests/web/lighthouse_test.py ${web_dir}
                     ${CMAKE_BINARY_DIR}/browser-test ${form})
  endforeach()
endif()
