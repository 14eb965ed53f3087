// SPDX-License-Identifier: MIT
#pragma once
// The codes of a PC keyboard that each of the display's events gives, for the event pump to
// queue (docs/keys.md).

#include <cstdint>

#include "display/display.h"

// count is 0 (nothing: a timeout, a close), 1 or 2.
struct key_codes {
    int count = 0;
    uint8_t codes[2] = {0, 0};
};
key_codes codes_for_event(const display::event& event);
