// SPDX-License-Identifier: MIT
#include "platform/files.h"

// What every platform's lookup of the data files shares (desktop/files.cpp, web/files.cpp):
// reading a file once it is open.

std::string find_data_file(const char* name) {
    std::string path;
    if (std::FILE* file = open_data_file(name, &path)) {
        close_file(file);
    }
    return path;
}

size_t read_bytes(std::FILE* file, void* into, size_t byte_count) {
    return std::fread(into, 1, byte_count, file);
}

bool seek_from_start(std::FILE* file, int64_t offset) {
    return std::fseek(file, static_cast<long>(offset), SEEK_SET) == 0;
}

int64_t file_length(std::FILE* file) {
    const long here = std::ftell(file);
    if (here < 0 || std::fseek(file, 0, SEEK_END) != 0) {
        return -1;
    }
    const long length = std::ftell(file);
    std::fseek(file, here, SEEK_SET);
    return length;
}

void close_file(std::FILE* file) {
    std::fclose(file);
}
