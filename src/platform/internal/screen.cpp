// SPDX-License-Identifier: MIT
#include "platform/internal/screen.h"

#include "display/display.h"

screen_state graphics_screen;

void leave_graphics() {
    graphics_screen.graphics_on = false;
    graphics_screen.start_error.clear();
}

namespace {

// Bits 5..0 of a palette value are r g b R G B: weak and strong bit of each channel.
uint8_t channel_level(uint8_t value, int weak_bit, int strong_bit) {
    const int level = ((value >> strong_bit) & 1) * 2 + ((value >> weak_bit) & 1);
    return static_cast<uint8_t>(level * 85);
}

} // namespace

display::rgb rgb_of_palette_value(uint8_t value) {
    return {channel_level(value, 5, 2), channel_level(value, 4, 1), channel_level(value, 3, 0)};
}

void present_if_changed() {
    if (!graphics_screen.graphics_on || !graphics_screen.changed) {
        return;
    }
    std::array<display::rgb, 16> colours{};
    for (size_t i = 0; i < colours.size(); ++i) {
        colours[i] = rgb_of_palette_value(graphics_screen.palette[i]);
    }
    display::present(graphics_screen.pixels.data(), colours);
    graphics_screen.changed = false;
}
