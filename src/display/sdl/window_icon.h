// SPDX-License-Identifier: MIT
#pragma once
// The window's own icon, for task bars and window switchers: the icon drawn for 32 pixels,
// data/icons/continents-32.txt, made into a table by the build (tools/icongen).

#include <cstdint>

inline constexpr int window_icon_size_px = 32;

// Red, green and blue, row after row from the top.
extern const uint8_t window_icon_rgb[window_icon_size_px * window_icon_size_px * 3];
