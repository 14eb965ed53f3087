// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>

#include "continents/continent_table.h"
#include "language/language_in_use.h"
#include "lesson_harness.h"
#include "map/show_map.h"
#include "platform/graphics.h"
#include "platform/internal/screen.h"
#include "quiz/quiz.h"
#include "quiz/results.h"
#include "screen_difference.h"
#include "shared/run_state.h"

namespace {

// The results lines as the screen should show them, drawn by the graphics calls themselves.
screen_copy results_screen(const std::vector<std::string>& lines) {
    clearviewport();
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 2);
    setcolor(14);
    for (size_t i = 0; i < lines.size(); ++i) {
        outtextxy(100, 100 + 40 * static_cast<int>(i), lines[i].c_str());
    }
    return copy_screen();
}

// The screen above the continue prompt's line (at y = 450; a stroke may reach a row higher).
testing::AssertionResult same_above_prompt(const screen_copy& shown, const screen_copy& expected) {
    return same_pixels(shown, expected, {0, 0, screen_width_px - 1, 439});
}

// Keeps a copy of the screen at every key wait.
std::vector<screen_copy>& screens_at_key_waits() {
    static std::vector<screen_copy> screens;
    screens.clear();
    headless::on_key_wait([] { screens.push_back(copy_screen()); });
    return screens;
}

} // namespace

class results_test : public lesson_test {};

TEST_F(results_test, results_lines_follow_the_counts) {
    struct row {
        int16_t score, tried;
        std::vector<std::string> lines;
    };
    const std::vector<row> rows = {
        {1,
         1,
         {"YOU GOT 1 QUESTION CORRECT.", "YOU TRIED 1 QUESTION.", "YOUR PERCENT SCORE IS 100"}},
        {0, 0, {"YOU GOT 0 QUESTIONS CORRECT.", "YOU TRIED 0 QUESTIONS."}},
        {1,
         10,
         {"YOU GOT 1 QUESTION CORRECT.", "YOU TRIED 10 QUESTIONS.", "YOUR PERCENT SCORE IS 10"}},
        {2,
         3,
         {"YOU GOT 2 QUESTIONS CORRECT.", "YOU TRIED 3 QUESTIONS.", "YOUR PERCENT SCORE IS 66"}},
        {7,
         10,
         {"YOU GOT 7 QUESTIONS CORRECT.", "YOU TRIED 10 QUESTIONS.", "YOUR PERCENT SCORE IS 70"}},
        {0,
         10,
         {"YOU GOT 0 QUESTIONS CORRECT.", "YOU TRIED 10 QUESTIONS.", "YOUR PERCENT SCORE IS 0"}},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(std::to_string(r.score) + " of " + std::to_string(r.tried));
        start_fresh_run();
        setcolor(4);
        rectangle(0, 0, 639, 479); // the results screen clears what was there
        score = r.score;
        questions_tried = r.tried;
        headless::type("k");
        EXPECT_EQ(status_of(show_results), -1);
        const screen_copy shown = copy_screen();
        EXPECT_TRUE(same_screen(shown, results_screen(r.lines)));
    }
}

TEST_F(results_test, quit_at_the_first_question_shows_no_percentage) {
    const std::vector<screen_copy>& screens = screens_at_key_waits();
    headless::type("quit\nk");
    EXPECT_EQ(status_of(ask_question), 1);
    ASSERT_FALSE(screens.empty());
    start_fresh_run(); // quit left graphics; the expected screen needs them
    EXPECT_TRUE(same_above_prompt(screens.back(), results_screen({"YOU GOT 0 QUESTIONS CORRECT.",
                                                                  "YOU TRIED 0 QUESTIONS."})));
}

namespace {

// The score box as show_score leaves it with this score, drawn by the graphics calls.
testing::AssertionResult score_box_shows(const screen_copy& shown, int value) {
    const screen_copy current = copy_screen();
    clearviewport();
    settextstyle(SMALL_FONT, HORIZ_DIR, 7);
    setcolor(14);
    outtextxy(490, 25, ("SCORE = " + std::to_string(value)).c_str());
    const screen_copy expected = copy_screen();
    std::copy(current.pixels.begin(), current.pixels.end(), graphics_screen.pixels.begin());
    return same_pixels(shown, expected, {480, 0, 639, 45});
}

// The first quiz has ended with 7 of 10 and its results screen was dismissed with this key.
void after_first_quiz_dismissed_with(int16_t key) {
    start_fresh_run();
    show_map();
    score = 7;
    questions_tried = 10;
    quiz_mode = 1;
    last_key = key;
}

const std::vector<std::string> first_quiz_results = {
    "YOU GOT 7 QUESTIONS CORRECT.", "YOU TRIED 10 QUESTIONS.", "YOUR PERCENT SCORE IS 70"};

} // namespace

// The key that dismissed the results screen answers the replay question at once.
TEST_F(results_test, replay_with_y_runs_the_same_quiz_again_with_counts_of_its_own) {
    for (const int16_t key : {int16_t{'y'}, int16_t{'Y'}}) {
        SCOPED_TRACE(std::string("results dismissed with ") + static_cast<char>(key));
        after_first_quiz_dismissed_with(key);
        std::vector<int> asked;
        screen_copy first_wait, last_wait;
        headless::on_key_wait([&] {
            if (first_wait.pixels.empty()) {
                first_wait = copy_screen();
            }
            last_wait = copy_screen();
            if (asked.size() != static_cast<size_t>(question_number)) {
                return;
            }
            for (int c = 0; c < continent_count; ++c) {
                if (test_hook::getpixel(fill_seeds[c][0].x, fill_seeds[c][0].y) == 11) {
                    asked.push_back(c);
                }
            }
        });
        // Two right, eight wrong; then the continue prompt and the results screen.
        headless::type(std::string(lesson_texts_in_use().answer_names[seed_0_continents[0]]) +
                       "\n" + lesson_texts_in_use().answer_names[seed_0_continents[1]] + "\n");
        for (int q = 2; q < 10; ++q) {
            headless::type("x\n");
        }
        headless::type("ab");

        EXPECT_EQ(status_of(offer_replay), -1);
        EXPECT_EQ(asked, seed_0_continents);
        EXPECT_TRUE(score_box_shows(first_wait, 0));
        EXPECT_TRUE(same_above_prompt(
            last_wait, results_screen({"YOU GOT 2 QUESTIONS CORRECT.", "YOU TRIED 10 QUESTIONS.",
                                       "YOUR PERCENT SCORE IS 20"})));
        EXPECT_EQ(headless::pending_events(), 0u)
            << "no key read for the replay question, and no second offer";
    }
}

namespace {

screen_copy replay_question_alone() {
    clearviewport();
    settextstyle(SMALL_FONT, HORIZ_DIR, 7);
    setcolor(15);
    outtextxy(50, 360, "Do you want to try the QUIZ again? (Y or N)");
    return copy_screen();
}

} // namespace

// With N the continue prompt stands under the question at once, in the default palette that
// the graphics restart brought back; then the first quiz's counts come once more.
TEST_F(results_test, replay_with_n_shows_the_first_results_again) {
    for (const int16_t key : {int16_t{'n'}, int16_t{'N'}}) {
        SCOPED_TRACE(std::string("results dismissed with ") + static_cast<char>(key));
        after_first_quiz_dismissed_with(key);
        const std::vector<screen_copy>& screens = screens_at_key_waits();
        headless::type("ab");
        EXPECT_EQ(status_of(offer_replay), -1);
        ASSERT_EQ(screens.size(), 2u);
        EXPECT_TRUE(same_above_prompt(screens[0], replay_question_alone()));
        EXPECT_TRUE(std::count(screens[0].pixels.begin() + 450 * screen_width_px,
                               screens[0].pixels.end(), 15) > 0)
            << "the continue prompt";
        EXPECT_TRUE(same_above_prompt(screens[1], results_screen(first_quiz_results)));
        for (const screen_copy& shown : screens) {
            EXPECT_EQ(shown.palette,
                      std::vector<uint8_t>(default_palette.begin(), default_palette.end()));
        }
        EXPECT_EQ(headless::pending_events(), 0u) << "no second offer";
    }
}

TEST_F(results_test, replay_question_ignores_every_other_key) {
    after_first_quiz_dismissed_with(' ');
    const std::vector<screen_copy>& screens = screens_at_key_waits();
    headless::type("\x1b\n q");
    headless::type_code(0);
    headless::type_code(255);
    headless::type("n");
    headless::type("ab");
    EXPECT_EQ(status_of(offer_replay), -1);
    ASSERT_EQ(screens.size(), 9u);
    for (size_t i = 0; i < 7; ++i) {
        EXPECT_TRUE(same_screen(screens[i], screens[0]))
            << "key wait " << i << " still at the question";
    }
    EXPECT_TRUE(same_above_prompt(screens[8], results_screen(first_quiz_results)));
}
