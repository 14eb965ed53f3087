// SPDX-License-Identifier: MIT
#include "language/languages.h"

const lesson_language* held_language(std::string_view code) {
    for (int i = 0; i < lesson_language_count; ++i) {
        if (lesson_languages[i].code == code) {
            return &lesson_languages[i];
        }
    }
    return nullptr;
}
