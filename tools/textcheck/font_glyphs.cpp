// SPDX-License-Identifier: MIT
#include "font_glyphs.h"

#include "platform/internal/font_coverage.h"

bool place_font_has_glyph(int font, char32_t code_point) {
    if (font == echo_font) {
        return echo_font_has_glyph(code_point);
    }
    return font_has_glyph(font, code_point);
}
