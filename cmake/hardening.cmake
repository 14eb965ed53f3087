# SPDX-License-Identifier: MIT
# Builds that look for faults and measure speed, each in a build directory of its own:
# docs/fuzzing.md and docs/performance.md say how each is configured and run.

option(CONTINENTS_SANITIZE "Build every target with AddressSanitizer and UBSan" OFF)
option(CONTINENTS_FUZZ "Build the fuzz targets with libFuzzer (needs clang)" OFF)
option(CONTINENTS_BENCH "Build the benchmarks in bench/" OFF)

if(CONTINENTS_FUZZ AND NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "CONTINENTS_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++-14")
endif()

# Every target that compiles code, in this directory and all below it.
function(continents_code_targets directory result)
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  set(found "")
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "EXECUTABLE|LIBRARY")
      list(APPEND found ${target})
    endif()
  endforeach()
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    continents_code_targets(${subdirectory} below)
    list(APPEND found ${below})
  endforeach()
  set(${result} ${found} PARENT_SCOPE)
endfunction()

# A fault stops the run at once instead of being reported and passed over.
set(sanitizer_flags -fsanitize=address,undefined -fno-sanitize-recover=all
                    -fno-omit-frame-pointer)
if(CONTINENTS_SANITIZE OR CONTINENTS_FUZZ)
  set(instrument_flags ${sanitizer_flags})
  if(CONTINENTS_FUZZ)
    # Coverage for libFuzzer in all the program's code; the fuzz targets link the fuzzer itself.
    list(APPEND instrument_flags -fsanitize=fuzzer-no-link)
  endif()
  continents_code_targets(${CMAKE_SOURCE_DIR} code_targets)
  foreach(target IN LISTS code_targets)
    target_compile_options(${target} PRIVATE ${instrument_flags})
    target_link_options(${target} PRIVATE ${sanitizer_flags})
  endforeach()
  # The same for the targets defined below.
  add_compile_options(${instrument_flags})
  add_link_options(${sanitizer_flags})
endif()
if(CONTINENTS_FUZZ)
  # The flood fill, the picture decoder, the text drawing and the frame drawing compare pixels
  # in their inner loops, and a hook on each comparison teaches the fuzzer nothing while taking
  # most of a run's time; their branches still count as coverage.
  set_source_files_properties(${CMAKE_SOURCE_DIR}/src/platform/flood_fill.cpp
                              ${CMAKE_SOURCE_DIR}/src/platform/picture_block.cpp
                              ${CMAKE_SOURCE_DIR}/src/platform/text.cpp
                              TARGET_DIRECTORY continents_core
                              PROPERTIES COMPILE_OPTIONS -fno-sanitize-coverage=trace-cmp)
  set_source_files_properties(${CMAKE_SOURCE_DIR}/src/display/sdl/frame_drawing.cpp
                              TARGET_DIRECTORY display_sdl
                              PROPERTIES COMPILE_OPTIONS -fno-sanitize-coverage=trace-cmp)
endif()
