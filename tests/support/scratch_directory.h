// SPDX-License-Identifier: MIT
#pragma once
// The tests' files go in directories of their own: made fresh under the system's temporary
// directory with a name no other run holds (mkdtemp), so that two runs at once, or runs as
// different users, never meet in one, and removed with all they hold when they go.

#include <filesystem>
#include <string>
#include <string_view>

struct scratch_directory {
    // Throws std::runtime_error when no directory can be made.
    scratch_directory();
    ~scratch_directory();
    scratch_directory(const scratch_directory&) = delete;
    scratch_directory& operator=(const scratch_directory&) = delete;

    // Writes the bytes as the named file in the directory and returns its path.
    std::filesystem::path write(const std::string& name, std::string_view bytes) const;

    const std::filesystem::path path;
};

// Writes the bytes as the file; throws std::runtime_error, naming it, when they cannot all be
// written.
void write_file(const std::filesystem::path& file, std::string_view bytes);
