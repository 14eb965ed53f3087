// SPDX-License-Identifier: MIT
#pragma once
// Where the 640×480 picture sits in a window: scaled by a whole number, centred, the rest black.

struct letterbox {
    int scale;
    // Top-left corner of the scaled picture in the window; negative when the window is smaller
    // than the picture, which is then cropped evenly on both sides.
    int x_px;
    int y_px;
};

// The largest whole scale at which the picture fits the window, at least 1.
letterbox fit_letterbox(int window_width_px, int window_height_px);
