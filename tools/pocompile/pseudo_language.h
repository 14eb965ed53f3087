// SPDX-License-Identifier: MIT
#pragma once
// The pseudo-language qps, made from English to show on the screen what a translation can do to
// it: every text drawn has accented letters (of Latin-1 and Latin Extended-A, which the fonts
// draw), grows by about two fifths, and stands in brackets, so that a text cut short, a letter
// left out or one run into its neighbour shows. Its %d stay as they are. What the learner types
// (the quit words and the yes and no letters) stays English, and the English names are its other
// answers, so that a lesson in qps can be played on any keyboard.

#include <string>
#include <string_view>

#include "compiled_language.h"

inline constexpr const char* pseudo_language_code = "qps";

std::string pseudo_text(std::string_view english);

compiled_language pseudo_language(const compiled_language& english);
