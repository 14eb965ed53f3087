// SPDX-License-Identifier: MIT
#include "quiz/results.h"
#include "language/language_in_use.h"
#include "platform/graphics.h"
#include "shared/print_at.h"
#include "shared/prompts.h"
#include "shared/run_state.h"

void show_results() {
    const lesson_texts& texts = lesson_texts_in_use();
    clearviewport();
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 2);
    setcolor(14);
    pen_x = 100;
    pen_y = 100;
    print_at(pen_x, pen_y, text_for_count(texts.got_correct, score), score);
    pen_x = 100;
    pen_y = 140;
    print_at(pen_x, pen_y, text_for_count(texts.tried, questions_tried), questions_tried);
    // No answer tried, no percentage: the division is never by zero.
    if (questions_tried > 0) {
        const auto percent = static_cast<int16_t>(score * 100 / questions_tried);
        pen_x = 100;
        pen_y = 180;
        print_at(pen_x, pen_y, texts.percent, percent);
    }
    prompt_continue();
}
