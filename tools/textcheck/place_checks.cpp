// SPDX-License-Identifier: MIT
#include "place_checks.h"

#include <cstdio>
#include <string_view>

#include "font_glyphs.h"
#include "platform/graphics.h"

namespace {

// The code points of a text that the compiler of the texts has found to be UTF-8.
std::u32string code_points(std::string_view text) {
    std::u32string points;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        const int continuation = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
        char32_t code = lead & (0x7F >> (continuation == 0 ? 0 : continuation + 1));
        for (int k = 0; k < continuation && i < text.size(); ++k) {
            code = code << 6 | (static_cast<unsigned char>(text[i++]) & 0x3F);
        }
        points.push_back(code);
    }
    return points;
}

std::string font_name(const text_place& place) {
    if (place.font == echo_font) {
        return "the echo font";
    }
    return place.font == SMALL_FONT ? "SMALL_FONT" : "DEFAULT_FONT";
}

std::string font_and_size(const text_place& place) {
    if (place.font == echo_font) {
        return font_name(place);
    }
    return font_name(place) + " size " + std::to_string(place.size);
}

std::string utf8(char32_t code) {
    std::string text;
    if (code < 0x80) {
        text += static_cast<char>(code);
    } else if (code < 0x800) {
        text += static_cast<char>(0xC0 | code >> 6);
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        text += static_cast<char>(0xE0 | code >> 12);
        text += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | code >> 18);
        text += static_cast<char>(0x80 | (code >> 12 & 0x3F));
        text += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    }
    return text;
}

std::string code_name(char32_t code) {
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(code));
    return name;
}

void check_glyphs(const placed_text& placed, const std::u32string& points, const std::string& where,
                  std::vector<std::string>& refusals) {
    std::u32string missing;
    for (const char32_t code : points) {
        if (!place_font_has_glyph(placed.place.font, code) &&
            missing.find(code) == std::u32string::npos) {
            missing += code;
            refusals.push_back(where + ": \"" + utf8(code) + "\" (" + code_name(code) +
                               ") has no glyph in " + font_name(placed.place) + ", which draws " +
                               placed.place.name);
        }
    }
}

// The width as drawn: the lesson's own measure, or for the echo 8 px a character.
int width_px(const placed_text& placed, const std::u32string& points) {
    if (placed.place.font == echo_font) {
        return 8 * static_cast<int>(points.size());
    }
    settextstyle(placed.place.font, HORIZ_DIR, placed.place.size);
    return textwidth(placed.text.c_str());
}

} // namespace

void check_placed_text(const placed_text& placed, const std::string& where,
                       std::vector<std::string>& refusals) {
    const std::u32string points = code_points(placed.text);
    check_glyphs(placed, points, where, refusals);
    const int width = width_px(placed, points);
    if (width > placed.place.room_px) {
        refusals.push_back(where + ": \"" + placed.text + "\" is " + std::to_string(width) +
                           " px wide in " + font_and_size(placed.place) + ", and " +
                           placed.place.name + " has room for " +
                           std::to_string(placed.place.room_px) + " px");
    }
}
