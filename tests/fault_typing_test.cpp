// SPDX-License-Identifier: MIT
// Whole runs under careless typing: a flood of keys typed ahead, and answer lines from empty to
// far longer than the answer buffer.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <span>

#include "continents/continent_table.h"
#include "language/language_in_use.h"
#include "lesson_harness.h"
#include "platform/console.h"
#include "platform/internal/bitmap_fonts.h"
#include "platform/internal/event_pump.h"
#include "platform/internal/screen.h"
#include "shared/run_state.h"

namespace {

// After the title key: the tour, the name column's prompt, the quiz with 7 right, the results,
// N at the replay question, the first results again, and the end.
const std::string lesson_after_title = "12345678c" + seed_0_answers(7) + "crnab";

std::string queued_codes() {
    std::string codes;
    while (code_queued()) {
        codes += static_cast<char>(take_queued_code().code);
    }
    return codes;
}

} // namespace

class fault_typing_test : public lesson_test {};

// A learner who hammers the keyboard during the first pause: the window hands the program
// every key while the pause lasts (the headless script holds keys back until a read, so the
// flood is taken in here, as the window's event loop does). The queue keeps the first 1,024
// codes in order and drops every key after them; the lesson reads its keys from them and ends
// as usual, and the Esc keys past the limit never arrive.
TEST_F(fault_typing_test, flood_of_keys_typed_ahead_keeps_the_first_1024_codes) {
    constexpr size_t flood_keys = 10'000;
    const size_t lesson_codes = lesson_after_title.size();
    std::string filler;
    while (lesson_codes + filler.size() < queued_code_capacity - 1) {
        filler += static_cast<char>('a' + filler.size() % 26);
    }

    headless::type("t");
    headless::type(lesson_after_title + filler);
    headless::type("x"); // the last code that fits
    for (size_t typed = lesson_codes + filler.size() + 1; typed < flood_keys; ++typed) {
        if (typed % 2) {
            headless::type("\x1b");
        } else {
            headless::press(display::key::f1);
        }
    }
    ASSERT_EQ(headless::pending_events(), flood_keys + 1);
    headless::on_pause([](uint32_t) {
        while (headless::pending_events() > 0) {
            pump_next_event(display::wait_forever, waiting_for::key);
        }
    });

    EXPECT_EQ(run_whole_lesson(), 0);
    EXPECT_EQ(score, 7);
    EXPECT_EQ(questions_tried, 10);
    EXPECT_EQ(headless::pauses().size(), 18u) << "no pause is cut short";
    const std::string left = queued_codes();
    EXPECT_EQ(left, filler + "x") << "what the lesson did not read waits, in order";

    // The ring goes on taking keys as it empties.
    start_fresh_run();
    const std::string first(queued_code_capacity, 'p'), second = "qrs";
    headless::type(first + second);
    for (size_t i = 0; i < first.size() + second.size(); ++i) {
        pump_next_event(display::wait_forever, waiting_for::key);
        if (i + 1 == first.size()) {
            EXPECT_EQ(take_queued_code().code, 'p');
        }
    }
    EXPECT_EQ(queued_codes(), std::string(queued_code_capacity - 1, 'p') + "q");
}

// A key held down at the title: its repeats answer none of the prompts behind it, and put
// nothing into the first answer; the lesson goes on as the learner's own presses lead it.
TEST_F(fault_typing_test, a_key_held_at_the_title_answers_only_the_title) {
    headless::type(" ");
    headless::hold(75);
    headless::type(lesson_after_title);
    EXPECT_EQ(run_whole_lesson(), 0);
    EXPECT_EQ(score, 7);
    EXPECT_EQ(questions_tried, 10);
    EXPECT_EQ(headless::pending_events(), 0u);
}

namespace {

// Colour-15 pixels the echo of these characters covers, in the 8×16 font.
int echo_pixels(const std::string& text) {
    int lit = 0;
    for (const char c : text) {
        for (const uint8_t row : std::span(echo_glyph(static_cast<unsigned char>(c)), 16)) {
            lit += std::popcount(row);
        }
    }
    return lit;
}

} // namespace

// However long the first answer is typed, at most 45 characters are kept, echoed and judged
// (wrong): the cells from column 36 to the screen's edge. Nothing spills into the next question
// or past the 82-byte buffer.
TEST_F(fault_typing_test, answer_lines_from_empty_to_1000_characters) {
    const std::string asked = lesson_texts_in_use().answer_names[seed_0_continents[0]];
    auto padded = [&asked](size_t length) {
        return asked + std::string(length - asked.size(), 'x');
    };
    struct row {
        const char* line;
        std::string typed, kept;
    };
    // The answer's row has 45 cells left on the screen, and the line keeps no more than it shows.
    constexpr int echo_columns = 45, echo_left_px = 280, echo_top_px = 368;
    const std::vector<row> rows = {
        {"empty", "", ""},
        {"45 characters", padded(45), padded(echo_columns)},
        {"81 characters", padded(81), padded(echo_columns)},
        {"82 characters", padded(82), padded(echo_columns)},
        {"1,000 characters", padded(1000), padded(echo_columns)},
        {"1,000 characters, two taken back and two more typed", padded(1000) + "\b\bab",
         padded(echo_columns - 2) + "ab"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.line);
        start_fresh_run();
        headless::type("t12345678c" + r.typed + "\n" + seed_0_answers(10, 2) + "crnab");
        const size_t enter_key = 10 + r.typed.size();
        size_t key_reads = 0;
        int echo_at_enter = -1;
        headless::on_key_wait([&] {
            if (key_reads++ == enter_key) {
                echo_at_enter = count_pixels(15, echo_left_px, echo_top_px, 639, echo_top_px + 15);
            }
        });
        std::string judged;
        headless::on_pause([&](uint32_t) {
            if (headless::pauses().size() == 8) {
                judged = answer_buffer;
            }
        });
        EXPECT_EQ(run_whole_lesson(), 0);
        EXPECT_EQ(headless::pending_events(), 0u);
        EXPECT_EQ(judged, r.kept);
        EXPECT_EQ(echo_at_enter, echo_pixels(r.kept.substr(0, echo_columns)));
        EXPECT_EQ(score, 9) << "only the long answer is wrong";
        EXPECT_EQ(questions_tried, 10);

        // The same line read into a buffer with room to spare behind its 82 bytes.
        start_fresh_run();
        headless::type(r.typed + "\n");
        char guarded[sizeof answer_buffer + 64];
        std::memset(guarded, 0x55, sizeof guarded);
        place_cursor(36, 24);
        read_line(guarded, sizeof answer_buffer);
        EXPECT_EQ(std::string(guarded), r.kept);
        EXPECT_TRUE(std::all_of(guarded + sizeof answer_buffer, guarded + sizeof guarded,
                                [](char c) { return c == 0x55; }))
            << "nothing is written past the buffer";
    }
}
