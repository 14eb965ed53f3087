// SPDX-License-Identifier: MIT
#include "support/scratch_directory.h"

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <system_error>

namespace {

std::filesystem::path fresh_directory() {
    std::string name = (std::filesystem::temp_directory_path() / "continents-test-XXXXXX").string();
    if (!mkdtemp(name.data())) {
        throw std::runtime_error("cannot make a directory like " + name + ": " +
                                 std::strerror(errno));
    }
    return name;
}

} // namespace

scratch_directory::scratch_directory() : path(fresh_directory()) {}

scratch_directory::~scratch_directory() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

std::filesystem::path scratch_directory::write(const std::string& name,
                                               std::string_view bytes) const {
    const std::filesystem::path file = path / name;
    write_file(file, bytes);
    return file;
}

void write_file(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        throw std::runtime_error("cannot write " + file.string());
    }
}
