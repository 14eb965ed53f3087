// SPDX-License-Identifier: MIT
#pragma once
// The language of the whole program: one choice, made by main before the lesson starts from
// the command line or the locale, and English until then.

#include "language/lesson_texts.h"

const lesson_language& lesson_language_in_use();

// The texts of the language in use, which every screen of the lesson shows.
const lesson_texts& lesson_texts_in_use();

// Whether the language in use is English, the tables' first: its answers are typed and
// compared as the PC lesson took them (docs/languages.md#answers).
bool english_in_use();

// Chooses one of the held languages (language/languages.h) for the program.
void use_language(const lesson_language& language);
