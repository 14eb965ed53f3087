// SPDX-License-Identifier: MIT
#pragma once
// The glyphs of the stroked font, in font units: the Hershey font's and the program's own.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

struct stroked_point {
    int8_t x, y;
};

inline constexpr int8_t pen_up = INT8_MIN;
inline constexpr stroked_point pen_lift = {pen_up, pen_up};

struct stroked_glyph {
    int8_t left = 0, right = 0;
    // Its strokes, in order: point_count points of the font's pool from first_point on;
    // pen_lift separates them.
    uint32_t first_point = 0, point_count = 0;
};

struct coded_stroked_glyph {
    char32_t code;
    stroked_glyph glyph;
};

struct stroked_font {
    // Every glyph's points, one glyph after another.
    std::vector<stroked_point> points;
    // Codes 32–126, from the file.
    std::array<stroked_glyph, 95> glyphs;
    // The letters and signs beyond them, in ascending order of their codes.
    std::vector<coded_stroked_glyph> more_glyphs;
};

inline std::span<const stroked_point> points_of(const stroked_font& font,
                                                const stroked_glyph& glyph) {
    return std::span(font.points).subspan(glyph.first_point, glyph.point_count);
}

// Font units: the capital letters stand from y = -12 to the baseline at 9; the small letters'
// x-height starts at -5.
inline constexpr int stroked_cap_top = -12;
inline constexpr int stroked_cap_height = 21;
inline constexpr int stroked_baseline = stroked_cap_top + stroked_cap_height;
inline constexpr int stroked_x_height_top = -5;
