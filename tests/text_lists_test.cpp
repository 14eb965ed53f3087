// SPDX-License-Identifier: MIT
// The lists in a language's texts: answers separated by '|', and the letters of a one-key
// answer (src/language/text_lists.h).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "language/text_lists.h"

TEST(text_lists_test, a_list_holds_each_of_its_answers_exactly) {
    struct row {
        const char* list;
        std::string word;
        bool held;
    };
    const std::vector<row> rows = {
        {"quit", "quit", true},
        {"quit", "Quit", false},
        {"quit", "qui", false},
        {"quit", "quit ", false},
        {"quitter|quit", "quit", true},
        {"quitter|quit", "quitter", true},
        {"quitter|quit", "quitt", false},
        {"Eurasia|Asie", "Asie", true},
        {"", "", false},
        {"", "Asia", false},
        {"a||b", "", false},
        {"Amérique du Nord", "Amérique du Nord", true},
    };
    for (const row& r : rows) {
        EXPECT_EQ(list_holds(r.list, r.word, word_comparison::exact), r.held)
            << '"' << r.list << "\" and \"" << r.word << '"';
    }
}

TEST(text_lists_test, letters_are_utf8_and_keys_their_latin1_codes) {
    struct row {
        const char* letters;
        int key;
        bool held;
    };
    const std::vector<row> rows = {
        {"Yy", 'Y', true},
        {"Yy", 'y', true},
        {"Yy", 'n', false},
        {"Yy", 0, false},
        {"Jj", 'J', true},
        {"\xC3\x89\xC3\xA9", 0xC9, true},
        {"\xC3\x89\xC3\xA9", 0xE9, true},
        {"\xC3\x89\xC3\xA9", 'E', false},
        {"\xC3\x89\xC3\xA9", 0xC3, false},
        {"\xC9", 0xC9, false},
        {"\xC5\x81", 0x41, false},
    };
    for (const row& r : rows) {
        EXPECT_EQ(letters_hold(r.letters, r.key), r.held) << '"' << r.letters << "\" and " << r.key;
    }
}
