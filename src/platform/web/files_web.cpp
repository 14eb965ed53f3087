// SPDX-License-Identifier: MIT
#include <cstring>
#include <map>
#include <memory>
#include <span>
#include <string>

#include "platform/files.h"
#include "platform/web/embedded_files.h"
#include "platform/web/page.h"

// The data files of a page, which has no file system (docs/web.md#data): a name is looked up
// among the files the page fetched before the program started, then among those built into the
// program. Each is read from memory, and reported under its bare name, as the desktop reports a
// file of its current directory.

namespace {

// A page's file in the program's memory: not cleared first, as the page's copy fills it whole.
struct page_copy {
    std::unique_ptr<unsigned char[]> bytes;
    size_t size_bytes;
};

// The page's files, copied into the program's memory when first opened and kept for good: a
// file opened on memory reads it for as long as it is open.
std::map<std::string, page_copy>& page_copies() {
    static std::map<std::string, page_copy> copies;
    return copies;
}

std::span<const unsigned char> page_file_bytes(const char* name) {
    auto& copies = page_copies();
    auto found = copies.find(name);
    if (found == copies.end()) {
        const int size_bytes = page_file_size(name);
        if (size_bytes < 0)
            return {};
        page_copy copy{std::unique_ptr<unsigned char[]>(new unsigned char[size_bytes]),
                       static_cast<size_t>(size_bytes)};
        page_file_copy(name, copy.bytes.get());
        found = copies.emplace(name, std::move(copy)).first;
    }
    return {found->second.bytes.get(), found->second.size_bytes};
}

std::span<const unsigned char> embedded_file_bytes(const char* name) {
    for (size_t i = 0; i < embedded_file_count; ++i) {
        if (std::strcmp(embedded_files[i].name, name) == 0)
            return {embedded_files[i].bytes, embedded_files[i].size_bytes};
    }
    return {};
}

} // namespace

// An empty file counts as none: memory streams cannot be empty.
std::FILE* open_data_file(const char* name, std::string* found_path) {
    std::span<const unsigned char> bytes = page_file_bytes(name);
    if (bytes.empty())
        bytes = embedded_file_bytes(name);
    if (bytes.empty())
        return nullptr;
    // Opened for reading, the stream never writes through the pointer it is given.
    std::FILE* file = fmemopen(const_cast<unsigned char*>(bytes.data()), bytes.size(), "rb");
    if (file && found_path)
        *found_path = name;
    return file;
}

// A page has no data directory to choose.
void use_data_directory(const std::string& /*directory*/) {}
