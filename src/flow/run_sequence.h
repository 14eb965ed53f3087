// SPDX-License-Identifier: MIT
#pragma once

// Stores the low 16 bits of the calendar time in start_seed. Runs once, before main.
void record_start_time();

// The whole lesson, from the graphics start to the closing of graphics.
void run_sequence();

// The lesson as the program runs it: returns the status it ends with, 0 when run_sequence
// returns, the status of end_program, or out_of_memory_status after "out of memory" on the
// standard error, with graphics closed, when an allocation fails anywhere. It is the one
// function that catches the lesson's exceptions; with C linkage its symbol is its own name,
// the same whatever its signature, for a build's settings to name it.
extern "C" int run_lesson();
