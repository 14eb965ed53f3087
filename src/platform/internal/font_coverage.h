// SPDX-License-Identifier: MIT
#pragma once
// Which characters the fonts draw. The build's own tools that check the lesson's texts compile
// this with the files it needs and nothing else of the program (CMakeLists.txt's
// font_coverage_sources).

// Whether outtextxy draws a glyph for the code point in the font: DEFAULT_FONT or SMALL_FONT
// (graphics.h), SMALL_FONT as it is when its file is read; another font number has none. The
// space has a glyph, one that draws nothing.
bool font_has_glyph(int font, char32_t code_point);

// Whether the console's echo of a typed line draws it.
bool echo_font_has_glyph(char32_t code_point);
