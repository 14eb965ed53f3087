// SPDX-License-Identifier: MIT
#include "harness/headless_program.h"

#include <algorithm>
#include <iterator>

#include "display/headless/headless.h"
#include "flow/run_sequence.h"
#include "language/language_in_use.h"
#include "language/languages.h"
#include "map/show_map.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/internal/event_pump.h"
#include "platform/internal/screen.h"
#include "platform/internal/stroked_font.h"
#include "platform/memory.h"
#include "platform/process.h"
#include "quiz/question_generator.h"
#include "shared/run_state.h"

void reset_program(int64_t calendar_s) {
    closegraph();
    graphics_screen = screen_state{};
    forget_small_font();
    reset_run_state();
    use_language(lesson_languages[0]);
    seed_questions(0);
    place_cursor(1, 1);
    test_hook::discard_queued_codes();
    test_hook::heap_limit_allocations(std::nullopt);
    map_header = map_file_header{};
    std::fill(std::begin(strip_buffers), std::end(strip_buffers), nullptr);
    test_hook::use_data_directory("");
    test_hook::watch_drawn_texts({});
    headless::reset(calendar_s);
}

void start_graphics() {
    initgraph(graph_driver, graph_mode, "");
}

int status_of(const std::function<void()>& body) {
    try {
        body();
    } catch (const program_end& end) {
        return end.status;
    } catch (const headless::script_exhausted&) {
        return headless::script_exhausted_status;
    }
    return -1;
}

int run_whole_lesson() {
    record_start_time();
    try {
        return run_lesson();
    } catch (const headless::script_exhausted&) {
        return headless::script_exhausted_status;
    }
}
