// SPDX-License-Identifier: MIT
#include "screen_difference.h"

namespace {

// Two copies of different sizes would be read past the smaller one's end.
testing::AssertionResult same_size(const char* part, size_t shown, size_t expected) {
    if (shown == expected) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << "the screen shown has " << shown << " " << part << ", the one expected " << expected;
}

} // namespace

testing::AssertionResult same_pixels(const screen_copy& shown, const screen_copy& expected,
                                     rectangle_px within) {
    // The loop reads both copies with one index, so their sizes must agree first. The rectangle is
    // not checked against them: it has to lie on the screen, edges included.
    if (auto sizes = same_size("pixels", shown.pixels.size(), expected.pixels.size()); !sizes) {
        return sizes;
    }
    for (int y = within.top; y <= within.bottom; ++y) {
        for (int x = within.left; x <= within.right; ++x) {
            // Pixels are stored row by row from the top: x 10, y 2 is entry 2 * screen_width_px +
            // 10.
            const auto i = static_cast<size_t>(y * screen_width_px + x);
            if (shown.pixels[i] != expected.pixels[i]) {
                return testing::AssertionFailure()
                       << "first differing pixel at x " << x << ", y " << y << ": colour "
                       << int{shown.pixels[i]} << ", expected " << int{expected.pixels[i]};
            }
        }
    }
    // A success carries a message too, because EXPECT_FALSE on this result prints it when the
    // screens were meant to differ.
    return testing::AssertionSuccess()
           << "no pixel differs within x " << within.left << " to " << within.right << ", y "
           << within.top << " to " << within.bottom;
}

testing::AssertionResult same_screen(const screen_copy& shown, const screen_copy& expected) {
    if (auto pixels = same_pixels(shown, expected, whole_screen); !pixels) {
        return pixels;
    }
    // Reached only when the pixels agree, so a screen wrong in both is reported by its pixel.
    if (auto sizes = same_size("palette entries", shown.palette.size(), expected.palette.size());
        !sizes) {
        return sizes;
    }
    for (size_t i = 0; i < shown.palette.size(); ++i) {
        if (shown.palette[i] != expected.palette[i]) {
            // The entries are bytes, which a stream would print as characters; int makes them
            // numbers.
            return testing::AssertionFailure()
                   << "first differing palette entry " << i << ": " << int{shown.palette[i]}
                   << ", expected " << int{expected.palette[i]};
        }
    }
    return testing::AssertionSuccess() << "no pixel or palette entry differs";
}
