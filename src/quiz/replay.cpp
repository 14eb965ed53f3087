// SPDX-License-Identifier: MIT
#include "continents/tour.h"
#include "language/language_in_use.h"
#include "language/text_lists.h"
#include "map/show_map.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "quiz/quiz.h"
#include "quiz/results.h"
#include "shared/print_at.h"
#include "shared/prompts.h"
#include "shared/run_state.h"
#include "shared/text_layout.h"

namespace {

bool is_yes(int key) {
    return letters_hold(lesson_texts_in_use().yes_letters, key);
}

bool is_replay_answer(int key) {
    return is_yes(key) || letters_hold(lesson_texts_in_use().no_letters, key);
}

// A fresh graphics start in the driver and mode of the first: blank screen, default palette.
void restart_graphics() {
    clearviewport();
    closegraph();
    initgraph(graph_driver, graph_mode, "");
}

void ask_for_replay() {
    const char* question = lesson_texts_in_use().replay_question;
    setcolor(15);
    pen_x = place_line(replay_question_place, question).x;
    pen_y = 360;
    print_at(pen_x, pen_y, "%s", question);
    // The key that dismissed the results screen may already be the answer.
    while (!is_replay_answer(last_key)) {
        last_key = static_cast<int16_t>(read_key());
    }
}

// The same ten continents again, counted afresh, with no tour before them.
void run_second_quiz() {
    clearviewport();
    show_map();
    show_name_list();
    score = 0;
    questions_tried = 0;
    quiz_mode = 1;
    run_quiz();
}

} // namespace

void offer_replay() {
    restart_graphics();
    ask_for_replay();
    if (is_yes(last_key)) {
        run_second_quiz();
    }
    prompt_continue();
    show_results();
}
