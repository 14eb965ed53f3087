// SPDX-License-Identifier: MIT
#include "crop.h"

rgb_image crop(const rgb_image& image, int left_px, int top_px, int width_px, int height_px) {
    rgb_image part{width_px, height_px, {}};
    part.rgb.reserve(static_cast<size_t>(width_px * height_px * 3));
    for (int y = top_px; y < top_px + height_px; ++y) {
        const auto row_start = image.rgb.begin() + (y * image.width_px + left_px) * 3;
        part.rgb.insert(part.rgb.end(), row_start, row_start + width_px * 3);
    }
    return part;
}
