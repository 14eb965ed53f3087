// SPDX-License-Identifier: MIT
// Keys and typed lines: the codes each key gives, typing ahead, and editing a line.

#include <string>

#include "lesson_harness.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/timing.h"

namespace {

using console_test = lesson_test;

display::event text_event(char32_t code_point) {
    display::event event;
    event.type = display::event::kind::text;
    event.code_point = code_point;
    return event;
}

display::event key_event(display::key key) {
    display::event event;
    event.type = display::event::kind::named_key;
    event.named = key;
    return event;
}

TEST(key_codes, each_event_gives_its_classic_codes) {
    struct row {
        const char* name;
        display::event event;
        int count;
        uint8_t first, second;
    };
    const row rows[] = {
        {"letter", text_event('a'), 1, 97, 0},
        {"capital", text_event('Y'), 1, 89, 0},
        {"space", text_event(' '), 1, 32, 0},
        {"Latin-1 keeps its code", text_event(0xE9), 1, 0xE9, 0},
        {"beyond Latin-1 is dropped", text_event(0x20AC), 0, 0, 0},
        {"Enter", key_event(display::key::enter), 1, 13, 0},
        {"Esc", key_event(display::key::escape), 1, 27, 0},
        {"Backspace", key_event(display::key::backspace), 1, 8, 0},
        {"Tab", key_event(display::key::tab), 1, 9, 0},
        {"F1", key_event(display::key::f1), 2, 0, 59},
        {"F10", key_event(display::key::f10), 2, 0, 68},
        {"F12", key_event(display::key::f12), 2, 0, 134},
        {"Up", key_event(display::key::up), 2, 0, 72},
        {"Left", key_event(display::key::left), 2, 0, 75},
        {"Right", key_event(display::key::right), 2, 0, 77},
        {"Down", key_event(display::key::down), 2, 0, 80},
        {"Home", key_event(display::key::home), 2, 0, 71},
        {"End", key_event(display::key::end), 2, 0, 79},
        {"PgUp", key_event(display::key::page_up), 2, 0, 73},
        {"PgDn", key_event(display::key::page_down), 2, 0, 81},
        {"Ins", key_event(display::key::insert), 2, 0, 82},
        {"Del", key_event(display::key::del), 2, 0, 83},
    };
    for (const row& r : rows) {
        const key_codes codes = codes_for_event(r.event);
        EXPECT_EQ(codes.count, r.count) << r.name;
        if (codes.count > 0) {
            EXPECT_EQ(codes.codes[0], r.first) << r.name;
        }
        if (codes.count > 1) {
            EXPECT_EQ(codes.codes[1], r.second) << r.name;
        }
    }
}

TEST_F(console_test, keys_typed_during_a_pause_reach_the_next_reads_in_order) {
    headless::type("ab");
    headless::press(display::key::f1);
    pause_ms(2000);
    EXPECT_EQ(read_key(), 'a');
    EXPECT_EQ(read_key(), 'b');
    EXPECT_EQ(read_key(), 0);
    EXPECT_EQ(read_key(), 59);
    EXPECT_EQ(headless::pauses(), std::vector<uint32_t>{2000});
}

TEST_F(console_test, closing_the_window_ends_the_program_with_status_1_at_any_wait) {
    headless::close_window();
    EXPECT_EQ(status_of([] { pause_ms(1000); }), 1);
    start_fresh_run();
    headless::close_window();
    EXPECT_EQ(status_of([] { read_key(); }), 1);
}

std::string read_typed_line(const char* typed, size_t capacity = 82) {
    headless::type(typed);
    std::string buffer(capacity, '\x7f');
    place_cursor(36, 24);
    read_line(buffer.data(), capacity);
    return buffer.c_str();
}

TEST_F(console_test, line_editing) {
    struct row {
        const char* name;
        const char* typed;
        const char* line;
    };
    const row rows[] = {
        {"plain line", "Asia\n", "Asia"},
        {"empty line", "\n", ""},
        {"backspace removes the last character", "Asiq\ba\n", "Asia"},
        {"backspace on an empty line does nothing", "\b\bEurope\n", "Europe"},
        {"tab and other controls are not stored", "Af\trica\n", "Africa"},
    };
    for (const row& r : rows) {
        start_fresh_run();
        EXPECT_EQ(read_typed_line(r.typed), r.line) << r.name;
    }
}

TEST_F(console_test, a_key_without_a_character_is_not_stored) {
    headless::type("Asi");
    headless::press(display::key::left);
    headless::type("a\n");
    char buffer[82];
    read_line(buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "Asia");
}

TEST_F(console_test, at_most_capacity_minus_one_characters_are_kept) {
    const std::string typed = std::string(100, 'x') + "\n";
    EXPECT_EQ(read_typed_line(typed.c_str()), std::string(81, 'x'));
    start_fresh_run();
    EXPECT_EQ(read_typed_line("abcdef\n", 4), "abc");
}

TEST_F(console_test, the_echo_stays_in_its_row_and_on_the_screen) {
    // Column 36 leaves 45 cells; the rest of an 81-character line is kept but not echoed.
    read_typed_line((std::string(81, 'W') + "\n").c_str());
    const int row_top = 23 * 16;
    EXPECT_GT(count_pixels(15, 280, row_top, 639, row_top + 15), 0);
    EXPECT_EQ(count_pixels(15) - count_pixels(15, 280, row_top, 639, row_top + 15), 0);
}

TEST_F(console_test, backspace_blanks_the_echoed_cell) {
    read_typed_line("AB\b\n");
    const int row_top = 23 * 16;
    EXPECT_GT(count_pixels(15, 280, row_top, 287, row_top + 15), 0);
    EXPECT_EQ(count_pixels(15, 288, row_top, 295, row_top + 15), 0);
}

} // namespace
