// SPDX-License-Identifier: MIT
#include "display/sdl/windowed_size.h"

#include <gtest/gtest.h>

namespace {

struct windowed_size_case {
    int usable_width_px, usable_height_px;
    int width_px, height_px;
};

// Usable areas of common desktops, and of desktops with a panel taken off, to the window's size.
constexpr windowed_size_case windowed_size_cases[] = {
    {1366, 768, 868, 651},    // a third larger than the picture, not the picture's own size
    {1366, 736, 832, 624},    // the same desktop less a panel
    {1920, 1080, 1224, 918},  //
    {1920, 1053, 1192, 894},  // less a panel
    {1280, 1024, 1088, 816},  // 5:4: the width decides
    {800, 600, 680, 510},     //
    {3840, 2160, 2448, 1836}, //
    {1024, 600, 680, 510},    //
    {640, 480, 640, 480},     // too small for a margin: the picture's own size
    {320, 240, 640, 480},     // never below it
};

TEST(windowed_size, is_the_largest_exact_four_by_three_that_leaves_room) {
    for (const auto& c : windowed_size_cases) {
        const windowed_size size = fit_windowed_size(c.usable_width_px, c.usable_height_px);
        SCOPED_TRACE(testing::Message() << c.usable_width_px << "x" << c.usable_height_px);
        EXPECT_EQ(size.width_px, c.width_px);
        EXPECT_EQ(size.height_px, c.height_px);
        EXPECT_EQ(size.width_px * 3, size.height_px * 4);
    }
}

} // namespace
