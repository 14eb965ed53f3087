// SPDX-License-Identifier: MIT
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The directory the tests chose instead of the program's data directory; "" for none.
std::string data_directory_override;

// The paths are joined and taken apart as strings: std::filesystem would bring a large part of
// the C++ library into the program's memory for these few steps.

// The directory a path names its file in: "/" for a file at the root, "" for a bare name.
std::string directory_of(const std::string& path) {
    const size_t last_slash = path.rfind('/');
    if (last_slash == std::string::npos) {
        return {};
    }
    return last_slash == 0 ? "/" : path.substr(0, last_slash);
}

// A name inside a directory, with one slash between; an absolute name stays as it is.
std::string path_in(const std::string& directory, std::string_view name) {
    if (directory.empty() || name.starts_with('/')) {
        return std::string(name);
    }
    return directory.ends_with('/') ? directory + std::string(name)
                                    : directory + '/' + std::string(name);
}

// The directory that a relative path leads to from another, which has no "." or ".." of its
// own: each ".." that the path starts with, as the way from the program's directory to its data
// does, goes one directory up. From no directory the path stays as it is.
std::string reached_from(std::string directory, std::string_view relative) {
    while (!directory.empty() && relative.starts_with("../")) {
        directory = directory_of(directory);
        relative.remove_prefix(3);
    }
    return path_in(directory, relative);
}

// Where the kernel says the program lies: a path without links, "." or "..".
std::string executable_directory() {
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) {
        return {};
    }
    path[length] = '\0';
    return directory_of(path);
}

// Where a binary finds its data when it is not in the current directory: data/ beside it in
// the build tree, the install's data directory (../share/continents from bin/) when installed,
// and last the directory of Debian's hershey-fonts-data, which the package takes the stroked
// font from (docs/data-files.md).
std::vector<std::string> data_directories() {
    if (!data_directory_override.empty()) {
        return {data_directory_override};
    }
    const std::string here = executable_directory();
    return {path_in(here, "data"), reached_from(here, INSTALLED_DATA_FROM_PROGRAM),
            "/usr/share/hershey-fonts"};
}

// The places a name is looked for, in order.
std::vector<std::string> candidate_paths(const char* name) {
    std::vector<std::string> paths = {name};
    for (const std::string& directory : data_directories()) {
        paths.push_back(path_in(directory, name));
    }
    return paths;
}

// One open, never blocking, and the check on what was opened: a path checked first and opened
// after could meanwhile have become a FIFO, whose opening waits for a writer forever.
std::FILE* open_regular_file(const std::string& path) {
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
    for (const std::string& path : candidate_paths(name)) {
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
