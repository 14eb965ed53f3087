// SPDX-License-Identifier: MIT
#include "platform/sdl/letterbox.h"

#include <algorithm>

#include "platform/display.h"

letterbox fit_letterbox(int window_width_px, int window_height_px) {
    const int scale = std::max(1, std::min(window_width_px / display::frame_width_px,
                                           window_height_px / display::frame_height_px));
    return {scale, (window_width_px - display::frame_width_px * scale) / 2,
            (window_height_px - display::frame_height_px * scale) / 2};
}
