// SPDX-License-Identifier: MIT
#include "shared/print_at.h"

#include <cstdarg>
#include <cstdio>

#include "platform/graphics.h"

int16_t print_at(const int16_t& x, int16_t& y, const char* format, ...) {
    // Formatting into a buffer of the call's own keeps text drawing free of allocation.
    char text[print_capacity];
    va_list values;
    va_start(values, format);
    const int length = std::vsnprintf(text, sizeof text, format, values);
    va_end(values);
    outtextxy(x, y, text);
    y = static_cast<int16_t>(y + textheight("H") + 2);
    return static_cast<int16_t>(length);
}
