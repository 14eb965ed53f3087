// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>

// Formats printf-style into a 140-byte buffer, draws the text at (x, y) in the current colour,
// font and size, and moves y down by textheight("H") + 2. Returns the formatted length.
int16_t print_at(const int16_t& x, int16_t& y, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
