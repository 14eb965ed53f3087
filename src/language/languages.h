// SPDX-License-Identifier: MIT
#pragma once
// The languages the program holds, as the build compiled them from po/ (tools/pocompile,
// docs/languages.md): English first, then each catalogue by its code, then the pseudo-language
// qps, which no list shows.

#include <span>
#include <string_view>

#include "language/lesson_texts.h"

extern const lesson_language lesson_languages[];
extern const int lesson_language_count;

// The table, as a span.
std::span<const lesson_language> held_languages();

// The held language of this code, listed or not; nullptr when there is none.
const lesson_language* held_language(std::string_view code);
