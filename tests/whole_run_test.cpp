// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "continents/continent_table.h"
#include "lesson_harness.h"
#include "platform/internal/screen.h"
#include "platform/memory.h"

namespace {

// The keys of a learner who goes through the title, the tour and the name column.
std::string keys_up_to_the_quiz() {
    return std::string("t") + // title screen
           "12345678" +       // the eight tour prompts
           "c";               // the continue prompt before the name column
}

} // namespace

class whole_run_test : public lesson_test {};

TEST_F(whole_run_test, each_way_the_lesson_ends_gives_its_status) {
    struct row {
        const char* ending;
        std::function<void()> script;
        int status;
    };
    const std::vector<row> rows = {
        {"ESC at the title screen", [] { headless::type("\x1b"); }, 1},
        {"ESC at a tour prompt", [] { headless::type("t123\x1b"); }, 1},
        {"quit at the second question",
         [] { headless::type(keys_up_to_the_quiz() + "Asia\nquit\nr"); }, 1},
        {"out of heap for the map",
         [] {
             test_hook::heap_limit_allocations(2);
             headless::type("t");
         },
         12},
        {"graphics cannot start", [] { headless::fail_display_open(true); }, 255},
        {"window closed during the tour",
         [] {
             headless::type("t12");
             headless::close_window();
         },
         1},
        {"normal end without replay",
         [] { headless::type(keys_up_to_the_quiz() + seed_0_answers(7) + "crnab"); }, 0},
        {"normal end after a replay",
         [] {
             headless::type(keys_up_to_the_quiz() + seed_0_answers(7) + "cry" + seed_0_answers(4) +
                            "cr");
         },
         0},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.ending);
        start_fresh_run();
        r.script();
        EXPECT_EQ(run_whole_lesson(), r.status);
        EXPECT_EQ(headless::pending_events(), 0u) << "the run took exactly the keys scripted";
        EXPECT_FALSE(graphics_screen.graphics_on);
    }
}
