// SPDX-License-Identifier: MIT
// Answers typed in a language other than English, on a test language of the test's own: kept as
// typed, judged with case and accents folded, shown back with the table's name; the quit words
// and the replay question's letters in the language.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "language/language_in_use.h"
#include "language/languages.h"
#include "lesson_harness.h"
#include "map/show_map.h"
#include "platform/graphics.h"
#include "platform/internal/screen.h"
#include "quiz/quiz.h"
#include "quiz/results.h"
#include "screen_difference.h"
#include "shared/run_state.h"
#include "shared/text_layout.h"

namespace {

// English's texts with names, other names, quit words and letters that need more than ASCII.
lesson_texts test_texts() {
    lesson_texts texts = *lesson_languages[0].texts;
    texts.answer_names[1] = "Güney Amerika";
    texts.answer_names[3] = "Łotwa-Ęuropa";
    texts.answer_names[5] = "Straßtralien";
    texts.other_answers[5] = "Okyanusya|Øceanië";
    texts.quit_words = "çık|çıkış|quit";
    texts.yes_letters = "Åå";
    texts.no_letters = "Ää";
    return texts;
}

const lesson_texts test_language_texts = test_texts();
const lesson_language test_language = {"xx", "Testish", true, &test_language_texts};

enum verdict { right, wrong, quit };

struct typed_answer {
    int continent;
    std::string typed;
    verdict expected;
};

// A fresh run in the test language at the question for the continent, with 3 right of 4, and
// the answer typed as a window delivers it.
void prepare_question(const typed_answer& answer, const lesson_language& language = test_language) {
    start_fresh_run();
    use_language(language);
    continent_index = static_cast<int16_t>(answer.continent);
    score = 3;
    questions_tried = 4;
    type_utf8(answer.typed + "\n" + "k"); // "k" dismisses the results screen after quit
}

} // namespace

class typed_answers_test : public lesson_test {};

TEST_F(typed_answers_test, an_answer_is_right_as_the_table_spells_it_or_folded) {
    const std::vector<typed_answer> rows = {
        {1, "Güney Amerika", right},
        {1, "güney amerika", right},
        {1, "GÜNEY AMERİKA", right},
        {1, "GUNEY AMERIKA", right},
        {1, "guney amerıka", right},
        {1, "Guney  Amerika", wrong},
        {1, "Güney Amerika ", wrong},
        {1, "Güney", wrong},
        {1, "South America", wrong},
        {3, "Łotwa-Ęuropa", right},
        {3, "lotwa-europa", right},
        {3, "lotwa europa", wrong},
        {5, "Straßtralien", right},
        {5, "strasstralien", right},
        {5, "STRASSTRALIEN", right},
        {5, "Okyanusya", right},
        {5, "OKYANUSYA", right},
        {5, "oceanie", right},
        {5, "Øceanië", right},
        {5, "Oceani", wrong},
        {5, "", wrong},
        {4, "çık", quit},
        {4, "ÇIKIŞ", quit},
        {4, "cikis", quit},
        {4, "Quit", quit},
        {4, "çıkı", wrong},
    };
    for (const typed_answer& r : rows) {
        SCOPED_TRACE("typed \"" + r.typed + "\" for " +
                     test_language_texts.answer_names[r.continent]);
        prepare_question(r);
        const int status = status_of(ask_question);
        EXPECT_EQ(std::string(answer_utf8), r.typed) << "the answer is kept as it was typed";
        EXPECT_EQ(status, r.expected == quit ? 1 : -1);
        EXPECT_EQ(score, r.expected == right ? 4 : 3);
        EXPECT_EQ(questions_tried, r.expected == quit ? 4 : 5);
        EXPECT_EQ(graphics_screen.graphics_on, r.expected != quit);
    }
}

// English keeps its key codes and its exact comparison: a letter beyond Latin-1 is a '?', and
// case and accents count.
TEST_F(typed_answers_test, english_compares_the_key_codes_exactly) {
    struct row {
        std::string typed;
        std::string kept;
        bool right;
    };
    const std::vector<row> rows = {
        {"South America", "South America", true},
        {"south america", "south america", false},
        {"Sóuth America", "S\xF3uth America", false},
        {"Sołth America", "So?th America", false},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.typed);
        start_fresh_run();
        continent_index = 1;
        type_utf8(r.typed + "\n");
        EXPECT_EQ(status_of(ask_question), -1);
        EXPECT_EQ(std::string(answer_buffer), r.kept);
        EXPECT_EQ(answer_utf8[0], '\0');
        EXPECT_EQ(score, r.right ? 1 : 0);
    }
}

// A wrong answer, typed without accents or not, is followed by the name as the table spells it.
TEST_F(typed_answers_test, the_feedback_shows_the_name_with_its_accents) {
    for (const char* typed : {"guney", "Güney Amerikaa"}) {
        SCOPED_TRACE(typed);
        prepare_question({1, typed, wrong});
        screen_copy during_feedback;
        headless::on_pause([&](uint32_t) { during_feedback = copy_screen(); });
        EXPECT_EQ(status_of(ask_question), -1);
        clearviewport();
        const wrong_answer_spots spots =
            place_wrong_answer(test_language_texts.wrong, "Güney Amerika");
        setcolor(12);
        outtextxy(spots.words_x, 410, test_language_texts.wrong);
        setcolor(14);
        outtextxy(spots.name_x, 410, "Güney Amerika");
        EXPECT_TRUE(same_pixels(during_feedback, copy_screen(), {0, 400, 639, 432}));
    }
}

// The replay question takes the language's letters, accented ones too, whether typed at the
// question or as the key that dismissed the results.
TEST_F(typed_answers_test, the_replay_question_takes_the_languages_letters) {
    struct row {
        const char* name;
        int16_t dismissed_with;
        std::string typed;
        bool again;
    };
    const std::vector<row> rows = {
        {"yes typed", ' ', "yå", true},
        {"yes in capitals typed", ' ', "nÅ", true},
        {"no typed", ' ', "yä", false},
        {"no in capitals typed", ' ', "Ä", false},
        {"results dismissed with yes", static_cast<int16_t>(0xE5), "", true},
        {"results dismissed with no", static_cast<int16_t>(0xC4), "", false},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        start_fresh_run();
        use_language(test_language);
        show_map();
        quiz_mode = 1;
        last_key = r.dismissed_with;
        type_utf8(r.typed);
        // The script runs out at the second quiz's first question, or at the continue prompt
        // under the first results.
        EXPECT_EQ(status_of(offer_replay), headless::script_exhausted_status);
        ASSERT_FALSE(headless::waits().empty());
        EXPECT_EQ(headless::waits().back(),
                  r.again ? display::waiting_for::line : display::waiting_for::key);
    }
}

namespace {

struct language_answer {
    const char* language;
    int continent;
    std::string typed;
    verdict expected;
};

} // namespace

// Each shipped language on its own names, other names and quit words: as its table spells
// them, folded, and wrong.
TEST_F(typed_answers_test, each_shipped_language_takes_its_own_answers) {
    const std::vector<language_answer> rows = {
        {"de", 1, "Südamerika", right},
        {"de", 1, "südamerika", right},
        {"de", 1, "SUDAMERIKA", right},
        {"de", 1, "Suedamerika", wrong},
        {"de", 1, "South America", wrong},
        {"de", 5, "Australien", right},
        {"de", 5, "ozeanien", right},
        {"de", 6, "ANTARKTIKA", right},
        {"de", 4, "ende", quit},
        {"de", 4, "Beenden", quit},
        {"de", 4, "quit", quit},
        {"de", 4, "Ende!", wrong},
        {"tr", 1, "Güney Amerika", right},
        {"tr", 1, "güney amerika", right},
        {"tr", 1, "GÜNEY AMERİKA", right},
        {"tr", 1, "guney amerika", right},
        {"tr", 0, "KUZEY AMERIKA", right},
        {"tr", 2, "Africa", wrong},
        {"tr", 5, "okyanusya", right},
        {"tr", 6, "Antarktida", right},
        {"tr", 4, "çık", quit},
        {"tr", 4, "ÇIKIŞ", quit},
        {"tr", 4, "cikis", quit},
        {"tr", 4, "quit", quit},
        {"tr", 4, "çıkın", wrong},
        {"nl", 4, "Azië", right},
        {"nl", 4, "azie", right},
        {"nl", 5, "australië", right},
        {"nl", 1, "Zuid-Amerika", right},
        {"nl", 1, "zuid amerika", wrong},
        {"nl", 4, "Stoppen", quit},
        {"sv", 1, "Sydamerika", right},
        {"sv", 1, "Südamerika", wrong},
        {"sv", 5, "australien", right},
        {"sv", 4, "avsluta", quit},
        {"sv", 4, "SLUT", quit},
        {"id", 1, "amerika selatan", right},
        {"id", 3, "Europa", wrong},
        {"id", 5, "Oseania", right},
        {"id", 6, "antartika", right},
        {"id", 4, "Selesai", quit},
    };
    for (const language_answer& r : rows) {
        const lesson_language* language = held_language(r.language);
        ASSERT_NE(language, nullptr) << r.language;
        ASSERT_TRUE(language->listed) << r.language;
        SCOPED_TRACE(std::string(r.language) + ": typed \"" + r.typed + "\" for " +
                     language->texts->answer_names[r.continent]);
        prepare_question({r.continent, r.typed, r.expected}, *language);
        const int status = status_of(ask_question);
        EXPECT_EQ(status, r.expected == quit ? 1 : -1);
        EXPECT_EQ(score, r.expected == right ? 4 : 3);
        EXPECT_EQ(questions_tried, r.expected == quit ? 4 : 5);
    }
}

// Each shipped language's letters answer the replay question, and English's Y and N do not
// unless they are the language's own.
TEST_F(typed_answers_test, each_shipped_language_answers_the_replay_question_with_its_letters) {
    struct row {
        const char* language;
        std::string typed;
        bool again;
    };
    const std::vector<row> rows = {
        {"de", "yj", true}, {"de", "N", false},  {"nl", "J", true},  {"nl", "n", false},
        {"sv", "yj", true}, {"sv", "N", false},  {"tr", "ye", true}, {"tr", "nH", false},
        {"id", "Y", true},  {"id", "nt", false},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(std::string(r.language) + ": " + r.typed);
        start_fresh_run();
        use_language(*held_language(r.language));
        show_map();
        quiz_mode = 1;
        last_key = ' ';
        type_utf8(r.typed);
        EXPECT_EQ(status_of(offer_replay), headless::script_exhausted_status);
        ASSERT_FALSE(headless::waits().empty());
        EXPECT_EQ(headless::waits().back(),
                  r.again ? display::waiting_for::line : display::waiting_for::key);
        EXPECT_EQ(headless::pending_events(), 0u) << "every key typed was read";
    }
}
