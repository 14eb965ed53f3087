// SPDX-License-Identifier: MIT
#pragma once
// The keys typed ahead, between the display's events and the console's reads.

#include <cstdint>

// Waits for the display's next event, or until deadline_ms, and takes it in: its key codes go
// to the queue (a full queue refuses further codes), a close request leaves graphics and ends
// the program with status 1.
void take_next_event(uint64_t deadline_ms);

bool key_waiting();

// The oldest queued code; only when key_waiting().
uint8_t take_key();

// Empties the queue, for a fresh headless run.
void discard_keys();
