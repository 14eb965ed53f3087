// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "continents/continent_table.h"
#include "continents/tour.h"
#include "language/language_in_use.h"
#include "lesson_harness.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/internal/screen.h"
#include "screen_difference.h"
#include "shared/run_state.h"
#include "support/scratch_directory.h"

namespace {

constexpr const char* intro_line = "The EARTH has 7 main land masses called continents.";

// The label row and intro line as the run sequence has them when the tour begins.
void draw_intro_and_labels() {
    settextstyle(SMALL_FONT, HORIZ_DIR, 7);
    setcolor(15);
    outtextxy(0, 320, intro_line);
    for (int c = 0; c < continent_count; ++c) {
        outtextxy(label_positions[c].x, label_positions[c].y, lesson_texts_in_use().label_names[c]);
    }
}

// Which continents are lit on the map, and which labels.
std::vector<int> lit_continents() {
    std::vector<int> lit;
    for (int c = 0; c < continent_count; ++c) {
        if (test_hook::getpixel(fill_seeds[c][0].x, fill_seeds[c][0].y) == 11) {
            lit.push_back(c);
        }
    }
    return lit;
}

struct label_box {
    int left, top, right, bottom;
};

// Where each label stands, measured in the label style before the tour runs.
std::vector<label_box> label_boxes() {
    settextstyle(SMALL_FONT, HORIZ_DIR, 7);
    std::vector<label_box> boxes;
    for (int c = 0; c < continent_count; ++c) {
        const screen_point at = label_positions[c];
        boxes.push_back({at.x, at.y, at.x + textwidth(lesson_texts_in_use().label_names[c]) - 1,
                         at.y + textheight("H") - 1});
    }
    return boxes;
}

std::vector<int> lit_labels(const std::vector<label_box>& boxes) {
    std::vector<int> lit;
    for (int c = 0; c < continent_count; ++c) {
        const label_box& b = boxes[static_cast<size_t>(c)];
        if (count_pixels(11, b.left, b.top, b.right, b.bottom) > 0) {
            lit.push_back(c);
        }
    }
    return lit;
}

} // namespace

class tour_test : public lesson_test {};

// The labels come one at a time: at the k-th pause exactly the first k labels stand.
TEST_F(tour_test, label_row_in_tour_mode_pauses_a_second_after_each_label) {
    const std::vector<label_box> boxes = label_boxes();
    std::vector<int> labels_at_pauses;
    headless::on_pause([&](uint32_t) {
        int drawn = 0;
        for (const label_box& b : boxes) {
            drawn += count_pixels(15, b.left, b.top, b.right, b.bottom) > 0;
        }
        labels_at_pauses.push_back(drawn);
    });
    setcolor(15);
    show_labels();
    EXPECT_EQ(headless::pauses(), std::vector<uint32_t>(7, 1000));
    EXPECT_EQ(labels_at_pauses, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    const screen_copy drawn = copy_screen();
    clearviewport();
    for (int c = 0; c < continent_count; ++c) {
        outtextxy(label_positions[c].x, label_positions[c].y, lesson_texts_in_use().label_names[c]);
    }
    EXPECT_TRUE(same_screen(drawn, copy_screen()))
        << "labels at their places, in the colour in force";
}

TEST_F(tour_test, label_row_in_quiz_mode_erases_labels_and_intro_line_at_once) {
    draw_intro_and_labels();
    quiz_mode = 1;
    setcolor(0);
    show_labels();
    EXPECT_TRUE(headless::pauses().empty());
    EXPECT_EQ(count_pixels(0), screen_width_px * screen_height_px);
}

TEST_F(tour_test, tour_lights_each_continent_and_its_label_in_turn) {
    draw_fixture_map();
    draw_intro_and_labels();
    const screen_copy before = copy_screen();
    const std::vector<label_box> boxes = label_boxes();
    std::vector<std::vector<int>> lit_at_prompts, labels_at_prompts;
    headless::on_key_wait([&] {
        lit_at_prompts.push_back(lit_continents());
        labels_at_prompts.push_back(lit_labels(boxes));
    });
    headless::type("abcdefgh");
    EXPECT_EQ(status_of(guided_tour), -1);

    const std::vector<std::vector<int>> expected = {{}, {0}, {1}, {3}, {2}, {4}, {5}, {6}};
    EXPECT_EQ(lit_at_prompts, expected);
    EXPECT_EQ(labels_at_prompts, expected);
    EXPECT_EQ(headless::pending_events(), 0u);
    EXPECT_TRUE(same_screen(copy_screen(), before)) << "every continent and label back as it was";
}

TEST_F(tour_test, escape_at_any_tour_prompt_ends_with_status_1) {
    for (int prompt = 0; prompt < 8; ++prompt) {
        SCOPED_TRACE("ESC at prompt " + std::to_string(prompt + 1));
        start_fresh_run();
        draw_fixture_map();
        headless::type(std::string(static_cast<size_t>(prompt), ' ') + "\x1b" + "more keys");
        EXPECT_EQ(status_of(guided_tour), 1);
        EXPECT_EQ(headless::pending_events(), 9u) << "the tour stops at the ESC";
    }
}

// Keys pressed while the labels appear are not thrown away: the tour's first prompt takes them.
TEST_F(tour_test, keys_typed_during_the_label_row_reach_the_tour) {
    draw_fixture_map();
    headless::type("12345678");
    settextstyle(SMALL_FONT, HORIZ_DIR, 7);
    setcolor(15);
    show_labels();
    guided_tour();
    EXPECT_EQ(headless::pending_events(), 0u);
    EXPECT_EQ(last_key, '8');
}

namespace {

// The name column as it should stand: name k at y = 60 + k × (line height + 22), while y ≤ 300.
screen_copy expected_name_column(int font, int size, int expected_names) {
    clearviewport();
    settextstyle(font, HORIZ_DIR, size);
    setcolor(15);
    const int step_px = textheight("H") + 22;
    for (int k = 0; k < expected_names; ++k) {
        outtextxy(500, 60 + k * step_px, lesson_texts_in_use().answer_names[k]);
    }
    return copy_screen();
}

} // namespace

// How many names fit is decided by the line height: 7 up to an "H" of 18 px, 6 from 19 to
// 26 px, never more than 7. The column is drawn in the style in force, so the bitmap font at
// different sizes stands in for small fonts of different heights.
TEST_F(tour_test, name_column_holds_as_many_names_as_fit_above_y_300) {
    struct row {
        int size, height_px, names;
    };
    for (const row r : {row{1, 8, 7}, row{2, 16, 7}, row{3, 24, 6}, row{4, 32, 5}}) {
        SCOPED_TRACE("H of " + std::to_string(r.height_px) + " px");
        const screen_copy expected = expected_name_column(DEFAULT_FONT, r.size, r.names);
        clearviewport();
        ASSERT_EQ(textheight("H"), r.height_px);
        draw_name_column();
        EXPECT_TRUE(same_screen(copy_screen(), expected));
    }
}

TEST_F(tour_test, name_column_uses_the_small_font_whatever_style_is_in_force) {
    const screen_copy expected = expected_name_column(SMALL_FONT, 6, 7);
    clearviewport();
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 4);
    setcolor(3);
    show_name_list();
    EXPECT_TRUE(same_screen(copy_screen(), expected));
}

// Without its font file the small font falls back to the 8×8 font at size 1: seven names,
// 30 px apart, from y = 60 to 240.
TEST_F(tour_test, name_column_with_the_fallback_font) {
    start_fresh_run();
    const scratch_directory scratch;
    test_hook::use_data_directory((scratch.path / "no-fonts-here").string());
    show_name_list();
    const screen_copy drawn = copy_screen();
    clearviewport();
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
    setcolor(15);
    for (int k = 0; k < continent_count; ++k) {
        outtextxy(500, 60 + 30 * k, lesson_texts_in_use().answer_names[k]);
    }
    EXPECT_TRUE(same_screen(drawn, copy_screen()));
    test_hook::use_data_directory("");
}
