// SPDX-License-Identifier: MIT
#include "flow/run_sequence.h"

#include <cstdio>
#include <new>

#include "continents/tour.h"
#include "flow/title.h"
#include "language/language_in_use.h"
#include "map/show_map.h"
#include "platform/graphics.h"
#include "platform/process.h"
#include "platform/timing.h"
#include "quiz/quiz.h"
#include "quiz/results.h"
#include "shared/print_at.h"
#include "shared/prompts.h"
#include "shared/run_state.h"
#include "shared/text_layout.h"

void record_start_time() {
    start_seed = static_cast<int16_t>(calendar_time_s() & 0xFFFF);
}

namespace {

void show_intro_line() {
    setcolor(15);
    const char* intro_line = lesson_texts_in_use().intro_line;
    pen_x = place_line(intro_line_place, intro_line).x;
    pen_y = intro_line_y();
    print_at(pen_x, pen_y, "%s", intro_line);
}

// The label row drawn again in colour 0, in quiz mode, erases it and the intro line.
void erase_label_row() {
    quiz_mode = 1;
    setcolor(0);
    show_labels();
}

} // namespace

void run_sequence() {
    initgraph(graph_driver, graph_mode, "");
    show_title();
    clearviewport();
    show_map();
    show_intro_line();
    pause_ms(2000);
    // The first label row comes one label a second: quiz_mode is still 0 from the start.
    show_labels();
    quiz_mode = 0;
    guided_tour();
    prompt_continue();
    show_name_list();
    erase_label_row();
    run_quiz();
    prompt_continue();
    show_results();
    offer_replay();
    clearviewport();
    closegraph();
}

int run_lesson() {
    try {
        run_sequence();
    } catch (const program_end& end) {
        return end.status;
    } catch (const std::bad_alloc&) {
        closegraph();
        const char* words = lesson_texts_in_use().out_of_memory;
        std::fprintf(stderr, "%s\n", words);
        show_ending_message(words);
        return out_of_memory_status;
    }
    return 0;
}
