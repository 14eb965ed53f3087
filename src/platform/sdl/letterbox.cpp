// SPDX-License-Identifier: MIT
#include "platform/sdl/letterbox.h"

#include <algorithm>

#include "platform/graphics.h"

letterbox fit_letterbox(int window_width_px, int window_height_px) {
    const int scale = std::max(
        1, std::min(window_width_px / screen_width_px, window_height_px / screen_height_px));
    return {scale, (window_width_px - screen_width_px * scale) / 2,
            (window_height_px - screen_height_px * scale) / 2};
}
