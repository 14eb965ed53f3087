// SPDX-License-Identifier: MIT
#pragma once
// Time, always through the display backend's clock, so the tests run on a virtual one.

#include <cstdint>

// Pauses for the given milliseconds. The window stays alive: keys typed meanwhile are queued
// for the next read, and closing the window ends the program with status 1. With speech on
// (--speak) the pause lasts at least until the words drawn before it are said.
void pause_ms(uint32_t duration_ms);

// Calendar time in seconds.
int64_t calendar_time_s();
