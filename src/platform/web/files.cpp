// SPDX-License-Identifier: MIT
#include <cstring>
#include <span>
#include <string>

#include "platform/files.h"
#include "platform/web/embedded_files.h"
#include "platform/web/page_files.h"

// The data files of a page, which has no file system (docs/web.md#data): a name is looked up
// among the files the page put in the program's memory before it started, then among those
// built into the program. Each is read from memory, and reported under its bare name, as the
// desktop reports a file of its current directory.

namespace {

std::span<const unsigned char> page_file_bytes(const char* name) {
    int size_bytes = 0;
    const unsigned char* bytes = page_file(name, &size_bytes);
    if (!bytes) {
        return {};
    }
    return {bytes, static_cast<size_t>(size_bytes)};
}

std::span<const unsigned char> embedded_file_bytes(const char* name) {
    for (size_t i = 0; i < embedded_file_count; ++i) {
        if (std::strcmp(embedded_files[i].name, name) == 0) {
            return {embedded_files[i].bytes, embedded_files[i].size_bytes};
        }
    }
    return {};
}

} // namespace

// An empty file counts as none: memory streams cannot be empty.
std::FILE* open_data_file(const char* name, std::string* found_path) {
    std::span<const unsigned char> bytes = page_file_bytes(name);
    if (bytes.empty()) {
        bytes = embedded_file_bytes(name);
    }
    if (bytes.empty()) {
        return nullptr;
    }
    // Opened for reading, the stream never writes through the pointer it is given.
    std::FILE* file = fmemopen(const_cast<unsigned char*>(bytes.data()), bytes.size(), "rb");
    if (file && found_path) {
        *found_path = name;
    }
    return file;
}

// A page has no data directory to choose.
void test_hook::use_data_directory(const std::string& /*directory*/) {}
