// SPDX-License-Identifier: MIT
#include "display/sdl/letterbox.h"

#include <algorithm>

#include "display/display.h"

namespace {

// Each side is rounded down on its own: 1280×800 gives 1066×800, a hair narrower than 4:3
// rather than a row over the window's edge.
void fill_size(int window_width_px, int window_height_px, int& width_px, int& height_px) {
    width_px = std::min(window_width_px,
                        window_height_px * display::frame_width_px / display::frame_height_px);
    height_px = std::min(window_height_px,
                         window_width_px * display::frame_height_px / display::frame_width_px);
}

void whole_number_size(int window_width_px, int window_height_px, int& width_px, int& height_px) {
    const int scale = std::min(window_width_px / display::frame_width_px,
                               window_height_px / display::frame_height_px);
    width_px = display::frame_width_px * scale;
    height_px = display::frame_height_px * scale;
}

} // namespace

letterbox fit_letterbox(int window_width_px, int window_height_px, display::scaling rule) {
    int width_px = 0;
    int height_px = 0;
    if (rule == display::scaling::fill) {
        fill_size(window_width_px, window_height_px, width_px, height_px);
    } else {
        whole_number_size(window_width_px, window_height_px, width_px, height_px);
    }
    // Below its own size the picture would lose pixels: a small window shows its middle. The
    // page's fill (fit_picture, src/display/web/fit_picture.js) is the same rule but for this:
    // there the whole picture shows, smaller, as on a phone. Both are tested on the one table of
    // cases, tests/fixtures/letterbox_cases.txt.
    if (width_px < display::frame_width_px || height_px < display::frame_height_px) {
        width_px = display::frame_width_px;
        height_px = display::frame_height_px;
    }
    return {(window_width_px - width_px) / 2, (window_height_px - height_px) / 2, width_px,
            height_px};
}
