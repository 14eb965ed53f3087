// SPDX-License-Identifier: MIT
// Whole lessons in another language than English, on the headless backend.
#include <gtest/gtest.h>

#include <string>

#include "language/answer_folding.h"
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

namespace {

// The first letter of a language's letters, as UTF-8.
std::string first_letter(const char* letters) {
    size_t length = 1;
    while ((static_cast<unsigned char>(letters[length]) & 0xC0) == 0x80) {
        ++length;
    }
    return std::string(letters, length);
}

} // namespace

// A learner goes through a whole lesson in each shipped language with its names typed by a
// window: four as the table spells them, three in small letters without their accents, and
// three wrong; then says no to the replay question with the language's letter.
TEST_F(language_run_test, each_shipped_language_runs_through_its_quiz_to_the_end) {
    int languages_run = 0;
    for (const lesson_language& language : held_languages()) {
        if (!language.listed || &language == &lesson_languages[0]) {
            continue;
        }
        SCOPED_TRACE(language.code);
        ++languages_run;
        start_fresh_run();
        use_language(language);
        const lesson_texts& texts = *language.texts;
        std::string answers;
        for (size_t q = 0; q < 10; ++q) {
            const char* name = texts.answer_names[seed_0_continents[q]];
            answers += (q < 4 ? std::string(name) : q < 7 ? folded_answer(name) : "x") + "\n";
        }
        type_utf8(keys_up_to_the_quiz + answers + "cr" + first_letter(texts.no_letters) + "ab");
        EXPECT_EQ(run_whole_lesson(), 0);
        EXPECT_EQ(headless::pending_events(), 0u) << "the run took exactly the keys scripted";
        EXPECT_EQ(score, 7);
        EXPECT_EQ(questions_tried, 10);
    }
    EXPECT_GT(languages_run, 0) << "po/LINGUAS ships a language";
}
