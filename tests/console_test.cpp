// SPDX-License-Identifier: MIT
// Keys and typed lines: the codes each key gives, typing ahead, and editing a line.

#include <bit>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "lesson_harness.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/internal/bitmap_fonts.h"
#include "platform/internal/pc_key_codes.h"
#include "platform/internal/utf8_decoding.h"
#include "platform/timing.h"

namespace {

using console_test = lesson_test;

display::event text_event(char32_t code_point) {
    display::event event;
    event.type = display::event::kind::text;
    event.code_point = code_point;
    return event;
}

display::event key_event(display::key key, display::modifiers held = {}) {
    display::event event;
    event.type = display::event::kind::named_key;
    event.named = key;
    event.held = held;
    return event;
}

display::event letter_event(char32_t letter, display::modifiers held) {
    display::event event;
    event.type = display::event::kind::letter_key;
    event.code_point = letter;
    event.held = held;
    return event;
}

constexpr display::modifiers shift{.shift = true};
constexpr display::modifiers ctrl{.ctrl = true};
constexpr display::modifiers alt{.alt = true};
constexpr display::modifiers ctrl_alt{.ctrl = true, .alt = true};
constexpr display::modifiers shift_ctrl{.shift = true, .ctrl = true};

TEST(key_codes, each_event_gives_the_code_of_a_pc_keyboard) {
    struct row {
        const char* name;
        display::event event;
        std::optional<uint8_t> code;
    };
    const row rows[] = {
        {"letter", text_event('a'), 97},
        {"capital", text_event('Y'), 89},
        {"space", text_event(' '), 32},
        {"Latin-1 keeps its code", text_event(0xE9), 0xE9},
        {"last of Latin-1", text_event(0xFF), 0xFF},
        {"no-break space", text_event(0xA0), 0xA0},
        {"a C1 control is a '?'", text_event(0x85), '?'},
        {"beyond Latin-1 is a '?'", text_event(0x20AC), '?'},
        {"Cyrillic is a '?'", text_event(0x416), '?'},
        {"emoji is a '?'", text_event(0x1F600), '?'},
        {"Enter", key_event(display::key::enter), 13},
        {"Esc", key_event(display::key::escape), 27},
        {"Backspace", key_event(display::key::backspace), 8},
        {"Tab", key_event(display::key::tab), 9},
        {"Shift+Tab is Tab", key_event(display::key::tab, shift), 9},
        {"Ctrl+A", letter_event('a', ctrl), 1},
        {"Ctrl+M", letter_event('m', ctrl), 13},
        {"Ctrl+Z", letter_event('z', ctrl), 26},
        {"Shift+Ctrl+Z", letter_event('z', shift_ctrl), 26},
        {"Alt+A", letter_event('a', alt), 0},
        {"Ctrl+Alt+P: Alt counts", letter_event('p', ctrl_alt), 0},
        {"Ctrl with a letter that is no Latin one", letter_event(0x416, ctrl), std::nullopt},
        {"raw code",
         [] {
             display::event event;
             event.type = display::event::kind::raw_code;
             event.code = 200;
             return event;
         }(),
         200},
        {"timeout", display::event{}, std::nullopt},
        {"close",
         [] {
             display::event event;
             event.type = display::event::kind::close;
             return event;
         }(),
         std::nullopt},
    };
    for (const row& r : rows) {
        EXPECT_EQ(code_for_event(r.event), r.code) << r.name;
    }
}

// Every letter with Ctrl: 26 distinct codes, none of them 0 or 27.
TEST(key_codes, each_letter_with_ctrl_has_a_code_of_its_own) {
    std::set<int> ctrl_codes;
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        const std::optional<uint8_t> with_ctrl = code_for_event(letter_event(letter, ctrl));
        ASSERT_TRUE(with_ctrl.has_value()) << letter;
        EXPECT_EQ(*with_ctrl, letter - 'a' + 1) << letter;
        ctrl_codes.insert(*with_ctrl);
    }
    EXPECT_EQ(ctrl_codes.size(), 26u);
    EXPECT_EQ(ctrl_codes.count(0), 0u);
    EXPECT_EQ(ctrl_codes.count(27), 0u);
}

TEST_F(console_test, keys_typed_during_a_pause_reach_the_next_reads_in_order) {
    headless::type("ab");
    headless::press(display::key::f1);
    headless::type("c");
    pause_ms(2000);
    EXPECT_EQ(read_key(), 'a');
    EXPECT_EQ(read_key(), 'b');
    EXPECT_EQ(read_key(), 0);
    EXPECT_EQ(read_key(), 'c');
    EXPECT_EQ(headless::pauses(), std::vector<uint32_t>{2000});
}

// The display hears what each wait is for, so that it can offer a way to answer it: a key read
// waits for a key, each key of a typed line for a line, a pause for time.
TEST_F(console_test, each_wait_tells_the_display_what_it_is_for) {
    using display::waiting_for;
    headless::type("y");
    read_key();
    headless::type("a\n");
    char line[82];
    read_line(line, sizeof line);
    pause_ms(1000);
    const std::vector<waiting_for> wanted = {waiting_for::key, waiting_for::line, waiting_for::line,
                                             waiting_for::time};
    EXPECT_EQ(headless::waits(), wanted);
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

// A line keeps what its echo shows and no more: the screen's edge or the buffer, whichever comes
// first, refuses further characters, so that a Backspace always takes back a letter in sight.
TEST_F(console_test, a_line_keeps_only_what_its_echo_shows) {
    struct row {
        const char* name;
        int column;
        size_t capacity;
        std::string typed;
        std::string kept;
    };
    const row rows[] = {
        {"the edge stops an answer at 45", 36, 82, std::string(100, 'W'), std::string(45, 'W')},
        {"from the first column at 80", 1, 82, std::string(100, 'W'), std::string(80, 'W')},
        {"the buffer may stop it first", 36, 4, "abcdef", "abc"},
        {"past the edge, Backspace takes back the last letter shown", 36, 82,
         std::string(60, 'W') + "\bA", std::string(44, 'W') + "A"},
    };
    const int row_top = 23 * 16;
    for (const row& r : rows) {
        start_fresh_run();
        headless::type(r.typed + "\n");
        std::string buffer(r.capacity, '\x7f');
        place_cursor(r.column, 24);
        read_line(buffer.data(), r.capacity);
        EXPECT_EQ(std::string(buffer.c_str()), r.kept) << r.name;
        int cells_lit = 0;
        for (int left = 0; left < 640; left += 8)
            cells_lit += count_pixels(15, left, row_top, left + 7, row_top + 15) > 0 ? 1 : 0;
        EXPECT_EQ(cells_lit, static_cast<int>(r.kept.size())) << r.name << ": letters echoed";
    }
}

TEST_F(console_test, the_echo_stays_in_its_row_and_on_the_screen) {
    // Column 36 leaves 45 cells, and the line takes no more.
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

// Latin-1's letters and signs are kept and echoed, each as its own glyph; a character that has
// no code of its own comes as one '?', and the C1 controls are not taken in at all.
TEST_F(console_test, every_character_taken_into_a_line_is_echoed) {
    const int row_top = 23 * 16;
    auto lit_in_cell = [row_top](int index) {
        const int left = 280 + index * 8;
        return count_pixels(15, left, row_top, left + 7, row_top + 15);
    };
    auto glyph_pixels = [](uint8_t code) {
        int lit = 0;
        for (int row = 0; row < 16; ++row)
            lit += std::popcount(echo_glyph(code)[row]);
        return lit;
    };
    for (int code = 0xA1; code <= 0xFF; ++code) {
        if (code == 0xAD)
            continue; // the soft hyphen's glyph is a plain short stroke
        start_fresh_run();
        headless::type("A");
        headless::type_code(static_cast<uint8_t>(code));
        headless::press(display::key::enter);
        char line[82];
        place_cursor(36, 24);
        read_line(line, sizeof line);
        const std::string expected = {'A', static_cast<char>(code)};
        EXPECT_EQ(std::string(line), expected) << code;
        EXPECT_EQ(lit_in_cell(1), glyph_pixels(static_cast<uint8_t>(code))) << code;
        EXPECT_GT(lit_in_cell(1), 0) << code;
    }
    std::set<std::vector<uint8_t>> shapes;
    for (int code = 0xA1; code <= 0xFF; ++code)
        shapes.insert(std::vector<uint8_t>(echo_glyph(static_cast<uint8_t>(code)),
                                           echo_glyph(static_cast<uint8_t>(code)) + 16));
    EXPECT_EQ(shapes.size(), 0xFFu - 0xA1u + 1) << "each glyph is its own";

    start_fresh_run();
    headless::type("Asia");
    headless::type_code(0x85);
    display::event zhe;
    zhe.type = display::event::kind::text;
    zhe.code_point = 0x416;
    headless::type_code(*code_for_event(zhe));
    headless::press(display::key::enter);
    char line[82];
    place_cursor(36, 24);
    read_line(line, sizeof line);
    EXPECT_STREQ(line, "Asia?");
    EXPECT_EQ(lit_in_cell(4), glyph_pixels('?'));
}

// A line in UTF-8 keeps each character as it was typed, those beyond Latin-1 that the echo
// draws too, and takes a whole one back at a Backspace; what the echo cannot draw is a '?', as
// in a line of key codes.
TEST_F(console_test, a_utf8_line_keeps_the_characters_typed) {
    struct row {
        const char* name;
        std::function<void()> typing;
        std::string line;
    };
    const row rows[] = {
        {"Latin-1's letters", [] { type_utf8("Südamerika\n"); }, "Südamerika"},
        {"Latin Extended-A's letters", [] { type_utf8("łşğıőİŁ\n"); }, "łşğıőİŁ"},
        {"Backspace takes back a letter of two bytes", [] { type_utf8("Kuzeyş\by\n"); }, "Kuzeyy"},
        {"Backspace takes back every letter", [] { type_utf8("ığ\b\b\bA\n"); }, "A"},
        {"a Cyrillic letter is a '?'", [] { type_utf8("Aж\n"); }, "A?"},
        {"an emoji is a '?'", [] { type_utf8("A😀\n"); }, "A?"},
        {"a typed C1 control is a '?'", [] { type_utf8("A\u0085\n"); }, "A?"},
        {"a Latin-1 code is its character",
         [] {
             headless::type_code(0xE9);
             headless::press(display::key::enter);
         },
         "é"},
        {"a C1 code and a control are not taken",
         [] {
             headless::type_code(0x85);
             type_utf8("a\tb\n");
         },
         "ab"},
        {"a key without a character is not taken",
         [] {
             type_utf8("ç");
             headless::press(display::key::left);
             type_utf8("ı\n");
         },
         "çı"},
    };
    for (const row& r : rows) {
        start_fresh_run();
        r.typing();
        char line[82 * utf8_line_bytes_per_character];
        place_cursor(36, 24);
        read_utf8_line(line, sizeof line);
        EXPECT_EQ(std::string(line), r.line) << r.name;
    }
}

// Each character beyond Latin-1 that the echo draws is kept and shows in its own cell as its
// glyph.
TEST_F(console_test, a_utf8_line_echoes_each_letter_beyond_latin_1) {
    const int row_top = 23 * 16;
    for (char32_t code_point = 0x100; code_point <= 0x17F; ++code_point) {
        if (!echo_glyph(code_point)) {
            continue;
        }
        start_fresh_run();
        display::event typed;
        typed.type = display::event::kind::text;
        typed.code_point = code_point;
        headless::send_event(typed);
        headless::press(display::key::enter);
        char line[8];
        place_cursor(36, 24);
        read_utf8_line(line, sizeof line);
        const decoded_code_point kept = decode_utf8(line);
        EXPECT_EQ(kept.code_point, code_point);
        EXPECT_EQ(line[kept.length_bytes], '\0') << static_cast<unsigned>(code_point);
        int lit = 0;
        for (int row = 0; row < 16; ++row) {
            lit += std::popcount(echo_glyph(code_point)[row]);
        }
        EXPECT_EQ(count_pixels(15, 280, row_top, 287, row_top + 15), lit)
            << static_cast<unsigned>(code_point);
        EXPECT_EQ(count_pixels(15), lit) << static_cast<unsigned>(code_point);
    }
}

// The screen's edge stops a UTF-8 line where it stops a line of codes, and the buffer holds
// (capacity - 1) / 4 characters, whatever their bytes, and nothing past itself.
TEST_F(console_test, a_utf8_line_keeps_only_what_its_echo_shows) {
    struct row {
        const char* name;
        int column;
        size_t capacity;
        std::string typed;
        std::string kept;
    };
    auto repeated = [](const char* letter, size_t times) {
        std::string text;
        for (size_t i = 0; i < times; ++i) {
            text += letter;
        }
        return text;
    };
    const row rows[] = {
        {"the edge stops an answer at 45", 36, 325, repeated("ł", 100), repeated("ł", 45)},
        {"from the first column at 80", 1, 325, repeated("ş", 100), repeated("ş", 80)},
        {"past the edge, Backspace takes back the last letter shown", 36, 325,
         repeated("ő", 60) + "\bA", repeated("ő", 44) + "A"},
        {"the buffer keeps 2 characters of 9 bytes", 36, 9, "abc", "ab"},
        {"the buffer keeps 2 characters of 9 bytes, 2 bytes each", 36, 9, "ığş", "ığ"},
        {"the buffer keeps 1 character of 5 bytes", 36, 5, "ab", "a"},
        {"a buffer of 4 bytes keeps none", 36, 4, "ab", ""},
    };
    const int row_top = 23 * 16;
    for (const row& r : rows) {
        start_fresh_run();
        type_utf8(r.typed + "\n");
        std::string buffer(r.capacity + 16, '\x7f');
        place_cursor(r.column, 24);
        read_utf8_line(buffer.data(), r.capacity);
        EXPECT_EQ(std::string(buffer.c_str()), r.kept) << r.name;
        EXPECT_EQ(buffer.substr(r.capacity), std::string(16, '\x7f'))
            << r.name << ": nothing past the buffer";
        int cells_lit = 0;
        for (int left = 0; left < 640; left += 8) {
            cells_lit += count_pixels(15, left, row_top, left + 7, row_top + 15) > 0 ? 1 : 0;
        }
        size_t letters = 0;
        for (const char* at = r.kept.c_str(); *at; at += decode_utf8(at).length_bytes) {
            ++letters;
        }
        EXPECT_EQ(cells_lit, static_cast<int>(letters)) << r.name << ": letters echoed";
    }
}

// A held key's repeats do not answer prompts; in a line they type while their echo shows,
// Backspace included, and a held Enter gives its line once. Keys really pressed all count.
TEST_F(console_test, a_held_key_repeats_only_where_the_learner_sees_it) {
    headless::type("a");
    headless::hold(40);
    headless::press(display::key::f1);
    headless::hold(5);
    headless::type("b");
    EXPECT_EQ(read_key(), 'a');
    EXPECT_EQ(read_key(), 0);
    EXPECT_EQ(read_key(), 'b');

    struct row {
        const char* name;
        std::function<void()> typing;
        std::string line;
    };
    const std::string edge(44, 'W');
    const row rows[] = {
        {"a held letter repeats",
         [] {
             headless::type("Asi");
             headless::type("a");
             headless::hold(3);
             headless::type("\n");
         },
         "Asiaaaa"},
        {"a held Backspace takes back",
         [] {
             headless::type("Asiaxxxx\b");
             headless::hold(3);
             headless::type("\n");
         },
         "Asia"},
        {"a held Enter gives the line once",
         [] {
             headless::type("Asia\n");
             headless::hold(5);
             headless::type("Europe\n");
         },
         "Asia"},
        {"at the screen's edge neither repeats nor presses are taken",
         [&edge] {
             headless::type(edge + "X");
             headless::hold(10);
             headless::type("YZ\n");
         },
         edge + "X"},
        {"a held key without a character gives nothing",
         [] {
             headless::type("Af");
             headless::press(display::key::left);
             headless::hold(4);
             headless::type("rica\n");
         },
         "Africa"},
    };
    for (const row& r : rows) {
        start_fresh_run();
        r.typing();
        char line[82];
        place_cursor(36, 24);
        read_line(line, sizeof line);
        EXPECT_EQ(std::string(line), r.line) << r.name;
    }
    start_fresh_run();
    headless::type("Asia\n");
    headless::hold(5);
    headless::type("Europe\n");
    char line[82];
    read_line(line, sizeof line);
    read_line(line, sizeof line);
    EXPECT_STREQ(line, "Europe") << "the held Enter's repeats leave the next line alone";
}

// What has been drawn is shown at every read, even one that a key typed ahead answers at once,
// and at every pause; a frame that did not change is not shown again.
TEST_F(console_test, each_read_and_pause_shows_what_was_drawn_and_only_then) {
    headless::type("abc");
    const unsigned at_start = headless::frames_presented();
    putpixel(1, 1, 14);
    read_key();
    EXPECT_EQ(headless::frames_presented(), at_start + 1) << "a read with a key waiting";
    read_key();
    EXPECT_EQ(headless::frames_presented(), at_start + 1) << "nothing new to show";
    putpixel(2, 1, 14);
    pause_ms(1000);
    EXPECT_EQ(headless::frames_presented(), at_start + 2) << "a pause";
    pause_ms(1000);
    read_key();
    EXPECT_EQ(headless::frames_presented(), at_start + 2) << "nothing new to show";
}

} // namespace
