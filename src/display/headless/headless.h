// SPDX-License-Identifier: MIT
#pragma once
// Controls of the headless display backend, for the tests: a script of events the keyboard
// delivers, a virtual clock, hooks to look at the screen at each wait, and the frame as it was
// last presented. The state of the program above the display is the harness's
// (src/harness/headless_program.h).

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "display/display.h"
#include "display/headless/rgb_png.h"

namespace headless {

// Thrown by a wait for a key once the script has run out: the learner walked away. The harness
// ends the run with script_exhausted_status, chosen far from the program's own statuses.
struct script_exhausted {};
inline constexpr int script_exhausted_status = 124;

// Starts the backend afresh: clears the script, the pause log, the observers and the presented
// frame (black), sets the virtual clock to 0 and the calendar to calendar_s, and lets display
// opens succeed.
void reset(int64_t calendar_s = 0);

// Appends to the script. Characters of text are typed one by one; '\n' is Enter and '\x1b'
// is Esc.
void type(std::string_view text);
void press(display::key named);
void type_code(uint8_t code);
void close_window();

// Appends an event as a window reports it, as a key held with Shift, Ctrl or Alt.
void send_event(const display::event& event);

// The last scripted key held down: that many of its automatic repeats follow it.
void hold(unsigned repeats);

// Number of script events not yet delivered.
size_t pending_events();

// The words of each error shown to the user (display::show_error) in this run, in order.
const std::vector<std::string>& errors_shown();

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

// The frame as the last present showed it, each index in the colour it was shown in: what a
// window would show. Black before the first present.
rgb_image presented_image();

// Writes the presented frame as a PNG file.
bool save_png(const char* path);

} // namespace headless
