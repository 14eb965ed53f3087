// SPDX-License-Identifier: MIT
// Answers folded for their comparison in another language than English
// (src/language/answer_folding.h), and lists compared folded (src/language/text_lists.h).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "language/answer_folding.h"
#include "language/text_lists.h"
#include "platform/internal/utf8_encoding.h"

TEST(answer_folding_test, case_and_accents_fold_to_the_bare_small_letters) {
    struct row {
        const char* text;
        const char* folded;
    };
    const std::vector<row> rows = {
        {"Südamerika", "sudamerika"},
        {"SÜDAMERIKA", "sudamerika"},
        {"Amérique du Nord", "amerique du nord"},
        {"Ameryka Północna", "ameryka polnocna"},
        {"Azië", "azie"},
        {"Oceânia", "oceania"},
        {"Antártida", "antartida"},
        // Turkish's two i's, each in both cases, are one letter folded, as in any language.
        {"GÜNEY AMERİKA", "guney amerika"},
        {"KUZEY AMERIKA", "kuzey amerika"},
        {"çıkış", "cikis"},
        {"ÇIKIŞ", "cikis"},
        {"İıIi", "iiii"},
        {"Ğğ Şş", "gg ss"},
        // Letters of two.
        {"Straße", "strasse"},
        {"STRASSE", "strasse"},
        {"Æbeltoft", "aebeltoft"},
        {"Œuvre", "oeuvre"},
        {"Ĳssel", "ijssel"},
        {"Þórshöfn", "thorshofn"},
        // Marks through or beside a letter.
        {"Łódź", "lodz"},
        {"Øresund", "oresund"},
        {"Đakovo", "dakovo"},
        {"Ħamrun", "hamrun"},
        {"Ŀl", "ll"},
        {"ſ", "s"},
        {"Ÿ ÿ Ŷ", "y y y"},
        {"Ő Ű", "o u"},
        // What is no letter stays.
        {"Noord-Amerika", "noord-amerika"},
        {"× ÷ ? 7 ª", "× ÷ ? 7 ª"},
        {"Жж ΑΩ", "Жж ΑΩ"},
        {"", ""},
        {"a\xFF"
         "b\xC3",
         "a\xFF"
         "b\xC3"},
    };
    for (const row& r : rows) {
        EXPECT_EQ(folded_answer(r.text), r.folded) << r.text;
    }
}

// No letter the fonts draw is left out of the table: each of Latin-1's and Latin Extended-A's
// folds to small ASCII letters, and only × and ÷ of them stay as they are.
TEST(answer_folding_test, every_latin_letter_folds_to_small_ascii_letters) {
    for (char32_t code_point = 0xC0; code_point <= 0x17F; ++code_point) {
        char bytes[longest_utf8_bytes];
        const std::string letter(bytes, encode_utf8(code_point, bytes));
        const std::string folded = folded_answer(letter);
        if (code_point == U'×' || code_point == U'÷') {
            EXPECT_EQ(folded, letter);
            continue;
        }
        EXPECT_TRUE(!folded.empty() && folded.size() <= 2) << static_cast<unsigned>(code_point);
        for (const char c : folded) {
            EXPECT_TRUE(c >= 'a' && c <= 'z') << static_cast<unsigned>(code_point) << " " << folded;
        }
    }
}

// Folded, a list holds each of its answers in any case and with or without their accents;
// compared exactly, as English compares, only as the list spells them.
TEST(answer_folding_test, a_list_compared_folded_holds_its_answers_in_any_case_and_accents) {
    struct row {
        const char* list;
        const char* typed;
        bool held_folded;
        bool held_exactly;
    };
    const std::vector<row> rows = {
        {"çık|çıkış|quit", "çık", true, true},
        {"çık|çıkış|quit", "cikis", true, false},
        {"çık|çıkış|quit", "ÇIKIŞ", true, false},
        {"çık|çıkış|quit", "QUIT", true, false},
        {"çık|çıkış|quit", "çı", false, false},
        {"çık|çıkış|quit", "çıkış ", false, false},
        {"Ozeanien", "ozeanien", true, false},
        {"Sudamérica|Suramérica", "suramerica", true, false},
        {"Sudamérica|Suramérica", "Sur América", false, false},
        {"", "", false, false},
        {"", "a", false, false},
        {"a||b", "", false, false},
    };
    for (const row& r : rows) {
        EXPECT_EQ(list_holds(r.list, r.typed, word_comparison::folded), r.held_folded)
            << '"' << r.list << "\" and \"" << r.typed << '"';
        EXPECT_EQ(list_holds(r.list, r.typed, word_comparison::exact), r.held_exactly)
            << '"' << r.list << "\" and \"" << r.typed << "\", exactly";
    }
}
