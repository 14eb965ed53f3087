// SPDX-License-Identifier: MIT
#include "platform/internal/font_coverage.h"

#include <algorithm>
#include <span>

#include "platform/graphics.h"
#include "platform/internal/accent_strokes.h"
#include "platform/internal/bitmap_fonts.h"

namespace {

// Whether a table that ascends by code holds the code point.
template <typename entry> bool table_holds(std::span<const entry> table, char32_t code_point) {
    const auto found =
        std::lower_bound(table.begin(), table.end(), code_point,
                         [](const entry& each, char32_t code) { return each.code < code; });
    // The search stops at the first code not below the one sought: in a table of 65 and 70, 67
    // stops at 70, which the comparison turns down. The end test comes first, since end can't be
    // read.
    return found != table.end() && found->code == code_point;
}

bool small_font_has_glyph(char32_t code_point) {
    // The Hershey font has these codes, the space included, so the tables are searched only for
    // the rest.
    if (code_point >= 32 && code_point <= 126) {
        return true;
    }
    return table_holds(composed_letters, code_point) || table_holds(drawn_signs, code_point);
}

} // namespace

bool font_has_glyph(int font, char32_t code_point) {
    if (font == DEFAULT_FONT) {
        return bitmap_glyph(font8x8, code_point) != nullptr;
    }
    if (font == SMALL_FONT) {
        return small_font_has_glyph(code_point);
    }
    return false;
}

bool echo_font_has_glyph(char32_t code_point) {
    return echo_glyph(code_point) != nullptr;
}
