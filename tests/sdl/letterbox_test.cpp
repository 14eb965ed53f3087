// SPDX-License-Identifier: MIT
#include "platform/sdl/letterbox.h"

#include <gtest/gtest.h>

namespace {

struct letterbox_case {
    const char* window;
    int width_px, height_px;
    letterbox expected;
};

const letterbox_case letterbox_cases[] = {
    {"exact fit", 640, 480, {1, 0, 0}},
    {"1x with bars", 800, 600, {1, 80, 60}},
    {"2x exact", 1280, 960, {2, 0, 0}},
    {"2x on 1280x1024", 1280, 1024, {2, 0, 32}},
    {"one pixel short of 2x", 1279, 960, {1, 319, 240}},
    {"odd spare pixels", 643, 483, {1, 1, 1}},
    {"odd size at 2x", 1367, 1001, {2, 43, 20}},
    {"4x on 3840x2160", 3840, 2160, {4, 640, 120}},
    {"wide screen", 2560, 1080, {2, 640, 60}},
    {"very wide screen", 3840, 1080, {2, 1280, 60}},
    {"tall screen", 1080, 1920, {1, 220, 720}},
    {"too small: cropped evenly", 320, 200, {1, -160, -140}},
    {"too narrow only", 600, 960, {1, -20, 240}},
};

TEST(letterbox, picks_the_largest_whole_scale_and_centres) {
    for (const letterbox_case& c : letterbox_cases) {
        const letterbox box = fit_letterbox(c.width_px, c.height_px);
        EXPECT_EQ(box.scale, c.expected.scale) << c.window;
        EXPECT_EQ(box.x_px, c.expected.x_px) << c.window;
        EXPECT_EQ(box.y_px, c.expected.y_px) << c.window;
    }
}

} // namespace
