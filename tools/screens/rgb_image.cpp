// SPDX-License-Identifier: MIT
#include "rgb_image.h"

#include "platform/screen.h"

rgb_image image_of_screen() {
    const screen_state& shown = screen();
    rgb_image image{screen_width_px, screen_height_px, {}};
    image.rgb.reserve(shown.pixels.size() * 3);
    for (const uint8_t index : shown.pixels) {
        const display::rgb colour = rgb_of_palette_value(shown.palette[index]);
        image.rgb.insert(image.rgb.end(), {colour.r, colour.g, colour.b});
    }
    return image;
}

rgb_image crop(const rgb_image& image, int left_px, int top_px, int width_px, int height_px) {
    rgb_image part{width_px, height_px, {}};
    part.rgb.reserve(static_cast<size_t>(width_px * height_px * 3));
    for (int y = top_px; y < top_px + height_px; ++y) {
        const auto row_start = image.rgb.begin() + (y * image.width_px + left_px) * 3;
        part.rgb.insert(part.rgb.end(), row_start, row_start + width_px * 3);
    }
    return part;
}
