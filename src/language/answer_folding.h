// SPDX-License-Identifier: MIT
#pragma once
// Folding a typed answer and the table's for their comparison in a language other than English
// (docs/languages.md#answers): the learner is right in capitals too, and without the accents
// that a keyboard may not type.

#include <string>
#include <string_view>

// The UTF-8 text with each letter of ASCII, Latin-1 and Latin Extended-A (the letters the fonts
// draw) as the bare small Latin letter it is written with: a capital as its small letter, its
// accents and other marks left off (Ü, ű and ų as u; ł as l; İ, I, ı and i all as i), and a
// letter of two as both (ß as ss, æ as ae, œ as oe, ĳ as ij, þ as th). Every other character
// and byte stays as it is.
std::string folded_answer(std::string_view text);
