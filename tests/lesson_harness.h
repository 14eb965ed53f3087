// SPDX-License-Identifier: MIT
#pragma once
// Shared ground for the tests: a fresh headless run with graphics started, on the harness that
// runs whole lessons (src/harness/headless_program.h), and what the tests look at the screen with.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "display/headless/headless.h"
#include "harness/headless_program.h"

// The program reset and graphics started, as the lesson does first.
void start_fresh_run(int64_t calendar_s = 0);

// Types UTF-8 text character by character, as a window's text events deliver it: each
// character as its code point, where headless::type gives each byte as one. '\n' is Enter.
void type_utf8(std::string_view text);

// The continents every quiz asks when the calendar starts at 0, as start_fresh_run's does.
// Inline, so that it is ready before the tests' own scripts built from it at start-up.
inline const std::vector<int> seed_0_continents = {0, 3, 4, 6, 5, 1, 5, 4, 3, 2};

// Typed answers to the questions from `first` (1-based) to the tenth of a quiz of
// seed_0_continents, each ended by Enter: the first `right` of all ten correct, the others "no".
std::string seed_0_answers(int right, int first = 1);

// A stand-in for the world map: land squares of colour 1, fixture_land_half_size_px either side
// of each seed, and the single pixels, the rest colour 0 as their outline; enough for every
// continent's fills.
inline constexpr int fixture_land_half_size_px = 3;
void draw_fixture_map();

// How many pixels of the screen have this colour index, within an optional rectangle.
int count_pixels(int colour, int left = 0, int top = 0, int right = 639, int bottom = 479);

// The screen's pixels and palette, to compare screens before and after; same_screen
// (screen_difference.h) compares them, naming where they differ.
struct screen_copy {
    std::vector<uint8_t> pixels;
    std::vector<uint8_t> palette;
};
screen_copy copy_screen();

// The screen as drawn, each index in its palette's colour: what presenting it must show.
rgb_image image_of_drawn_screen();

class lesson_test : public ::testing::Test {
  protected:
    void SetUp() override { start_fresh_run(); }
};
