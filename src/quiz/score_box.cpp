// SPDX-License-Identifier: MIT
#include "quiz/score_box.h"

#include <cstdio>

#include "language/language_in_use.h"
#include "platform/graphics.h"
#include "shared/print_at.h"
#include "shared/run_state.h"
#include "shared/text_layout.h"

namespace {

// The box is outlined in colour 8 only so that the fill has a border to stop at; the outline
// is then drawn over in 0, which leaves the whole box, border included, blank.
void blank_box(int left, int top, int right, int bottom, int seed_x, int seed_y) {
    setfillstyle(SOLID_FILL, 0);
    setcolor(8);
    rectangle(left, top, right, bottom);
    floodfill(seed_x, seed_y, 8);
    setcolor(0);
    rectangle(left, top, right, bottom);
}

} // namespace

void show_score() {
    char text[print_capacity];
    std::snprintf(text, sizeof text, lesson_texts_in_use().score, score);
    setcolor(14);
    pen_x = place_line(score_place, text).x;
    pen_y = 25;
    print_at(pen_x, pen_y, "%s", text);
}

void clear_score_box() {
    blank_box(480, 0, 639, 45, 485, 5);
}

void clear_answer_box() {
    const int left = answer_box_left_px();
    blank_box(left, 360, 639, 400, left + 5, 365);
}
