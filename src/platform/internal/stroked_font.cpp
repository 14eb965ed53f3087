// SPDX-License-Identifier: MIT
#include "platform/internal/stroked_font.h"

#include <algorithm>
#include <string>

#include "platform/files.h"
#include "platform/internal/stroked_composition.h"

namespace {

constexpr size_t font_file_limit_bytes = 1 << 20;

// Reads the glyph that starts at pos into the end of the pool; lines may break anywhere inside
// its pairs.
std::optional<stroked_glyph> parse_glyph(std::string_view text, size_t& pos,
                                         std::vector<stroked_point>& pool) {
    auto next_char = [&]() -> std::optional<char> {
        while (pos < text.size() && (text[pos] == '\n' || text[pos] == '\r')) {
            ++pos;
        }
        if (pos >= text.size()) {
            return std::nullopt;
        }
        return text[pos++];
    };
    std::string header;
    for (int i = 0; i < 8; ++i) {
        const auto c = next_char();
        if (!c) {
            return std::nullopt;
        }
        header += *c;
    }
    int pair_count = 0;
    for (const char digit : header.substr(5, 3)) {
        if (digit == ' ') {
            continue;
        }
        if (digit < '0' || digit > '9') {
            return std::nullopt;
        }
        pair_count = pair_count * 10 + (digit - '0');
    }
    if (pair_count < 1) {
        return std::nullopt;
    }
    stroked_glyph glyph;
    glyph.first_point = static_cast<uint32_t>(pool.size());
    for (int i = 0; i < pair_count; ++i) {
        const auto x = next_char();
        const auto y = next_char();
        if (!x || !y || *x < ' ' || *x > '~' || *y < ' ' || *y > '~') {
            return std::nullopt;
        }
        const auto dx = static_cast<int8_t>(*x - 'R');
        const auto dy = static_cast<int8_t>(*y - 'R');
        if (i == 0) {
            glyph.left = dx;
            glyph.right = dy;
        } else if (*x == ' ' && *y == 'R') {
            pool.push_back(pen_lift);
        } else {
            pool.push_back({dx, dy});
        }
    }
    glyph.point_count = static_cast<uint32_t>(pool.size()) - glyph.first_point;
    return glyph;
}

std::optional<stroked_font> load_small_font() {
    std::FILE* file = open_data_file("futural.jhf");
    if (!file) {
        return std::nullopt;
    }
    // The buffer is the file's own size: the font file is small, and a buffer at the limit
    // would be paid for in memory at every graphics start.
    const int64_t length_bytes = file_length(file);
    const size_t buffer_bytes =
        length_bytes < 0 ? font_file_limit_bytes
                         : std::min(static_cast<size_t>(length_bytes), font_file_limit_bytes);
    std::string text(buffer_bytes, '\0');
    text.resize(read_bytes(file, text.data(), text.size()));
    close_file(file);
    return parse_jhf(text);
}

} // namespace

const stroked_glyph* stroked_glyph_for(const stroked_font& font, char32_t code_point) {
    if (code_point >= 32 && code_point < 32 + font.glyphs.size()) {
        return &font.glyphs[code_point - 32];
    }
    const auto found = std::lower_bound(
        font.more_glyphs.begin(), font.more_glyphs.end(), code_point,
        [](const coded_stroked_glyph& glyph, char32_t code) { return glyph.code < code; });
    if (found == font.more_glyphs.end() || found->code != code_point) {
        return nullptr;
    }
    return &found->glyph;
}

std::optional<stroked_font> parse_jhf(std::string_view text) {
    stroked_font font;
    // Each point takes at least two characters of the text.
    font.points.reserve(text.size() / 2);
    size_t pos = 0;
    for (stroked_glyph& glyph : font.glyphs) {
        const auto parsed = parse_glyph(text, pos, font.points);
        if (!parsed) {
            return std::nullopt;
        }
        glyph = *parsed;
    }
    add_composed_glyphs(font);
    return font;
}

namespace {

struct small_font_cache {
    bool tried = false;
    std::optional<stroked_font> font;
};

small_font_cache small_font_loaded;

} // namespace

const stroked_font* small_font() {
    if (!small_font_loaded.tried) {
        small_font_loaded.font = load_small_font();
        small_font_loaded.tried = true;
    }
    return small_font_loaded.font ? &*small_font_loaded.font : nullptr;
}

void forget_small_font() {
    small_font_loaded = {};
}
