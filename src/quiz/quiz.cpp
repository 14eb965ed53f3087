// SPDX-License-Identifier: MIT
#include "quiz/quiz.h"

#include <cstring>

#include "continents/continent_table.h"
#include "continents/highlight.h"
#include "language/language_in_use.h"
#include "language/text_lists.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/process.h"
#include "quiz/question_generator.h"
#include "quiz/results.h"
#include "quiz/score_box.h"
#include "shared/print_at.h"
#include "shared/run_state.h"
#include "shared/text_layout.h"

namespace {

constexpr int question_count = 10;

void draw_question_prompt(int colour) {
    settextstyle(SMALL_FONT, HORIZ_DIR, 7);
    setcolor(colour);
    pen_x = 50;
    pen_y = 360;
    print_at(pen_x, pen_y, "%s", lesson_texts_in_use().question);
}

void show_quit_hint() {
    settextstyle(SMALL_FONT, HORIZ_DIR, 7);
    setcolor(11);
    pen_x = 175;
    pen_y = 30;
    print_at(pen_x, pen_y, "%s", lesson_texts_in_use().quit_hint);
}

// The line is read at the text cell that lies inside the answer box, so clearing the box
// removes its echo.
void read_answer() {
    place_cursor(answer_column(), 24);
    read_line(answer_buffer, sizeof answer_buffer);
}

// The continent's name as the column spells it, or one of its other names.
bool is_right_answer(const lesson_texts& texts) {
    return std::strcmp(answer_buffer, texts.answer_names[continent_index]) == 0 ||
           list_holds(texts.other_answers[continent_index], answer_buffer);
}

} // namespace

void run_quiz() {
    seed_questions(static_cast<uint16_t>(start_seed));
    for (question_number = 0; question_number < question_count; ++question_number) {
        continent_index = static_cast<int16_t>(draw_question_number() % continent_count);
        highlight_on(continent_index);
        ask_question();
        highlight_off(continent_index);
    }
}

void ask_question() {
    clear_score_box();
    show_score();
    show_quit_hint();
    draw_question_prompt(15);
    read_answer();
    const lesson_texts& texts = lesson_texts_in_use();
    last_key = is_right_answer(texts) ? 0 : 1;
    if (list_holds(texts.quit_words, answer_buffer)) {
        show_results();
        clearviewport();
        closegraph();
        end_program(1);
    }
    if (last_key == 0)
        answer_correct();
    else
        answer_wrong();
    draw_question_prompt(0);
    clear_answer_box();
}
