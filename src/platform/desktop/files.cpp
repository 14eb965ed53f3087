// SPDX-License-Identifier: MIT
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// The directory the tests chose instead of the program's data directory; "" for none.
std::string data_directory_override;

std::filesystem::path executable_directory() {
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) {
        return {};
    }
    path[length] = '\0';
    return std::filesystem::path(path).parent_path();
}

// Where a binary finds its data when it is not in the current directory: data/ beside it in
// the build tree, the install's data directory (../share/continents from bin/) when installed,
// and last the directory of Debian's hershey-fonts-data, which the package takes the stroked
// font from (docs/data-files.md).
std::vector<std::filesystem::path> data_directories() {
    if (!data_directory_override.empty()) {
        return {data_directory_override};
    }
    const std::filesystem::path here = executable_directory();
    return {here / "data", (here / INSTALLED_DATA_FROM_PROGRAM).lexically_normal(),
            "/usr/share/hershey-fonts"};
}

// The places a name is looked for, in order.
std::vector<std::filesystem::path> candidate_paths(const char* name) {
    std::vector<std::filesystem::path> paths = {name};
    for (const std::filesystem::path& directory : data_directories()) {
        paths.push_back(directory / name);
    }
    return paths;
}

// One open, never blocking, and the check on what was opened: a path checked first and opened
// after could meanwhile have become a FIFO, whose opening waits for a writer forever.
std::FILE* open_regular_file(const std::filesystem::path& path) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        return nullptr;
    }
    struct stat opened {};
    if (fstat(descriptor, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        close(descriptor);
        return nullptr;
    }
    std::FILE* file = fdopen(descriptor, "rb");
    if (!file) {
        close(descriptor);
    }
    return file;
}

} // namespace

std::FILE* open_data_file(const char* name, std::string* found_path) {
    for (const std::filesystem::path& path : candidate_paths(name)) {
        if (std::FILE* file = open_regular_file(path)) {
            if (found_path) {
                *found_path = path;
            }
            return file;
        }
    }
    return nullptr;
}

void test_hook::use_data_directory(const std::string& directory) {
    data_directory_override = directory;
}
