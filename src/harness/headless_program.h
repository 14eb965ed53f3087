// SPDX-License-Identifier: MIT
#pragma once
// The whole program on the headless backend, for the tests, the fuzz targets, the tools and the
// benchmarks: a reset to the state the program starts in, and runs of the lesson as main makes
// them. Not part of the program itself.

#include <cstdint>
#include <functional>

// Puts back every part of the program-wide state that a run leaves behind, as a fresh start of
// the program finds it:
//   graphics            closed, with a blank screen, its start error and the small font gone,
//                       and no watcher of the texts drawn
//   the run state       shared/run_state.h, every variable 0
//   the language        English
//   the generator       the quiz's random numbers, seeded 0
//   the console         its text cursor at column 1, row 1
//   the event pump      no key code queued
//   the heap            no limit on allocations
//   the map             no header read, no strip buffer held
//   the data files      found in the program's own data directory again
//   the display         the headless backend's reset: no script, the clocks at 0 and calendar_s
// What a drawing call keeps for itself between calls (the flood fill's scratch rows) holds
// nothing from one call to the next.
void reset_program(int64_t calendar_s = 0);

// Starts graphics as the lesson does first.
void start_graphics();

// Runs body and returns the status it ends the program with: end_program's, or
// headless::script_exhausted_status when it waits for a key after the script; -1 when it
// returns.
int status_of(const std::function<void()>& body);

// The lesson as main runs it, on the script typed since the reset: the start time recorded,
// then the run that ends in main's status, out of memory included, or
// headless::script_exhausted_status.
int run_whole_lesson();
