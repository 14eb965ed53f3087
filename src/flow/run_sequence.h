// SPDX-License-Identifier: MIT
#pragma once

// Stores the low 16 bits of the calendar time in start_seed. Runs once, before main.
void record_start_time();

// The whole lesson, from the graphics start to the closing of graphics.
void run_sequence();
