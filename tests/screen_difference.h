// SPDX-License-Identifier: MIT
#pragma once
// The tests' comparisons of screens. A failure names the first pixel, or palette entry, that
// differs and both its values, so that a wrong screen says where it goes wrong.

#include <gtest/gtest.h>

#include "lesson_harness.h"
#include "platform/graphics.h"

// A rectangle of the screen, its edges included.
struct rectangle_px {
    int left, top, right, bottom;
};
inline constexpr rectangle_px whole_screen = {0, 0, screen_width_px - 1, screen_height_px - 1};

// The pixels within the rectangle are the ones expected; the rest and the palette are not looked
// at.
testing::AssertionResult same_pixels(const screen_copy& shown, const screen_copy& expected,
                                     rectangle_px within);

// The screen is the one expected: every pixel, then every palette entry.
testing::AssertionResult same_screen(const screen_copy& shown, const screen_copy& expected);
