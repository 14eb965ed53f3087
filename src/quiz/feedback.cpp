// SPDX-License-Identifier: MIT
#include "language/language_in_use.h"
#include "platform/graphics.h"
#include "platform/timing.h"
#include "quiz/quiz.h"
#include "quiz/score_box.h"
#include "shared/print_at.h"
#include "shared/run_state.h"
#include "shared/text_layout.h"

namespace {

constexpr uint32_t feedback_pause_ms = 2000;

void draw_correct(int colour) {
    const char* correct = lesson_texts_in_use().correct;
    setcolor(colour);
    pen_x = place_line(correct_place, correct).x;
    pen_y = 400;
    print_at(pen_x, pen_y, "%s", correct);
}

void draw_right_answer(int text_colour, int name_colour) {
    const lesson_texts& texts = lesson_texts_in_use();
    const char* name = texts.answer_names[continent_index];
    const wrong_answer_spots spots = place_wrong_answer(texts.wrong, name);
    setcolor(text_colour);
    pen_x = spots.words_x;
    pen_y = 410;
    print_at(pen_x, pen_y, "%s", texts.wrong);
    setcolor(name_colour);
    pen_x = spots.name_x;
    pen_y = 410;
    print_at(pen_x, pen_y, "%s", name);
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
    draw_correct(10);
    pause_ms(feedback_pause_ms);
    draw_correct(0);
}

void answer_wrong() {
    ++questions_tried;
    update_score_box();
    draw_right_answer(12, 14);
    pause_ms(feedback_pause_ms);
    draw_right_answer(0, 0);
}
