// SPDX-License-Identifier: MIT
#include "platform/files.h"

#include <unistd.h>

#include <climits>
#include <filesystem>
#include <string>
#include <vector>

namespace {

std::string& data_directory_override() {
    static std::string directory;
    return directory;
}

std::filesystem::path executable_directory() {
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return {};
    path[length] = '\0';
    return std::filesystem::path(path).parent_path();
}

// Where a binary finds its data when it is not in the current directory: data/ beside it in
// the build tree, the install's data directory (../share/continents from bin/) when installed,
// and last the directory of Debian's hershey-fonts-data, which the package takes the stroked
// font from (docs/data-files.md).
std::vector<std::filesystem::path> data_directories() {
    if (!data_directory_override().empty())
        return {data_directory_override()};
    const std::filesystem::path here = executable_directory();
    return {here / "data", (here / INSTALLED_DATA_FROM_PROGRAM).lexically_normal(),
            "/usr/share/hershey-fonts"};
}

bool is_readable_file(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error) && access(path.c_str(), R_OK) == 0;
}

} // namespace

std::string find_data_file(const char* name) {
    if (is_readable_file(name))
        return name;
    for (const std::filesystem::path& directory : data_directories())
        if (is_readable_file(directory / name))
            return directory / name;
    return "";
}

std::FILE* open_data_file(const char* name) {
    const std::string path = find_data_file(name);
    return path.empty() ? nullptr : std::fopen(path.c_str(), "rb");
}

size_t read_bytes(std::FILE* file, void* into, size_t byte_count) {
    return std::fread(into, 1, byte_count, file);
}

bool seek_from_start(std::FILE* file, int64_t offset) {
    return std::fseek(file, static_cast<long>(offset), SEEK_SET) == 0;
}

int64_t file_length(std::FILE* file) {
    const long here = std::ftell(file);
    if (here < 0 || std::fseek(file, 0, SEEK_END) != 0)
        return -1;
    const long length = std::ftell(file);
    std::fseek(file, here, SEEK_SET);
    return length;
}

void close_file(std::FILE* file) {
    std::fclose(file);
}

void use_data_directory(const std::string& directory) {
    data_directory_override() = directory;
}
