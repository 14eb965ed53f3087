// SPDX-License-Identifier: MIT
#pragma once
// Which characters each font of a text's place has a glyph for, the echo of the typed line
// among them.

#include "platform/graphics.h"

// The console's echo of the line the learner types (8×16 cells), which has no number among
// graphics.h's fonts.
inline constexpr int echo_font = -1;

// Whether the font (DEFAULT_FONT, SMALL_FONT or echo_font) draws the code point.
bool place_font_has_glyph(int font, char32_t code_point);
