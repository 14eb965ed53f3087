// SPDX-License-Identifier: MIT
#include "display/sdl/seam_plan.h"

#include <cstddef>

// Positions are counted in 1/shown_px of a picture pixel, so that they are whole numbers, and
// walked pixel by pixel: a division only where a pixel holds a seam.
std::vector<sample> plan_axis(int picture_px, int shown_px) {
    std::vector<sample> samples(static_cast<size_t>(shown_px));
    // Where the surface pixel at starts: inside picture pixel first, into_first from its start.
    int first = 0;
    int into_first = 0;
    for (int at = 0; at < shown_px; ++at, into_first += picture_px) {
        while (into_first >= shown_px) {
            into_first -= shown_px;
            ++first;
        }
        const int left_of_first = shown_px - into_first;
        sample here = {static_cast<uint16_t>(first), whole_weight};
        if (picture_px > left_of_first) {
            // first's share of this pixel, rounded to the nearest 64th.
            const int weight = (left_of_first * whole_weight * 2 + picture_px) / (2 * picture_px);
            if (weight == 0)
                ++here.first;
            else
                here.first_weight = static_cast<uint8_t>(weight);
        }
        samples[static_cast<size_t>(at)] = here;
    }
    return samples;
}
