// SPDX-License-Identifier: MIT
#include "platform/internal/pc_key_codes.h"

#include <cstddef>

#include "platform/control_codes.h"

// The codes of a PC keyboard, as its BIOS gives them: docs/keys.md.

namespace {

constexpr uint8_t unshowable_character = '?';

key_codes one_code(uint8_t code) {
    return {1, {code, 0}};
}

key_codes extended(uint8_t scan_code) {
    return {2, {0, scan_code}};
}

struct scan_code {
    display::key key;
    uint8_t code;
};

constexpr scan_code scan_codes[] = {
    {display::key::home, 71},   {display::key::up, 72},     {display::key::page_up, 73},
    {display::key::left, 75},   {display::key::centre, 76}, {display::key::right, 77},
    {display::key::end, 79},    {display::key::down, 80},   {display::key::page_down, 81},
    {display::key::insert, 82}, {display::key::del, 83},
};

// F1–F12 alone and with Shift, Ctrl or Alt; of several modifiers, Alt counts first, then Ctrl.
struct function_key_codes {
    uint8_t plain, shift, ctrl, alt;
};

constexpr function_key_codes function_keys[] = {
    {59, 84, 94, 104},  {60, 85, 95, 105},  {61, 86, 96, 106},    {62, 87, 97, 107},
    {63, 88, 98, 108},  {64, 89, 99, 109},  {65, 90, 100, 110},   {66, 91, 101, 111},
    {67, 92, 102, 112}, {68, 93, 103, 113}, {133, 135, 137, 139}, {134, 136, 138, 140},
};

// The scan codes of the letter keys, 'a' to 'z', where a US keyboard has them.
constexpr uint8_t letter_scan_codes[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                           49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};

bool is_function_key(display::key key) {
    return key >= display::key::f1 && key <= display::key::f12;
}

key_codes codes_for_function_key(display::key key, display::modifiers held) {
    const function_key_codes& codes =
        function_keys[static_cast<int>(key) - static_cast<int>(display::key::f1)];
    if (held.alt) {
        return extended(codes.alt);
    }
    if (held.ctrl) {
        return extended(codes.ctrl);
    }
    return extended(held.shift ? codes.shift : codes.plain);
}

key_codes codes_for_named_key(display::key key, display::modifiers held) {
    switch (key) {
    case display::key::enter:
        return one_code(key_enter);
    case display::key::escape:
        return one_code(key_escape);
    case display::key::backspace:
        return one_code(key_backspace);
    case display::key::tab:
        return one_code(9);
    default:
        break;
    }
    if (is_function_key(key)) {
        return codes_for_function_key(key, held);
    }
    for (const scan_code& entry : scan_codes) {
        if (entry.key == key) {
            return extended(entry.code);
        }
    }
    return {};
}

key_codes codes_for_letter_key(char32_t letter, display::modifiers held) {
    if (letter < 'a' || letter > 'z') {
        return {};
    }
    const auto index = static_cast<size_t>(letter - 'a');
    if (held.alt) {
        return extended(letter_scan_codes[index]);
    }
    if (held.ctrl) {
        return one_code(static_cast<uint8_t>(index + 1));
    }
    return one_code(static_cast<uint8_t>(letter));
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

key_codes codes_for_event(const display::event& event) {
    switch (event.type) {
    case display::event::kind::text:
        return one_code(code_for_character(event.code_point));
    case display::event::kind::named_key:
        return codes_for_named_key(event.named, event.held);
    case display::event::kind::letter_key:
        return codes_for_letter_key(event.code_point, event.held);
    case display::event::kind::raw_code:
        return one_code(event.code);
    default:
        return {};
    }
}
