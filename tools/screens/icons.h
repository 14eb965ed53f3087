// SPDX-License-Identifier: MIT
#pragma once
// The icons: one for each size the desktops look for, and the web page's 192 and 512
// (docs/icons.md).

#include <vector>

#include "display/headless/rgb_png.h"
#include "named_picture.h"

inline constexpr int icon_sizes_px[] = {16, 24, 32, 48, 64, 128, 192, 256, 512};

// The icons, as packaging/icons/continents-N.png: the large ones cut from the tour screen, where
// Africa is lit, and shrunk; the small ones from the drawings in data/icons/. Throws
// icon_text_error when a drawing breaks its format.
std::vector<named_picture> make_icons(const rgb_image& tour_screen);
