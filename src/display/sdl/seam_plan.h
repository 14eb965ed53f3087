// SPDX-License-Identifier: MIT
#pragma once
// Where each surface pixel along one axis of the filled picture takes its colour
// (docs/display.md#scaling).

#include <cstdint>
#include <vector>

// Coverage is counted in 64ths of a surface pixel: finer than the eye tells apart on a seam,
// and it keeps the table of blended pairs small.
constexpr int whole_weight = 64;

// The picture pixel first, blended with the next one unless first covers it whole.
struct sample {
    uint16_t first;
    uint8_t first_weight;
};

// The samples of picture_px picture pixels shown across shown_px surface pixels, at least as
// many.
std::vector<sample> plan_axis(int picture_px, int shown_px);
