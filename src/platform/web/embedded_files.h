// SPDX-License-Identifier: MIT
#pragma once
// The data files built into the program, as cmake/embed_files.cmake writes their table: the
// stroked font in the page, every data file in the single file (docs/web.md#data).

#include <cstddef>

struct embedded_file {
    const char* name;
    const unsigned char* bytes;
    size_t size_bytes;
};

extern const embedded_file embedded_files[];
extern const size_t embedded_file_count;
