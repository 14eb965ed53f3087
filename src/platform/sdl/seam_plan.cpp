// SPDX-License-Identifier: MIT
#include "platform/sdl/seam_plan.h"

#include <cstddef>

// Positions are counted in 1/shown_px of a picture pixel, so that they are whole numbers.
std::vector<sample> plan_axis(int picture_px, int shown_px) {
    std::vector<sample> samples(static_cast<size_t>(shown_px));
    for (int at = 0; at < shown_px; ++at) {
        const int64_t start = int64_t{at} * picture_px;
        int first = static_cast<int>(start / shown_px);
        const int64_t first_end = int64_t{first + 1} * shown_px;
        int weight = whole_weight;
        if (start + picture_px > first_end) {
            // first's share of this pixel, rounded to the nearest 64th.
            weight = static_cast<int>(((first_end - start) * whole_weight * 2 + picture_px) /
                                      (2 * picture_px));
            if (weight == 0) {
                ++first;
                weight = whole_weight;
            }
        }
        samples[static_cast<size_t>(at)] = {static_cast<uint16_t>(first),
                                            static_cast<uint8_t>(weight)};
    }
    return samples;
}
