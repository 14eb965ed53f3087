// SPDX-License-Identifier: MIT
#include "language/text_lists.h"

#include "language/answer_folding.h"
#include "language/utf8_reading.h"

bool words_match(std::string_view typed, std::string_view word, word_comparison comparison) {
    if (typed.empty()) {
        return false;
    }
    if (comparison == word_comparison::exact) {
        return typed == word;
    }
    return folded_answer(typed) == folded_answer(word);
}

bool list_holds(const char* list, std::string_view typed, word_comparison comparison) {
    std::string_view rest = list;
    for (;;) {
        const size_t end = rest.find('|');
        if (words_match(typed, rest.substr(0, end), comparison)) {
            return true;
        }
        if (end == std::string_view::npos) {
            return false;
        }
        rest.remove_prefix(end + 1);
    }
}

bool letters_hold(const char* letters, int key) {
    for (const char* at = letters; *at;) {
        if (next_code_point(at) == static_cast<char32_t>(key)) {
            return true;
        }
    }
    return false;
}
