// SPDX-License-Identifier: MIT
#pragma once
// The event pump: every wait of the program takes the display's events in here. It queues the
// key codes they give for the console's reads, and hands a close request to the program's
// ending (process.h).

#include <cstddef>
#include <cstdint>

#include "display/display.h"

// Codes beyond this many queued are refused.
inline constexpr size_t queued_code_capacity = 1024;

// What the program waits for when it takes in an event, as the display hears of it.
using waiting_for = display::waiting_for;

// Waits for the display's next event, or until deadline_ms, and takes it in: its key code is
// queued (a full queue refuses further codes), and a close request ends the program through
// end_program_at_close_request. A held key's repeat is taken only by a wait for a key or a line
// with nothing queued, so repeats never pile up ahead of the lesson and pass by during a pause.
// With speech on it first hands the voice its next words, and while more wait for their turn
// it wakes before deadline_ms to hand them on (spoken_words.h).
void pump_next_event(uint64_t deadline_ms, waiting_for waiting);

// A queued code, the character its key typed (pc_key_codes.h's character_for_event), and
// whether a held key's repeat typed it.
struct queued_code {
    uint8_t code = 0;
    char32_t character = 0;
    bool repeat = false;
};

bool code_queued();

// The oldest queued code; only when code_queued().
queued_code take_queued_code();

// Test hooks: for the tests and what is built with them (tools, fuzz targets, benchmarks); the
// program itself never calls them.
namespace test_hook {

// Empties the queue, for a fresh headless run.
void discard_queued_codes();

} // namespace test_hook
