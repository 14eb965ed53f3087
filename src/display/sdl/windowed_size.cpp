// SPDX-License-Identifier: MIT
#include "display/sdl/windowed_size.h"

#include <algorithm>

#include "display/display.h"

namespace {

// Of the usable area's width and of its height, the share the window may take.
constexpr int share_percent = 85;

// Any exact 4:3 size shows the picture crisp: the fill blends its seams at every scale.
constexpr int step_width_px = 4;
constexpr int step_height_px = 3;

} // namespace

windowed_size fit_windowed_size(int usable_width_px, int usable_height_px) {
    const int steps = std::min(usable_width_px * share_percent / 100 / step_width_px,
                               usable_height_px * share_percent / 100 / step_height_px);
    const int least_steps = display::frame_width_px / step_width_px;
    const int chosen_steps = std::max(steps, least_steps);
    return {chosen_steps * step_width_px, chosen_steps * step_height_px};
}
