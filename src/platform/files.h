// SPDX-License-Identifier: MIT
#pragma once
// Reading the program's data files. A name is looked for in the current directory first, then
// in the program's data directory, then in Debian's font directory (docs/data-files.md).

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

// The path under which a data file is found, or "" when it is in none of those places.
std::string find_data_file(const char* name);

// Opens a data file for binary reading from the first place that holds a regular file that can
// be opened; nullptr when none does. Never blocks, whatever lies under the name. found_path,
// when given, receives the path the file was opened under.
std::FILE* open_data_file(const char* name, std::string* found_path = nullptr);

// Reads up to byte_count bytes; returns how many were read.
size_t read_bytes(std::FILE* file, void* into, size_t byte_count);

// Seeks to an offset from the start of the file; false when that fails.
bool seek_from_start(std::FILE* file, int64_t offset);

// Length of the file in bytes, or -1 when it cannot be told.
int64_t file_length(std::FILE* file);

void close_file(std::FILE* file);

// Test hooks: for the tests and what is built with them (tools, fuzz targets, benchmarks); the
// program itself never calls them.
namespace test_hook {

// Looks in this directory instead of the program's data directory; "" goes back.
void use_data_directory(const std::string& directory);

} // namespace test_hook
