// SPDX-License-Identifier: MIT
#pragma once
// A picture as rows of 8-bit red, green and blue, the form the repository's PNG files hold.

#include <cstdint>
#include <vector>

struct rgb_image {
    int width_px = 0;
    int height_px = 0;
    // Three bytes a pixel, row after row from the top.
    std::vector<uint8_t> rgb;
    bool operator==(const rgb_image&) const = default;
};

// The screen as it shows now, each index in its palette colour.
rgb_image image_of_screen();

// The part of image with its top-left corner at (left_px, top_px); it must lie inside image.
rgb_image crop(const rgb_image& image, int left_px, int top_px, int width_px, int height_px);
