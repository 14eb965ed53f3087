// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <set>

#include "continents/continent_table.h"
#include "continents/highlight.h"
#include "language/language_in_use.h"
#include "lesson_harness.h"
#include "map/show_map.h"
#include "platform/graphics.h"
#include "platform/internal/screen.h"
#include "screen_difference.h"
#include "shared/run_state.h"

namespace {

size_t pixel_index(int x, int y) {
    return static_cast<size_t>(y * screen_width_px + x);
}

// The fixture map (lesson_harness.h), and the land of each continent on it: a square round
// every seed, and each single pixel as an island of its own that no fill can reach.
std::vector<std::set<size_t>> draw_fixture_map_and_land() {
    draw_fixture_map();
    std::vector<std::set<size_t>> land(continent_count);
    for (int c = 0; c < continent_count; ++c) {
        for (const screen_point seed : fill_seeds[c]) {
            for (int dy = -fixture_land_half_size_px; dy <= fixture_land_half_size_px; ++dy) {
                for (int dx = -fixture_land_half_size_px; dx <= fixture_land_half_size_px; ++dx) {
                    land[c].insert(pixel_index(seed.x + dx, seed.y + dy));
                }
            }
        }
        for (const screen_point pixel : fill_pixels[c]) {
            land[c].insert(pixel_index(pixel.x, pixel.y));
        }
    }
    return land;
}

// The label row as the tour leaves it: every label in 15, in the label style.
void draw_label_row() {
    settextstyle(SMALL_FONT, HORIZ_DIR, 7);
    setcolor(15);
    for (int c = 0; c < continent_count; ++c) {
        outtextxy(label_positions[c].x, label_positions[c].y, lesson_texts_in_use().label_names[c]);
    }
}

void put_screen(const screen_copy& copy) {
    std::copy(copy.pixels.begin(), copy.pixels.end(), graphics_screen.pixels.begin());
}

// The screen as a highlight should leave it: the land in 11 and, in tour mode, the label
// drawn over in 11.
screen_copy expected_highlight(const screen_copy& before, const std::set<size_t>& land,
                               int continent, bool with_label) {
    put_screen(before);
    for (const size_t index : land) {
        graphics_screen.pixels[index] = 11;
    }
    if (with_label) {
        setcolor(11);
        outtextxy(label_positions[continent].x, label_positions[continent].y,
                  lesson_texts_in_use().label_names[continent]);
    }
    return copy_screen();
}

struct highlight_case {
    int continent;
    int16_t mode;
};

std::vector<highlight_case> every_continent_in_both_modes() {
    std::vector<highlight_case> cases;
    for (int16_t mode = 0; mode <= 1; ++mode) {
        for (int c = 0; c < continent_count; ++c) {
            cases.push_back({c, mode});
        }
    }
    return cases;
}

std::string case_name(const highlight_case& row) {
    return std::string(lesson_texts_in_use().label_names[row.continent]) +
           (row.mode == 0 ? " in tour mode" : " in quiz mode");
}

} // namespace

class highlight_test : public lesson_test {};

// On a map whose land is known pixel by pixel, a highlight changes exactly that land (and in
// tour mode the label), and switching it off gives back the screen as it was.
TEST_F(highlight_test, changes_only_the_continent_and_restores_it) {
    const std::vector<std::set<size_t>> land = draw_fixture_map_and_land();
    draw_label_row();
    const screen_copy before = copy_screen();
    for (const highlight_case& row : every_continent_in_both_modes()) {
        SCOPED_TRACE(case_name(row));
        quiz_mode = row.mode;
        label_colour = 99;
        highlight_on(row.continent);
        const screen_copy lit = copy_screen();
        EXPECT_EQ(label_colour, row.mode == 0 ? 11 : 99)
            << "quiz mode leaves the label colour alone";
        EXPECT_TRUE(same_screen(
            lit, expected_highlight(before, land[row.continent], row.continent, row.mode == 0)));
        put_screen(lit);
        settextstyle(SMALL_FONT, HORIZ_DIR, 7);
        highlight_off(row.continent);
        EXPECT_TRUE(same_screen(copy_screen(), before));
    }
}

// Switching off a continent that is not lit paints it in land colour all the same.
TEST_F(highlight_test, off_without_on_leaves_the_map_as_it_was) {
    draw_fixture_map();
    draw_label_row();
    const screen_copy before = copy_screen();
    for (int c = 0; c < continent_count; ++c) {
        highlight_off(c);
    }
    EXPECT_TRUE(same_screen(copy_screen(), before));
}

// The shipped map fits the tables: every seed lies on land that the fill lights without running
// into the sea or a neighbour, and the light goes off without a trace.
TEST_F(highlight_test, real_map_lights_each_continent_and_restores_it) {
    show_map();
    draw_label_row();
    const screen_copy before = copy_screen();
    for (const highlight_case& row : every_continent_in_both_modes()) {
        SCOPED_TRACE(case_name(row));
        quiz_mode = row.mode;
        settextstyle(SMALL_FONT, HORIZ_DIR, 7);
        highlight_on(row.continent);
        for (const screen_point seed : fill_seeds[row.continent]) {
            EXPECT_EQ(test_hook::getpixel(seed.x, seed.y), 11)
                << "seed " << seed.x << "," << seed.y;
        }
        for (const screen_point pixel : fill_pixels[row.continent]) {
            EXPECT_EQ(test_hook::getpixel(pixel.x, pixel.y), 11)
                << "pixel " << pixel.x << "," << pixel.y;
        }
        const screen_copy lit = copy_screen();
        int map_changes = 0, label_changes = 0;
        for (size_t i = 0; i < lit.pixels.size(); ++i) {
            if (lit.pixels[i] == before.pixels[i]) {
                continue;
            }
            ASSERT_EQ(lit.pixels[i], 11)
                << "pixel " << i % screen_width_px << "," << i / screen_width_px;
            (before.pixels[i] == 1 ? map_changes : label_changes) += 1;
            ASSERT_TRUE(before.pixels[i] == 1 || (row.mode == 0 && before.pixels[i] == 15))
                << "pixel " << i % screen_width_px << "," << i / screen_width_px
                << " lit from colour " << int{before.pixels[i]};
        }
        EXPECT_GT(map_changes, 0);
        EXPECT_EQ(label_changes > 0, row.mode == 0);
        settextstyle(SMALL_FONT, HORIZ_DIR, 7);
        highlight_off(row.continent);
        EXPECT_TRUE(same_screen(copy_screen(), before));
    }
}
