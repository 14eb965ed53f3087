// SPDX-License-Identifier: MIT
#include "platform/internal/bitmap_fonts.h"

#include <algorithm>

const uint8_t* bitmap_glyph(const bitmap_font& font, char32_t code_point) {
    const char32_t* end = font.codes + font.glyph_count;
    // The codes must ascend for this search, and a code's index here is also its glyph's index in
    // rows.
    const char32_t* found = std::lower_bound(font.codes, end, code_point);
    if (found == end || *found != code_point) {
        return nullptr;
    }
    return font.rows + (found - font.codes) * font.rows_per_glyph;
}
