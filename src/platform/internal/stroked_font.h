// SPDX-License-Identifier: MIT
#pragma once
// The stroked font behind SMALL_FONT, read from a Hershey font file in the .jhf text form:
// per glyph a 5-character number, a 3-character count of coordinate pairs, then the pairs as
// letters offset from 'R'. The first pair holds the glyph's left and right edge; " R" lifts
// the pen. A glyph may run over several lines. The file holds codes 32–126 in order; the
// letters and signs beyond them are the program's own (accent_strokes.h).

#include <optional>
#include <string_view>

#include "platform/internal/stroked_glyphs.h"

// The font's glyph for the code point, or nullptr when it has none.
const stroked_glyph* stroked_glyph_for(const stroked_font& font, char32_t code_point);

// The font in a .jhf text, with the letters and signs the program composes and draws beside
// its glyphs, or nothing when the text is not a whole, valid font.
std::optional<stroked_font> parse_jhf(std::string_view text);

// The SMALL_FONT glyphs, read from futural.jhf on first use after a graphics start; nullptr
// when that failed.
const stroked_font* small_font();

// Drops the loaded font, as leaving graphics does; the next use reads the file again.
void forget_small_font();
