// SPDX-License-Identifier: MIT
#pragma once
// Pictures as 8-bit RGB, and their PNG files, through Debian's libpng: the headless backend's
// screenshots, the repository's screens and the package's icons.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct rgb_image {
    int width_px = 0;
    int height_px = 0;
    // Three bytes a pixel, row after row from the top.
    std::vector<uint8_t> rgb;
    bool operator==(const rgb_image&) const = default;
};

// Writes image as an 8-bit RGB PNG file, marked sRGB; false when it cannot be written.
bool write_rgb_png(const std::string& path, const rgb_image& image);

// The picture in any PNG file, whatever encoder wrote it: palette, grey and 16-bit samples
// come as 8-bit RGB in sRGB, transparency laid on black. nullopt, with libpng's reason in
// error, for a file that is missing or not a PNG.
std::optional<rgb_image> read_rgb_png(const std::string& path, std::string& error);
