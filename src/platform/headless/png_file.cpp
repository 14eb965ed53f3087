// SPDX-License-Identifier: MIT
#include "platform/headless/headless.h"
#include "platform/screen.h"

namespace headless {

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

bool save_png(const char* path) {
    return write_rgb_png(path, image_of_screen());
}

} // namespace headless
