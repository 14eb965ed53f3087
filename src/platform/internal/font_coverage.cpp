// SPDX-License-Identifier: MIT
#include "platform/internal/font_coverage.h"

#include <algorithm>

#include "platform/graphics.h"
#include "platform/internal/accent_strokes.h"
#include "platform/internal/bitmap_fonts.h"

namespace {

bool small_font_has_glyph(char32_t code_point) {
    if (code_point >= 32 && code_point <= 126) {
        return true;
    }
    return std::ranges::binary_search(composed_letters, code_point, {}, &composed_letter::code) ||
           std::ranges::binary_search(drawn_signs, code_point, {}, &drawn_sign::code);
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
