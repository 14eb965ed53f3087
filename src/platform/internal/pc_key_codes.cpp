// SPDX-License-Identifier: MIT
#include "platform/internal/pc_key_codes.h"

#include "platform/control_codes.h"

// The codes of a PC keyboard: docs/keys.md.

namespace {

constexpr uint8_t unshowable_character = '?';
constexpr uint8_t key_tab = 9;

// A key without a character, and Alt with a letter, give this code alone. The PC's scan code
// after it is left out: each key answers one read, so it can neither answer the prompt after
// the one it answered nor put a character into a typed line.
constexpr uint8_t key_without_character = 0;

uint8_t code_for_named_key(display::key key) {
    switch (key) {
    case display::key::enter:
        return key_enter;
    case display::key::escape:
        return key_escape;
    case display::key::backspace:
        return key_backspace;
    case display::key::tab:
        return key_tab;
    default:
        return key_without_character;
    }
}

std::optional<uint8_t> code_for_letter_key(char32_t letter, display::modifiers held) {
    if (letter < 'a' || letter > 'z') {
        return std::nullopt;
    }
    if (held.alt) {
        return key_without_character;
    }
    if (held.ctrl) {
        return static_cast<uint8_t>(letter - 'a' + 1);
    }
    return static_cast<uint8_t>(letter);
}

// Latin-1 has a code for each of its printable characters; every other character, the
// C1 controls among them, is one '?', so that it still counts as a key and shows.
uint8_t code_for_character(char32_t code_point) {
    if (code_point < 0x80 || (code_point >= 0xA0 && code_point <= 0xFF)) {
        return static_cast<uint8_t>(code_point);
    }
    return unshowable_character;
}

} // namespace

std::optional<uint8_t> code_for_event(const display::event& event) {
    switch (event.type) {
    case display::event::kind::text:
        return code_for_character(event.code_point);
    case display::event::kind::named_key:
        return code_for_named_key(event.named);
    case display::event::kind::letter_key:
        return code_for_letter_key(event.code_point, event.held);
    case display::event::kind::raw_code:
        return event.code;
    default:
        return std::nullopt;
    }
}

char32_t character_for_event(const display::event& event, uint8_t code) {
    return event.type == display::event::kind::text ? event.code_point : code;
}
