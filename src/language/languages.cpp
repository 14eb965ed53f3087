// SPDX-License-Identifier: MIT
#include "language/languages.h"

std::span<const lesson_language> held_languages() {
    return {lesson_languages, static_cast<size_t>(lesson_language_count)};
}

const lesson_language* held_language(std::string_view code) {
    for (const lesson_language& language : held_languages()) {
        if (language.code == code) {
            return &language;
        }
    }
    return nullptr;
}
