// SPDX-License-Identifier: MIT
#include "platform/internal/stroked_composition.h"

#include <algorithm>
#include <climits>

#include "platform/internal/accent_strokes.h"

namespace {

struct ink_box {
    int left = INT_MAX, top = INT_MAX, right = INT_MIN;

    bool empty() const { return right == INT_MIN; }

    void take(stroked_point point) {
        left = std::min<int>(left, point.x);
        top = std::min<int>(top, point.y);
        right = std::max<int>(right, point.x);
    }
};

// The points a stroke of the pool, from first on, runs to: up to the next lift or the end.
uint32_t stroke_end(const std::vector<stroked_point>& pool, uint32_t first, uint32_t end) {
    while (first < end && pool[first].x != pen_up) {
        ++first;
    }
    return first;
}

bool stands_above_x_height(const std::vector<stroked_point>& pool, uint32_t first, uint32_t end) {
    return std::all_of(pool.begin() + first, pool.begin() + end,
                       [](stroked_point point) { return point.y < stroked_x_height_top; });
}

// Copies the base glyph's strokes to the end of the pool, without its dot when dotless; the
// pool has room, so the base's points stay where they are.
ink_box append_base(std::vector<stroked_point>& pool, const stroked_glyph& base, base_form form) {
    ink_box ink;
    bool stroke_kept = false;
    const uint32_t end = base.first_point + base.point_count;
    for (uint32_t first = base.first_point; first < end;) {
        const uint32_t last = stroke_end(pool, first, end);
        if (form == base_form::whole || !stands_above_x_height(pool, first, last)) {
            if (stroke_kept) {
                pool.push_back(pen_lift);
            }
            for (uint32_t at = first; at < last; ++at) {
                const stroked_point point = pool[at];
                pool.push_back(point);
                ink.take(point);
            }
            stroke_kept = true;
        }
        first = last + 1;
    }
    return ink;
}

stroked_point mark_origin(const composed_letter& letter, const ink_box& base_ink) {
    const mark_place place = letter.mark->place;
    if (place == mark_place::through) {
        return {letter.mark_dx, letter.mark_dy};
    }
    // Another font file may hold an empty base; its mark then stands over the capitals.
    const int middle = base_ink.empty() ? 0 : (base_ink.left + base_ink.right) / 2;
    const int top = base_ink.empty() ? stroked_cap_top : base_ink.top;
    const int y = place == mark_place::above ? top : stroked_baseline;
    return {static_cast<int8_t>(middle + letter.mark_dx), static_cast<int8_t>(y + letter.mark_dy)};
}

// The letter's glyph at the end of the pool. It is as wide as its base, or wider where the
// mark would otherwise reach its neighbours.
stroked_glyph compose(std::vector<stroked_point>& pool, const stroked_glyph& base,
                      const composed_letter& letter) {
    stroked_glyph glyph{base.left, base.right, static_cast<uint32_t>(pool.size()), 0};
    const ink_box base_ink = append_base(pool, base, letter.form);
    if (letter.mark) {
        const stroked_point origin = mark_origin(letter, base_ink);
        pool.push_back(pen_lift);
        ink_box mark_ink;
        for (const stroked_point point : letter.mark->points) {
            if (point.x == pen_up) {
                pool.push_back(pen_lift);
                continue;
            }
            const stroked_point placed = {static_cast<int8_t>(origin.x + point.x),
                                          static_cast<int8_t>(origin.y + point.y)};
            pool.push_back(placed);
            mark_ink.take(placed);
        }
        glyph.left = static_cast<int8_t>(std::min<int>(glyph.left, mark_ink.left - 1));
        glyph.right = static_cast<int8_t>(std::max<int>(glyph.right, mark_ink.right + 1));
    }
    glyph.point_count = static_cast<uint32_t>(pool.size()) - glyph.first_point;
    return glyph;
}

stroked_glyph draw(std::vector<stroked_point>& pool, const drawn_sign& sign) {
    const auto first = static_cast<uint32_t>(pool.size());
    pool.insert(pool.end(), sign.points.begin(), sign.points.end());
    return {sign.left, sign.right, first, static_cast<uint32_t>(sign.points.size())};
}

size_t points_needed(const stroked_font& font) {
    size_t needed = 0;
    for (const composed_letter& letter : composed_letters) {
        needed += font.glyphs[static_cast<size_t>(letter.base - 32)].point_count;
        needed += letter.mark ? 1 + letter.mark->points.size() : 0;
    }
    for (const drawn_sign& sign : drawn_signs) {
        needed += sign.points.size();
    }
    return needed;
}

} // namespace

void add_composed_glyphs(stroked_font& font) {
    font.points.reserve(font.points.size() + points_needed(font));
    font.more_glyphs.reserve(composed_letters.size() + drawn_signs.size());
    // Both tables ascend, so taking the lower code of the two each time keeps the order.
    auto letter = composed_letters.begin();
    auto sign = drawn_signs.begin();
    while (letter != composed_letters.end() || sign != drawn_signs.end()) {
        if (sign == drawn_signs.end() ||
            (letter != composed_letters.end() && letter->code < sign->code)) {
            const stroked_glyph& base = font.glyphs[static_cast<size_t>(letter->base - 32)];
            font.more_glyphs.push_back({letter->code, compose(font.points, base, *letter)});
            ++letter;
        } else {
            font.more_glyphs.push_back({sign->code, draw(font.points, *sign)});
            ++sign;
        }
    }
}
