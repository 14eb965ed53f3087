// SPDX-License-Identifier: MIT
#pragma once
// The code of a PC keyboard that each of the display's events gives, for the event pump to
// queue (docs/keys.md).

#include <cstdint>
#include <optional>

#include "display/display.h"

// One code per key: none for a timeout or a close, and none for a letter key that types no
// Latin letter.
std::optional<uint8_t> code_for_event(const display::event& event);

// The character that the event with this code typed, for a line that keeps every character as
// itself (console.h's read_utf8_line): a typed character's code point, where the code of one
// beyond Latin-1 is '?'; for any other event, the code.
char32_t character_for_event(const display::event& event, uint8_t code);
