// SPDX-License-Identifier: MIT
#include "quiz/results.h"
#include "platform/graphics.h"
#include "shared/print_at.h"
#include "shared/prompts.h"
#include "shared/run_state.h"

void show_results() {
    clearviewport();
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 2);
    setcolor(14);
    pen_x = 100;
    pen_y = 100;
    print_at(pen_x, pen_y,
             score == 1 ? "YOU GOT %d QUESTION CORRECT." : "YOU GOT %d QUESTIONS CORRECT.", score);
    pen_x = 100;
    pen_y = 140;
    print_at(pen_x, pen_y,
             questions_tried == 1 ? "YOU TRIED %d QUESTION." : "YOU TRIED %d QUESTIONS.",
             questions_tried);
    // No answer tried, no percentage: the division is never by zero.
    if (questions_tried > 0) {
        const auto percent = static_cast<int16_t>(score * 100 / questions_tried);
        pen_x = 100;
        pen_y = 180;
        print_at(pen_x, pen_y, "YOUR PERCENT SCORE IS %d", percent);
    }
    prompt_continue();
}
