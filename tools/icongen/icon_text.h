// SPDX-License-Identifier: MIT
#pragma once
// An icon drawn pixel by pixel in a text file (the format is in docs/icons.md).

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

struct icon_pixels {
    int size_px = 0;
    // Three bytes a pixel, red, green and blue, row after row from the top.
    std::vector<uint8_t> rgb;
};

// A fault in an icon file, already worded as "file:line: what is wrong".
struct icon_text_error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Reads the icon in the file at path; throws icon_text_error when the file breaks the format.
icon_pixels read_icon_text(const std::string& path);
