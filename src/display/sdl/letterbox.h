// SPDX-License-Identifier: MIT
#pragma once
// Where the 640×480 picture sits in a window: as large as fits, 4:3, centred, the rest black
// (docs/display.md#scaling).

#include "display/display.h"

struct letterbox {
    // Top-left corner of the scaled picture in the window; negative when the window is smaller
    // than the picture, which is then cropped evenly on both sides.
    int x_px;
    int y_px;
    // The scaled picture's size, never below the picture's own.
    int width_px;
    int height_px;
};

// The fill: the largest size of 4:3 shape that fits the window. The whole-number scale: the
// largest whole multiple of the picture that fits. Either is at least the picture's own size.
letterbox fit_letterbox(int window_width_px, int window_height_px, display::scaling rule);
