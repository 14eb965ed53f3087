// SPDX-License-Identifier: MIT
// The title screen, print_at and the two key prompts.

#include "flow/title.h"
#include "lesson_harness.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/internal/screen.h"
#include "shared/print_at.h"
#include "shared/prompts.h"
#include "shared/run_state.h"

namespace {

using screen_text_test = lesson_test;

// The pixels a text covers, drawn alone on a blank screen in colour 15.
std::vector<int> pixels_of_text(int font, int size, int x, int y, const char* text) {
    const screen_copy saved = copy_screen();
    clearviewport();
    setcolor(15);
    settextstyle(font, HORIZ_DIR, size);
    outtextxy(x, y, text);
    std::vector<int> covered;
    for (int i = 0; i < screen_width_px * screen_height_px; ++i) {
        if (graphics_screen.pixels[static_cast<size_t>(i)] == 15) {
            covered.push_back(i);
        }
    }
    std::copy(saved.pixels.begin(), saved.pixels.end(), graphics_screen.pixels.begin());
    return covered;
}

int colour_at(int index) {
    return graphics_screen.pixels[static_cast<size_t>(index)];
}

TEST_F(screen_text_test, print_at_moves_the_pen_by_the_height_of_h_plus_2) {
    struct row {
        const char* name;
        int font, size;
        int advance;
    };
    const row rows[] = {
        {"bitmap size 6", DEFAULT_FONT, 6, 50},
        {"bitmap size 2", DEFAULT_FONT, 2, 18},
        {"stroked size 7", SMALL_FONT, 7, 15},
    };
    for (const row& r : rows) {
        settextstyle(r.font, HORIZ_DIR, r.size);
        pen_y = 100;
        print_at(pen_x, pen_y, "%s", "");
        EXPECT_EQ(pen_y, 100 + r.advance) << r.name;
    }
}

TEST_F(screen_text_test, print_at_formats_and_counts) {
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
    EXPECT_EQ(print_at(pen_x, pen_y, "SCORE = %d", 7), 9);
}

TEST_F(screen_text_test, without_the_stroked_font_texts_fall_back_to_the_8x8_font_at_size_1) {
    start_fresh_run(); // a fresh program has no font loaded
    test_hook::use_data_directory("/nonexistent");
    settextstyle(SMALL_FONT, HORIZ_DIR, 7);
    pen_y = 0;
    print_at(pen_x, pen_y, "H");
    EXPECT_EQ(pen_y, 10);
    test_hook::use_data_directory("");
    start_fresh_run();
}

TEST_F(screen_text_test, the_stroked_texts_fit_where_the_lesson_puts_them) {
    settextstyle(SMALL_FONT, HORIZ_DIR, 7);
    EXPECT_LT(textwidth("NORTH AMERICA"), 180);
    EXPECT_LE(textwidth("The EARTH has 7 main land masses called continents."), 640);
    EXPECT_LT(50 + textwidth("Name this continent:"), 250);
    settextstyle(SMALL_FONT, HORIZ_DIR, 6);
    EXPECT_LE(textheight("H"), 18);
}

TEST_F(screen_text_test, the_title_shows_the_yellow_title_over_the_red_one) {
    int16_t at_prompt = 0;
    headless::on_key_wait([&] { at_prompt = 1; });
    headless::type(" ");
    show_title();
    ASSERT_EQ(at_prompt, 1);
    // Looked at after the prompt has gone: the title and its line are untouched by it.
    const auto red = pixels_of_text(DEFAULT_FONT, 6, 103, 130, "CONTINENTS");
    const auto yellow = pixels_of_text(DEFAULT_FONT, 6, 100, 133, "CONTINENTS");
    const auto line =
        pixels_of_text(SMALL_FONT, 7, 50, 250, "Continents and their names will appear in YELLOW.");
    int red_showing = 0;
    for (int i : yellow) {
        EXPECT_EQ(colour_at(i), 14);
    }
    for (int i : red) {
        red_showing += colour_at(i) == 12;
    }
    EXPECT_GT(red_showing, 0);
    EXPECT_EQ(red_showing + static_cast<int>(yellow.size()), count_pixels(12) + count_pixels(14));
    for (int i : line) {
        EXPECT_EQ(colour_at(i), 15);
    }
    EXPECT_EQ(count_pixels(15), static_cast<int>(line.size()));
}

TEST_F(screen_text_test, escape_at_a_prompt_ends_with_status_1_and_leaves_the_text) {
    for (auto prompt : {prompt_continue, prompt_show_next}) {
        start_fresh_run();
        headless::type("\x1b");
        EXPECT_EQ(status_of(prompt), 1);
        EXPECT_EQ(last_key, 27);
        EXPECT_FALSE(graphics_screen.graphics_on);
        EXPECT_GT(count_pixels(15, 0, 450, 639, 479), 0);
    }
}

TEST_F(screen_text_test, any_other_key_goes_on_and_erases_the_prompt) {
    struct row {
        const char* name;
        uint8_t code;
    };
    const row rows[] = {{"letter", 'q'}, {"capital", 'Q'}, {"digit", '7'},   {"space", ' '},
                        {"Enter", 13},   {"code 0", 0},    {"Latin-1", 0xE9}};
    for (const row& r : rows) {
        for (auto prompt : {prompt_continue, prompt_show_next}) {
            start_fresh_run();
            headless::type_code(r.code);
            int lit_at_wait = 0;
            headless::on_key_wait([&] { lit_at_wait = count_pixels(15, 0, 450, 639, 479); });
            EXPECT_EQ(status_of(prompt), -1) << r.name;
            EXPECT_EQ(last_key, r.code) << r.name;
            EXPECT_GT(lit_at_wait, 0) << r.name;
            EXPECT_EQ(count_pixels(15), 0) << r.name;
        }
    }
}

} // namespace
