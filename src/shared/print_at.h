// SPDX-License-Identifier: MIT
#pragma once
#include <cstddef>
#include <cstdint>

// The bytes of print_at's buffer, its terminating zero included.
inline constexpr size_t print_capacity = 140;

// Formats printf-style into a buffer of print_capacity bytes, draws the text at (x, y) in the
// current colour, font and size, and moves y down by textheight("H") + 2. Returns the formatted
// length.
int16_t print_at(const int16_t& x, int16_t& y, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
