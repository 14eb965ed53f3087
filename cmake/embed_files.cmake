# SPDX-License-Identifier: MIT
# Writes a C++ source holding data files as byte arrays, with the table that
# src/platform/web/embedded_files.h declares:
#   cmake -DOUTPUT=FILE.cpp "-DFILES=NAME=PATH;NAME=PATH" -P embed_files.cmake
set(arrays "")
set(rows "")
set(index 0)
foreach(entry IN LISTS FILES)
  string(REGEX MATCH "^([^=]+)=(.+)$" matched "${entry}")
  set(name ${CMAKE_MATCH_1})
  file(READ ${CMAKE_MATCH_2} hex HEX)
  string(LENGTH "${hex}" hex_length)
  math(EXPR size_bytes "${hex_length} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  # An empty file still needs an array of one byte; its size says 0.
  string(APPEND arrays "const unsigned char file_${index}[] = {${bytes}0};\n")
  string(APPEND rows "    {\"${name}\", file_${index}, ${size_bytes}},\n")
  math(EXPR index "${index} + 1")
endforeach()
file(WRITE ${OUTPUT}.new
  "// Written by cmake/embed_files.cmake.\n#include \"platform/web/embedded_files.h\"\n\n"
  "namespace {\n${arrays}} // namespace\n\n"
  "const embedded_file embedded_files[] = {\n${rows}};\n"
  "const size_t embedded_file_count = ${index};\n")
file(RENAME ${OUTPUT}.new ${OUTPUT})
