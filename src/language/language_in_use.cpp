// SPDX-License-Identifier: MIT
#include "language/language_in_use.h"

#include "language/languages.h"

namespace {

// English, the tables' first language.
const lesson_language* language_in_use = &lesson_languages[0];

} // namespace

const lesson_language& lesson_language_in_use() {
    return *language_in_use;
}

const lesson_texts& lesson_texts_in_use() {
    return *language_in_use->texts;
}

bool english_in_use() {
    return language_in_use == &lesson_languages[0];
}

void use_language(const lesson_language& language) {
    language_in_use = &language;
}
