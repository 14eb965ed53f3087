// SPDX-License-Identifier: MIT
#pragma once
// The whole program on the headless backend, for the fuzz targets and the benchmarks: a fresh
// start, a script typed ahead, and the run from the title to its end.

// Puts the run state, the graphics and the headless backend back to their start, with an
// empty script.
void reset_headless_program();

// The whole lesson on the script typed since the reset; returns the exit status main gives.
int run_lesson_to_end();

// Runs body and returns the status it ended the program with, or -1 when it returned.
int ending_of(void (*body)());
