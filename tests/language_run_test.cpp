// SPDX-License-Identifier: MIT
// Whole lessons in another language than English, on the headless backend.
#include <gtest/gtest.h>

#include <string>

#include "language/language_in_use.h"
#include "language/languages.h"
#include "lesson_harness.h"
#include "shared/run_state.h"

namespace {

// The keys of a learner who goes through the title, the tour and the name column.
constexpr const char* keys_up_to_the_quiz = "t12345678c";

// Answers to the ten questions of seed_0_continents, the first `right` the English names.
std::string english_answers(int right) {
    const lesson_texts& english = *lesson_languages[0].texts;
    std::string typed;
    for (int q = 0; q < 10; ++q) {
        typed +=
            (q < right ? english.answer_names[seed_0_continents[static_cast<size_t>(q)]] : "no") +
            std::string("\n");
    }
    return typed;
}

} // namespace

class language_run_test : public lesson_test {};

// The pseudo-language's texts are longer than any room and accented: the lesson draws them as
// far as they go and reaches its end all the same. Its other answers are the English names.
TEST_F(language_run_test, a_lesson_in_the_pseudo_language_runs_through_the_results_to_its_end) {
    const lesson_language* pseudo = held_language("qps");
    ASSERT_NE(pseudo, nullptr);
    ASSERT_FALSE(pseudo->listed);
    use_language(*pseudo);
    headless::type(keys_up_to_the_quiz + english_answers(6) + "crnab");
    EXPECT_EQ(run_whole_lesson(), 0);
    EXPECT_EQ(headless::pending_events(), 0u) << "the run took exactly the keys scripted";
    EXPECT_EQ(score, 6);
    EXPECT_EQ(questions_tried, 10);
}

TEST_F(language_run_test, the_program_reset_puts_english_back) {
    use_language(*held_language("qps"));
    start_fresh_run();
    EXPECT_EQ(std::string(lesson_language_in_use().code), "en");
    EXPECT_EQ(&lesson_texts_in_use(), lesson_languages[0].texts);
}
