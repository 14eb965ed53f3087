// SPDX-License-Identifier: MIT
#pragma once
// Which characters each font of the lesson has a glyph for.
//
// TO BE REPLACED: this is the checker's own stand-in, which knows only that every font has
// ASCII's printable characters, 32 to 126. When the fonts' own way of asking lands (the
// accented glyphs of src/platform/text.cpp and data/fonts), this file and font_glyphs.cpp go,
// and the checker calls that instead.

#include "platform/graphics.h"

// The console's echo of the line the learner types (8×16 cells), which has no number among
// graphics.h's fonts.
inline constexpr int echo_font = -1;

// Whether the font (DEFAULT_FONT, SMALL_FONT or echo_font) draws the code point.
bool font_has_glyph(int font, char32_t code_point);
