// SPDX-License-Identifier: MIT
#include "shared/text_layout.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "language/language_in_use.h"
#include "platform/graphics.h"
#include "shared/print_at.h"

namespace {

// The lowest capitals a line may shrink to: the 8×8 font's at size 1.
constexpr int smallest_capital_px = 8;

// The question stands at x 50 in SMALL_FONT at size 7 (quiz.cpp), the typed answer after it in
// the console's cells of 8 px.
constexpr int question_x_px = 50;
constexpr int question_size = 7;
constexpr int cell_width_px = 8;
constexpr int english_answer_column = 36;
constexpr int answer_gap_px = 24;
constexpr int english_answer_box_left_px = 250;
constexpr int16_t english_right_name_x = 335;
constexpr int16_t english_intro_line_y = 320;
constexpr int marks_above_capitals_px = 5;

int widest_px(std::span<const char* const> lines) {
    int widest = 0;
    for (const char* line : lines) {
        widest = std::max(widest, textwidth(line));
    }
    return widest;
}

// The largest size from the place's own down at which the widest line fits, short of capitals
// below smallest_capital_px; selected.
int select_fitting_size(const line_place& place, std::span<const char* const> lines) {
    int size = place.size;
    settextstyle(place.font, HORIZ_DIR, size);
    while (size > 1 && widest_px(lines) > line_room_px(place)) {
        settextstyle(place.font, HORIZ_DIR, size - 1);
        if (textheight("H") < smallest_capital_px) {
            settextstyle(place.font, HORIZ_DIR, size);
            break;
        }
        --size;
    }
    return size;
}

// A line centred between x 0 and right_px in a language other than English.
constexpr line_place centred(const char* name, int font, int size, int16_t english_x,
                             int16_t right_px = screen_width_px) {
    return {name, font, size, english_x, 0, right_px, true};
}

// A line that keeps English's x, with the room to the screen's edge.
constexpr line_place at_english_x(const char* name, int font, int size, int16_t english_x) {
    return {name, font, size, english_x, english_x, screen_width_px, false};
}

} // namespace

const line_place title_place =
    centred("the title", DEFAULT_FONT, 6, 100, screen_width_px - title_shadow_px);
const line_place appear_line_place = centred("the title screen's line", SMALL_FONT, 7, 50);
const line_place continue_prompt_place = centred("the continue prompt", SMALL_FONT, 7, 75);
const line_place show_next_prompt_place = centred("the tour's prompt", SMALL_FONT, 7, 70);
const line_place intro_line_place = at_english_x("the intro line", SMALL_FONT, 7, 0);
const line_place correct_place =
    at_english_x("the word after a right answer", DEFAULT_FONT, 4, 200);
const line_place wrong_answer_place = at_english_x("the wrong answer's line", DEFAULT_FONT, 2, 0);
// Inside the score box, which reaches from x 480 to the screen's edge (score_box.cpp).
const line_place score_place = at_english_x("the score box", SMALL_FONT, 7, 490);
const line_place results_place = centred("the results screen", DEFAULT_FONT, 2, 100);
const line_place replay_question_place = centred("the replay question", SMALL_FONT, 7, 50);

bool laid_out_by_measure() {
    return std::string_view(lesson_language_in_use().code) != "en";
}

int16_t intro_line_y() {
    if (!laid_out_by_measure()) {
        return english_intro_line_y;
    }
    return english_intro_line_y + marks_above_capitals_px;
}

line_spot place_lines(const line_place& place, std::span<const char* const> lines) {
    if (!laid_out_by_measure()) {
        settextstyle(place.font, HORIZ_DIR, place.size);
        return {place.english_x, place.size};
    }
    const int size = select_fitting_size(place, lines);
    const int spare_px = line_room_px(place) - widest_px(lines);
    const int x = place.left_px + (place.centred ? std::max(0, spare_px / 2) : 0);
    return {static_cast<int16_t>(x), size};
}

line_spot place_line(const line_place& place, const char* text) {
    return place_lines(place, std::span(&text, 1));
}

int line_room_px(const line_place& place) {
    return place.right_px - place.left_px;
}

wrong_answer_spots place_wrong_answer(const char* words, const char* name) {
    char line[print_capacity];
    std::snprintf(line, sizeof line, "%s %s", words, name);
    const line_spot spot = place_line(wrong_answer_place, line);
    if (!laid_out_by_measure()) {
        return {spot.x, english_right_name_x};
    }
    return {spot.x, static_cast<int16_t>(spot.x + textwidth(words) + textwidth(" "))};
}

int answer_column() {
    if (!laid_out_by_measure()) {
        return english_answer_column;
    }
    settextstyle(SMALL_FONT, HORIZ_DIR, question_size);
    const int answer_x = question_x_px + textwidth(lesson_texts_in_use().question) + answer_gap_px;
    return (answer_x + cell_width_px - 1) / cell_width_px + 1;
}

int answer_box_left_px() {
    if (!laid_out_by_measure()) {
        return english_answer_box_left_px;
    }
    return (answer_column() - 2) * cell_width_px;
}
