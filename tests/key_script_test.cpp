// SPDX-License-Identifier: MIT
// The key fuzzer's byte forms (docs/fuzzing.md): each byte or pair gives the event it names,
// and the named keys reach every key of the display.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../fuzz/key_script.h"
#include "lesson_harness.h"

namespace {

std::vector<display::event> events_of_script(const std::vector<uint8_t>& bytes) {
    reset_program();
    type_key_script(bytes.data(), bytes.size());
    std::vector<display::event> events;
    while (headless::pending_events() > 0) {
        events.push_back(display::wait_event(display::wait_forever, display::waiting_for::key));
    }
    return events;
}

std::string describe(const display::event& e) {
    using kind = display::event::kind;
    switch (e.type) {
    case kind::text:
        return "text " + std::to_string(e.code_point);
    case kind::named_key:
        return "key " + std::to_string(static_cast<int>(e.named));
    case kind::raw_code:
        return "code " + std::to_string(e.code);
    case kind::close:
        return "close";
    default:
        return "other";
    }
}

std::string describe(const std::vector<display::event>& events) {
    std::string text;
    for (const display::event& e : events) {
        text += (text.empty() ? "" : ", ") + describe(e);
    }
    return text;
}

TEST(key_script, each_byte_form_gives_its_event) {
    struct row {
        const char* form;
        std::vector<uint8_t> bytes;
        std::string events;
    };
    const row rows[] = {
        {"a character", {'a'}, "text 97"},
        {"a Latin-1 character", {0xE9}, "text 233"},
        {"line feed is Enter", {'\n'}, "key 0"},
        {"Esc", {0x1B}, "key 1"},
        {"a key code", {0x01, 0xC8}, "code 200"},
        {"the close button", {0x02, 'y'}, "close, text 121"},
        {"a named key without its operand", {'x', 0x00}, "text 120, text 0"},
        {"a key code without its operand", {0x01}, "text 1"},
    };
    for (const row& r : rows) {
        EXPECT_EQ(describe(events_of_script(r.bytes)), r.events) << r.form;
    }
}

// Every operand byte names a key, counting round the keys of display::key: so each key, the
// last one included, can be pressed.
TEST(key_script, the_named_key_operands_reach_every_key_in_turn) {
    for (int operand = 0; operand < 256; ++operand) {
        const std::vector<display::event> events =
            events_of_script({0x00, static_cast<uint8_t>(operand)});
        ASSERT_EQ(events.size(), 1u) << "operand " << operand;
        EXPECT_EQ(describe(events[0]), "key " + std::to_string(operand % display::key_count))
            << "operand " << operand;
    }
}

} // namespace
