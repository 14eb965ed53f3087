// SPDX-License-Identifier: MIT
#pragma once
// The size the window opens at with --window, from the desktop's usable area (docs/usage.md).

struct windowed_size {
    int width_px;
    int height_px;
};

// The largest exact 4:3 size within a share of the usable area, so that the window's frame and
// the desktop's panels keep their room; never below the picture's own 640×480.
windowed_size fit_windowed_size(int usable_width_px, int usable_height_px);
