// SPDX-License-Identifier: MIT
#include "shared/run_state.h"

#include <cstring>

void reset_run_state() {
    start_seed = 0;
    graph_driver = 0;
    graph_mode = 0;
    quiz_mode = 0;
    pen_x = 0;
    pen_y = 0;
    last_key = 0;
    continent_index = 0;
    outline_colour = 0;
    fill_colour = 0;
    label_colour = 0;
    score = 0;
    questions_tried = 0;
    question_number = 0;
    std::memset(answer_buffer, 0, sizeof answer_buffer);
    std::memset(answer_utf8, 0, sizeof answer_utf8);
}
