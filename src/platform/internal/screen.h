// SPDX-License-Identifier: MIT
#pragma once
// The screen behind the graphics calls: the index buffer and palette that every backend
// shows, and whether graphics are on, shared by the graphics layer, the console echo, the
// program's ending at a close request and the tests. Lesson code draws through graphics.h and
// never touches this directly.

#include <array>
#include <cstdint>
#include <string>

#include "display/display.h"

// The screen goes to the display whole, as one frame.
struct screen_state {
    std::array<uint8_t, display::frame_width_px * display::frame_height_px> pixels{};
    // 6-bit rgbRGB values, one per colour index.
    std::array<uint8_t, 16> palette{};
    bool graphics_on = false;
    // Why the last start of graphics failed; empty when none failed since graphics were last
    // left.
    std::string start_error;
    // Set by every change to pixels or palette; cleared when the frame is presented. A change
    // without it never reaches the display.
    bool changed = false;
};

// The graphics layer's screen, the one the display shows.
extern screen_state graphics_screen;

// The palette a graphics start brings: the classic 16 colours.
inline constexpr std::array<uint8_t, 16> default_palette = {0,  1,  2,  3,  4,  5,  20, 7,
                                                            56, 57, 58, 59, 60, 61, 62, 63};

// Sets one pixel of the screen if it lies on it. The single pixels of lines, text and the
// console's echo go through it; clearviewport, floodfill, putimage and initgraph write whole
// runs of pixels themselves, and each marks the screen changed.
inline void plot_screen_pixel(int x, int y, int colour) {
    if (x < 0 || y < 0 || x >= display::frame_width_px || y >= display::frame_height_px) {
        return;
    }
    graphics_screen.pixels[static_cast<size_t>(y * display::frame_width_px + x)] =
        static_cast<uint8_t>(colour & 15);
    graphics_screen.changed = true;
}

// Turns graphics off and forgets why a start failed: closegraph, and the program's ending at a
// close request. Only empties the reason, which never allocates: graphics are left also when
// memory has run out.
void leave_graphics();

// The colour a 6-bit rgbRGB palette value shows (docs/graphics.md).
display::rgb rgb_of_palette_value(uint8_t value);

// Hands the frame to the display if anything changed since the last time. Called just before
// the program waits, so a run of drawing calls costs one present.
void present_if_changed();
