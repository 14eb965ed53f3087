// SPDX-License-Identifier: MIT
#include "quiz/quiz.h"

#include <string_view>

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

// English takes the line as the PC lesson did, in key codes, and compares it exactly; any other
// language keeps the letters typed, in UTF-8, and compares them with case and accents folded
// (docs/languages.md#answers). The line is read at the text cell that lies inside the answer
// box, so clearing the box removes its echo.
std::string_view read_answer() {
    place_cursor(answer_column(), 24);
    if (english_in_use()) {
        read_line(answer_buffer, sizeof answer_buffer);
        return answer_buffer;
    }
    read_utf8_line(answer_utf8, sizeof answer_utf8);
    return answer_utf8;
}

word_comparison answer_comparison() {
    return english_in_use() ? word_comparison::exact : word_comparison::folded;
}

// The continent's name as the column spells it, or one of its other names.
bool is_right_answer(const lesson_texts& texts, std::string_view typed) {
    const word_comparison comparison = answer_comparison();
    return words_match(typed, texts.answer_names[continent_index], comparison) ||
           list_holds(texts.other_answers[continent_index], typed, comparison);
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
    const std::string_view typed = read_answer();
    const lesson_texts& texts = lesson_texts_in_use();
    last_key = is_right_answer(texts, typed) ? 0 : 1;
    if (list_holds(texts.quit_words, typed, answer_comparison())) {
        show_results();
        clearviewport();
        closegraph();
        end_program(1);
    }
    if (last_key == 0) {
        answer_correct();
    } else {
        answer_wrong();
    }
    draw_question_prompt(0);
    clear_answer_box();
}
