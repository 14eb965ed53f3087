// SPDX-License-Identifier: MIT
// TO BE REPLACED by the fonts' own font_has_glyph (font_glyphs.h).
#include "font_glyphs.h"

bool font_has_glyph(int /*font*/, char32_t code_point) {
    return code_point >= 32 && code_point <= 126;
}
