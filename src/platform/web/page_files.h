// SPDX-License-Identifier: MIT
#pragma once
// The page's data files, as its script hands them to the program (page_library.js,
// beside the web display, docs/web.md#data).

extern "C" {

// The page's data file of that name, put in the program's memory before main started and kept
// there for good, with its size in *size_bytes; null when the page has none by that name.
const unsigned char* page_file(const char* name, int* size_bytes);
}
