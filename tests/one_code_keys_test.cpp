// SPDX-License-Identifier: MIT
// Keys without a character, and letters with Alt: each reaches the lesson as the one code 0, so
// it answers one prompt, and puts nothing into a typed line.

#include <string>
#include <vector>

#include "continents/continent_table.h"
#include "continents/tour.h"
#include "lesson_harness.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/internal/event_pump.h"
#include "platform/internal/pc_key_codes.h"
#include "quiz/results.h"
#include "shared/prompts.h"
#include "shared/run_state.h"

namespace {

struct one_code_key {
    std::string name;
    display::event event;
};

struct named_key {
    display::key key;
    const char* name;
};

constexpr named_key keys_without_characters[] = {
    {display::key::f1, "F1"},           {display::key::f2, "F2"},
    {display::key::f3, "F3"},           {display::key::f4, "F4"},
    {display::key::f5, "F5"},           {display::key::f6, "F6"},
    {display::key::f7, "F7"},           {display::key::f8, "F8"},
    {display::key::f9, "F9"},           {display::key::f10, "F10"},
    {display::key::f11, "F11"},         {display::key::f12, "F12"},
    {display::key::up, "Up"},           {display::key::down, "Down"},
    {display::key::left, "Left"},       {display::key::right, "Right"},
    {display::key::home, "Home"},       {display::key::end, "End"},
    {display::key::page_up, "PgUp"},    {display::key::page_down, "PgDn"},
    {display::key::insert, "Ins"},      {display::key::del, "Del"},
    {display::key::centre, "keypad 5"},
};

struct held_modifiers {
    const char* name;
    display::modifiers held;
};

constexpr held_modifiers modifier_choices[] = {
    {"", {}},
    {"Shift+", {.shift = true}},
    {"Ctrl+", {.ctrl = true}},
    {"Alt+", {.alt = true}},
    {"Ctrl+Alt+", {.ctrl = true, .alt = true}},
};

// Every key of a PC keyboard that once gave two codes, 0 and a scan code.
std::vector<one_code_key> one_code_keys() {
    std::vector<one_code_key> keys;
    for (const held_modifiers& with : modifier_choices) {
        for (const named_key& named : keys_without_characters) {
            display::event event;
            event.type = display::event::kind::named_key;
            event.named = named.key;
            event.held = with.held;
            keys.push_back({std::string(with.name) + named.name, event});
        }
    }
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        display::event event;
        event.type = display::event::kind::letter_key;
        event.code_point = static_cast<char32_t>(letter);
        event.held.alt = true;
        keys.push_back({std::string("Alt+") + static_cast<char>(letter - 'a' + 'A'), event});
    }
    return keys;
}

// Which continents are lit on the map.
std::vector<int> lit_continents() {
    std::vector<int> lit;
    for (int c = 0; c < continent_count; ++c) {
        if (test_hook::getpixel(fill_seeds[c][0].x, fill_seeds[c][0].y) == 11) {
            lit.push_back(c);
        }
    }
    return lit;
}

// The key answered its one read, and nothing of it waits for the next.
void expect_nothing_left(const std::string& name) {
    EXPECT_EQ(headless::pending_events(), 0u) << name;
    EXPECT_FALSE(code_queued()) << name << ": a code is left for the next read";
}

} // namespace

class one_code_keys_test : public lesson_test {};

TEST(one_code_keys, each_gives_the_code_0_alone) {
    for (const one_code_key& key : one_code_keys()) {
        EXPECT_EQ(code_for_event(key.event), 0) << key.name;
    }
}

// The key at the tour's first prompt, then seven letters for the other seven: each prompt lights
// the next continent, none is passed by.
TEST_F(one_code_keys_test, each_moves_the_tour_one_continent_on) {
    const std::vector<std::vector<int>> one_at_a_time = {{}, {0}, {1}, {3}, {2}, {4}, {5}, {6}};
    for (const one_code_key& key : one_code_keys()) {
        start_fresh_run();
        draw_fixture_map();
        std::vector<std::vector<int>> lit_at_prompts;
        headless::on_key_wait([&] { lit_at_prompts.push_back(lit_continents()); });
        headless::send_event(key.event);
        headless::type("bcdefgh");
        EXPECT_EQ(status_of(guided_tour), -1) << key.name;
        EXPECT_EQ(lit_at_prompts, one_at_a_time) << key.name;
        expect_nothing_left(key.name);
    }
}

// The key at the continue prompt after the last question: the results screen comes, and waits
// for a key of its own.
TEST_F(one_code_keys_test, each_leaves_the_results_screen_to_be_seen) {
    for (const one_code_key& key : one_code_keys()) {
        start_fresh_run();
        score = 7;
        questions_tried = 10;
        std::vector<int> results_pixels_at_waits;
        headless::on_key_wait(
            [&] { results_pixels_at_waits.push_back(count_pixels(14, 0, 100, 639, 200)); });
        headless::send_event(key.event);
        headless::type("r");
        EXPECT_EQ(status_of([] {
                      prompt_continue();
                      show_results();
                  }),
                  -1)
            << key.name;
        ASSERT_EQ(results_pixels_at_waits.size(), 2u) << key.name;
        EXPECT_EQ(results_pixels_at_waits[0], 0) << key.name << ": the continue prompt";
        EXPECT_GT(results_pixels_at_waits[1], 0) << key.name << ": the results screen";
        expect_nothing_left(key.name);
    }
}

// The key dismisses the results screen, and at the replay question it is passed over: only
// N answers it, and no second quiz starts.
TEST_F(one_code_keys_test, each_is_no_answer_to_the_replay_question) {
    for (const one_code_key& key : one_code_keys()) {
        start_fresh_run();
        score = 7;
        questions_tried = 10;
        quiz_mode = 1;
        headless::send_event(key.event);
        headless::send_event(key.event);
        headless::type("nab");
        EXPECT_EQ(status_of([] {
                      show_results();
                      offer_replay();
                  }),
                  -1)
            << key.name;
        EXPECT_EQ(last_key, 'b') << key.name;
        EXPECT_EQ(score, 7) << key.name << ": the quiz ran again";
        EXPECT_EQ(questions_tried, 10) << key.name << ": the quiz ran again";
        expect_nothing_left(key.name);
    }
}

TEST_F(one_code_keys_test, each_adds_nothing_to_a_typed_line) {
    for (const one_code_key& key : one_code_keys()) {
        start_fresh_run();
        headless::type("Asi");
        headless::send_event(key.event);
        headless::type("a\n");
        char line[82];
        place_cursor(36, 24);
        read_line(line, sizeof line);
        EXPECT_STREQ(line, "Asia") << key.name;
        expect_nothing_left(key.name);
    }
}
