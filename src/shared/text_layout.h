// SPDX-License-Identifier: MIT
#pragma once
// Where the lesson's lines of text stand (docs/languages.md#the-layout). English keeps the
// places its screens were drawn with. Another language's lines stand by their widths as
// textwidth measures them: each centred on the screen, or at its own x with the room up to
// what stands after it; a line too wide for its room at its size is drawn at the largest
// smaller size that fits, but never with capitals lower than the 8×8 font's. The label row and
// the name column are continents/label_layout.h's.

#include <cstdint>
#include <span>

// A line of text at a place of its own on one of the lesson's screens; its y is the drawer's.
struct line_place {
    const char* name; // "the title screen's line", as the build's checker of the texts names it
    int font;
    int size;
    int16_t english_x;
    // Another language's room: from left_px to right_px, the line at left_px or centred there.
    int16_t left_px, right_px;
    bool centred;
};

// The title's red copy, its shadow, stands this far right of the yellow one (flow/title.cpp).
inline constexpr int title_shadow_px = 3;

extern const line_place title_place;
extern const line_place appear_line_place;
extern const line_place continue_prompt_place;
extern const line_place show_next_prompt_place;
extern const line_place intro_line_place;
extern const line_place correct_place;
extern const line_place wrong_answer_place; // the words, then the right name after a space
extern const line_place score_place;
extern const line_place results_place;
extern const line_place replay_question_place;

// Whether the language in use stands by measure: every language but English.
bool laid_out_by_measure();

// Where a line stands and the size it is drawn at.
struct line_spot {
    int16_t x;
    int size;
};

// The y of the intro line under the map: in English 320, where the map's land ends; in another
// language a little lower, so that the marks over its capitals, up to 5 px at size 7
// (docs/graphics.md), stay clear of the land.
int16_t intro_line_y();

// Selects the style of lines drawn at the place, its font at the size that fits the widest of
// them, and returns where they stand, one x for all, as a block.
line_spot place_lines(const line_place& place, std::span<const char* const> lines);
line_spot place_line(const line_place& place, const char* text);

// The room of a line at the place in a language other than English.
int line_room_px(const line_place& place);

struct wrong_answer_spots {
    int16_t words_x, name_x;
};

// Selects the style of the wrong answer's line, its words followed by the right name, and
// returns where the two stand: in English at x 0 and 335.
wrong_answer_spots place_wrong_answer(const char* words, const char* name);

// The console's text column at which the answer is typed, on the question's line: in English
// column 36, in another language the first cell a gap after the question's measured end.
int answer_column();

// Where the answer box, which clearing blanks, begins: in English at x 250, in another language
// one cell before the answer.
int answer_box_left_px();
