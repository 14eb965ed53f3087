// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstring>

#include "continents/continent_table.h"
#include "language/language_in_use.h"
#include "lesson_harness.h"
#include "platform/graphics.h"
#include "platform/internal/screen.h"
#include "quiz/question_generator.h"
#include "quiz/quiz.h"
#include "quiz/score_box.h"
#include "screen_difference.h"
#include "shared/run_state.h"

namespace {

constexpr rectangle_px score_box = {480, 0, 639, 45};
constexpr rectangle_px answer_box = {250, 360, 639, 400};

struct text_at {
    int font, size, colour, x, y;
    std::string text;
};

// A blank screen with these texts drawn by the graphics calls themselves.
screen_copy screen_with(const std::vector<text_at>& texts) {
    clearviewport();
    for (const text_at& t : texts) {
        settextstyle(t.font, HORIZ_DIR, t.size);
        setcolor(t.colour);
        outtextxy(t.x, t.y, t.text.c_str());
    }
    return copy_screen();
}

text_at score_text(int value) {
    return {SMALL_FONT, 7, 14, 490, 25, "SCORE = " + std::to_string(value)};
}
const text_at quit_hint = {SMALL_FONT, 7, 11, 175, 30, "Type quit to exit."};

std::vector<int> lit_continents() {
    std::vector<int> lit;
    for (int c = 0; c < continent_count; ++c) {
        if (test_hook::getpixel(fill_seeds[c][0].x, fill_seeds[c][0].y) == 11) {
            lit.push_back(c);
        }
    }
    return lit;
}

} // namespace

class quiz_test : public lesson_test {};

TEST_F(quiz_test, generator_draws_the_fixed_sequence) {
    seed_questions(0);
    EXPECT_EQ(draw_question_number(), 0);
    EXPECT_EQ(draw_question_number(), 346);
    EXPECT_EQ(draw_question_number(), 130);

    std::vector<int> continents;
    seed_questions(0);
    for (int i = 0; i < 10; ++i) {
        continents.push_back(draw_question_number() % continent_count);
    }
    EXPECT_EQ(continents, seed_0_continents);

    seed_questions(2);
    EXPECT_EQ(draw_question_number() % continent_count, 6);
    EXPECT_EQ(draw_question_number() % continent_count, 6);
}

// Each question has exactly its continent lit while the learner types, and every continent
// is back in land colour when the quiz is over.
TEST_F(quiz_test, quiz_asks_the_continents_drawn_from_the_start_seed) {
    struct row {
        int16_t seed;
        std::vector<int> first_continents;
    };
    for (const row& r : {row{0, seed_0_continents}, row{2, {6, 6}}}) {
        SCOPED_TRACE("start_seed " + std::to_string(r.seed));
        start_fresh_run();
        draw_fixture_map();
        start_seed = r.seed;
        quiz_mode = 1;
        std::vector<std::vector<int>> lit_per_question;
        headless::on_key_wait([&] {
            if (lit_per_question.size() == static_cast<size_t>(question_number)) {
                lit_per_question.push_back(lit_continents());
            }
        });
        for (int q = 0; q < 10; ++q) {
            headless::type("x\n");
        }
        EXPECT_EQ(status_of(run_quiz), -1);
        ASSERT_EQ(lit_per_question.size(), 10u);
        for (size_t q = 0; q < r.first_continents.size(); ++q) {
            EXPECT_EQ(lit_per_question[q], std::vector<int>{r.first_continents[q]})
                << "question " << q;
        }
        EXPECT_TRUE(lit_continents().empty());
        EXPECT_EQ(questions_tried, 10);
    }
}

TEST_F(quiz_test, typed_answers_are_compared_exactly) {
    enum verdict { right, wrong, quit };
    struct row {
        int continent;
        std::string typed;
        verdict expected;
    };
    const std::vector<row> rows = {
        {2, "Africa", right},
        {2, "africa", wrong},
        {2, "AFRICA", wrong},
        {2, " Africa", wrong},
        {2, "Africa ", wrong},
        {0, "North America", right},
        {0, "North  America", wrong},
        {1, "South America", right},
        {4, "quit", quit},
        {4, "Quit", wrong},
        {4, "", wrong},
        {6, "Antarctica" + std::string(80, 'a'), wrong},
    };
    for (const row& r : rows) {
        SCOPED_TRACE("typed \"" + r.typed + "\" for " +
                     lesson_texts_in_use().answer_names[r.continent]);
        start_fresh_run();
        continent_index = static_cast<int16_t>(r.continent);
        score = 3;
        questions_tried = 4;
        headless::type(r.typed + "\n" + "k"); // "k" dismisses the results screen after quit
        const int status = status_of(ask_question);
        EXPECT_LE(std::strlen(answer_buffer), 81u);
        switch (r.expected) {
        case right:
            EXPECT_EQ(status, -1);
            EXPECT_EQ(score, 4);
            EXPECT_EQ(questions_tried, 5);
            break;
        case wrong:
            EXPECT_EQ(status, -1);
            EXPECT_EQ(score, 3);
            EXPECT_EQ(questions_tried, 5);
            break;
        case quit:
            EXPECT_EQ(status, 1);
            EXPECT_EQ(score, 3);
            EXPECT_EQ(questions_tried, 4);
            EXPECT_FALSE(graphics_screen.graphics_on);
            break;
        }
    }
}

namespace {

struct feedback_case {
    std::string typed;
    int score_during_feedback;
    std::vector<text_at> feedback;
};

// The learner has 3 right when Africa is asked.
std::vector<feedback_case> feedback_cases() {
    return {
        {"Africa", 4, {{DEFAULT_FONT, 4, 10, 200, 400, "CORRECT"}}},
        {"Asia",
         3,
         {{DEFAULT_FONT, 2, 12, 0, 410, "WRONG: the answer is"},
          {DEFAULT_FONT, 2, 14, 335, 410, "Africa"}}},
    };
}

void ask_for_africa_with_score_3() {
    continent_index = 2;
    score = 3;
}

} // namespace

// The score box shows the old score while the learner types and the new one while the feedback
// stands; after the pause only the score box and the quit hint are left: the question, the
// typed line and the feedback are all gone.
TEST_F(quiz_test, feedback_and_score_box_during_and_after_the_pause) {
    constexpr rectangle_px feedback_area = {0, 400, 639, 432};
    for (const feedback_case& c : feedback_cases()) {
        SCOPED_TRACE("typed " + c.typed);
        start_fresh_run();
        ask_for_africa_with_score_3();
        screen_copy while_typing, during_feedback;
        headless::on_key_wait([&] {
            if (while_typing.pixels.empty()) {
                while_typing = copy_screen();
            }
        });
        headless::on_pause([&](uint32_t) { during_feedback = copy_screen(); });
        headless::type(c.typed + "\n");
        EXPECT_EQ(status_of(ask_question), -1);
        EXPECT_EQ(headless::pauses(), std::vector<uint32_t>{2000});
        const screen_copy after = copy_screen();

        EXPECT_TRUE(same_pixels(while_typing, screen_with({score_text(3)}), score_box));
        EXPECT_TRUE(same_pixels(during_feedback, screen_with({score_text(c.score_during_feedback)}),
                                score_box));
        EXPECT_TRUE(same_pixels(during_feedback, screen_with(c.feedback), feedback_area));
        EXPECT_TRUE(
            same_screen(after, screen_with({score_text(c.score_during_feedback), quit_hint})));
    }
}

// The box is blanked whole, its border included, but a colour-8 outline inside it stops the
// fill and keeps what it encloses.
TEST_F(quiz_test, box_blanking_clears_the_rectangle_and_stops_at_colour_8) {
    struct row {
        const char* name;
        void (*clear)();
        rectangle_px box;
    };
    for (const row& r : {row{"score box", clear_score_box, score_box},
                         row{"answer box", clear_answer_box, answer_box}}) {
        SCOPED_TRACE(r.name);
        start_fresh_run();
        for (int y = 0; y < screen_height_px; ++y) {
            for (int x = 0; x < screen_width_px; ++x) {
                putpixel(x, y, 5);
            }
        }
        // A colour-8 ring round one colour-3 pixel, near the box's far corner.
        const int ring_x = r.box.right - 10, ring_y = r.box.bottom - 10;
        setcolor(8);
        rectangle(ring_x - 1, ring_y - 1, ring_x + 1, ring_y + 1);
        putpixel(ring_x, ring_y, 3);

        r.clear();

        for (int y = 0; y < screen_height_px; ++y) {
            for (int x = 0; x < screen_width_px; ++x) {
                const bool in_box =
                    x >= r.box.left && x <= r.box.right && y >= r.box.top && y <= r.box.bottom;
                const bool in_ring = std::abs(x - ring_x) <= 1 && std::abs(y - ring_y) <= 1;
                const int expected = !in_box                        ? 5
                                     : !in_ring                     ? 0
                                     : (x == ring_x && y == ring_y) ? 3
                                                                    : 8;
                ASSERT_EQ(test_hook::getpixel(x, y), expected) << "at " << x << "," << y;
            }
        }
    }
}
