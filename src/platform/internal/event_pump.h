// SPDX-License-Identifier: MIT
#pragma once
// The keys typed ahead, between the display's events and the console's reads.

#include <cstddef>
#include <cstdint>

#include "display/display.h"

// Codes beyond this many typed ahead are refused.
inline constexpr size_t key_queue_capacity = 1024;

// What the program waits for when it takes in an event, as the display hears of it.
using waiting_for = display::waiting_for;

// Waits for the display's next event, or until deadline_ms, and takes it in: its key codes go
// to the queue (a full queue refuses further codes), a close request leaves graphics and ends
// the program with status 1. A held key's repeat is taken only by a wait for a key or a line
// with nothing queued, so repeats never pile up ahead of the lesson and pass by during a pause.
void take_next_event(uint64_t deadline_ms, waiting_for waiting);

// A queued code, and whether a held key's repeat typed it.
struct queued_code {
    uint8_t code = 0;
    bool repeat = false;
};

bool key_waiting();

// The oldest queued code; only when key_waiting().
queued_code take_key();

// Empties the queue, for a fresh headless run.
void discard_keys();
