// SPDX-License-Identifier: MIT
#include "display/sdl/letterbox.h"

#include <gtest/gtest.h>

namespace {

using display::scaling;

struct letterbox_case {
    const char* window;
    int width_px, height_px;
    scaling rule;
    letterbox expected;
};

const letterbox_case letterbox_cases[] = {
    {"exact fit", 640, 480, scaling::fill, {0, 0, 640, 480}},
    {"1366x768: the school laptop", 1366, 768, scaling::fill, {171, 0, 1024, 768}},
    {"1920x1080", 1920, 1080, scaling::fill, {240, 0, 1440, 1080}},
    {"1280x800: width rounded down", 1280, 800, scaling::fill, {107, 0, 1066, 800}},
    {"1024x768: the offscreen desktop", 1024, 768, scaling::fill, {0, 0, 1024, 768}},
    {"2x exact", 1280, 960, scaling::fill, {0, 0, 1280, 960}},
    {"2x on 1280x1024", 1280, 1024, scaling::fill, {0, 32, 1280, 960}},
    {"tall window: bars above and below", 1000, 1400, scaling::fill, {0, 325, 1000, 750}},
    {"one pixel wider than 1x", 641, 481, scaling::fill, {0, 0, 641, 480}},
    {"too small: cropped evenly", 320, 200, scaling::fill, {-160, -140, 640, 480}},
    {"too narrow only: not shrunk", 600, 960, scaling::fill, {-20, 240, 640, 480}},
    {"whole: 1x with bars", 800, 600, scaling::whole_number, {80, 60, 640, 480}},
    {"whole: 1366x768", 1366, 768, scaling::whole_number, {363, 144, 640, 480}},
    {"whole: 2x on 1280x1024", 1280, 1024, scaling::whole_number, {0, 32, 1280, 960}},
    {"whole: one pixel short of 2x", 1279, 960, scaling::whole_number, {319, 240, 640, 480}},
    {"whole: odd size at 2x", 1367, 1001, scaling::whole_number, {43, 20, 1280, 960}},
    {"whole: 4x on 3840x2160", 3840, 2160, scaling::whole_number, {640, 120, 2560, 1920}},
    {"whole: very wide screen", 3840, 1080, scaling::whole_number, {1280, 60, 1280, 960}},
    {"whole: too small", 320, 200, scaling::whole_number, {-160, -140, 640, 480}},
};

TEST(letterbox, fills_keeping_the_shape_or_takes_the_largest_whole_scale_and_centres) {
    for (const letterbox_case& c : letterbox_cases) {
        const letterbox box = fit_letterbox(c.width_px, c.height_px, c.rule);
        EXPECT_EQ(box.x_px, c.expected.x_px) << c.window;
        EXPECT_EQ(box.y_px, c.expected.y_px) << c.window;
        EXPECT_EQ(box.width_px, c.expected.width_px) << c.window;
        EXPECT_EQ(box.height_px, c.expected.height_px) << c.window;
    }
}

} // namespace
