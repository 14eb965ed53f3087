// SPDX-License-Identifier: MIT
#include "language/language_in_use.h"
#include "platform/graphics.h"
#include "platform/timing.h"
#include "quiz/quiz.h"
#include "quiz/score_box.h"
#include "shared/print_at.h"
#include "shared/run_state.h"

namespace {

constexpr uint32_t feedback_pause_ms = 2000;

void draw_correct(int colour) {
    setcolor(colour);
    pen_x = 200;
    pen_y = 400;
    print_at(pen_x, pen_y, "%s", lesson_texts_in_use().correct);
}

void draw_right_answer(int text_colour, int name_colour) {
    const lesson_texts& texts = lesson_texts_in_use();
    setcolor(text_colour);
    pen_x = 0;
    pen_y = 410;
    print_at(pen_x, pen_y, "%s", texts.wrong);
    setcolor(name_colour);
    pen_x = 335;
    pen_y = 410;
    print_at(pen_x, pen_y, "%s", texts.answer_names[continent_index]);
}

// The box shows the score that counts this answer while the feedback stands.
void update_score_box() {
    clear_score_box();
    show_score();
}

} // namespace

void answer_correct() {
    ++score;
    ++questions_tried;
    update_score_box();
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 4);
    draw_correct(10);
    pause_ms(feedback_pause_ms);
    draw_correct(0);
}

void answer_wrong() {
    ++questions_tried;
    update_score_box();
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 2);
    draw_right_answer(12, 14);
    pause_ms(feedback_pause_ms);
    draw_right_answer(0, 0);
}
