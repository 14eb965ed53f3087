// SPDX-License-Identifier: MIT
#pragma once
// SMALL_FONT's letters and signs beyond the Hershey font's codes 32–126, in strokes of the
// program's own, in font units (stroked_font.h): letters composed of a Hershey glyph and a
// mark, and signs drawn whole.

#include <cstdint>
#include <span>

#include "platform/internal/stroked_glyphs.h"

// What a mark's points are measured from: above, the middle of the top of the base letter's
// ink; below, the middle of its ink on the baseline; through, the base glyph's own origin.
enum class mark_place : uint8_t { above, below, through };

struct accent_mark {
    mark_place place;
    std::span<const stroked_point> points;
};

// A dotless base is its Hershey glyph without the strokes that stand wholly above the
// x-height: i and j without their dots.
enum class base_form : uint8_t { whole, dotless };

struct composed_letter {
    char32_t code;
    char base;
    base_form form;
    // nullptr for a character drawn as its base is (ı, the no-break space).
    const accent_mark* mark;
    // How far the mark stands from where its place puts it.
    int8_t mark_dx, mark_dy;
};

struct drawn_sign {
    char32_t code;
    int8_t left, right;
    std::span<const stroked_point> points;
};

// Each in ascending order of the codes, and no code in both.
extern const std::span<const composed_letter> composed_letters;
extern const std::span<const drawn_sign> drawn_signs;
