// SPDX-License-Identifier: MIT
#pragma once
// Controls of the headless display backend, for the tests: a script of events the keyboard
// delivers, a virtual clock, and hooks to look at the screen at each wait. The frame itself is
// read through screen.h.

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/display.h"
#include "platform/headless/rgb_png.h"

namespace headless {

// The status a run ends with when it waits for a key after the script has run out: the
// learner walked away. Chosen far from the program's own statuses.
inline constexpr int script_exhausted_status = 124;

// Starts a fresh run: clears the script, the pause log and the console's key queue, lifts any
// heap limit, sets the virtual clock to 0 and the calendar to calendar_s, and lets display
// opens succeed.
void reset(int64_t calendar_s = 0);

// Appends to the script. Characters of text are typed one by one; '\n' is Enter and '\x1b'
// is Esc.
void type(std::string_view text);
void press(display::key named);
void type_code(uint8_t code);
void close_window();

// The last scripted key held down: that many of its automatic repeats follow it.
void hold(unsigned repeats);

// Number of script events not yet delivered.
size_t pending_events();

// Makes the next display opens fail, as on a machine without a display.
void fail_display_open(bool fail);

// Called each time the program is about to block waiting for an event with no deadline, that
// is at every key read, before the next scripted event is delivered.
void on_key_wait(std::function<void()> observer);

// Called at the start of each pause, with its length, before the clock moves: the screen then
// shows what the pause is for (feedback, a label).
void on_pause(std::function<void(uint32_t duration_ms)> observer);

// Every pause the program made, in order, in milliseconds.
const std::vector<uint32_t>& pauses();

// What the program waited for at each wait, in order.
const std::vector<display::waiting_for>& waits();

// Number of frames presented so far.
unsigned frames_presented();

// The screen as it shows now, each index in its palette colour.
rgb_image image_of_screen();

// Writes the current screen, in its palette, as a PNG file; for looking at a failure.
bool save_png(const char* path);

} // namespace headless
