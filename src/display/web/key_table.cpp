// SPDX-License-Identifier: MIT
#include "display/web/key_table.h"

#include <iterator>

namespace {

struct key_name {
    const char* dom_key;
    display::key named;
};

// Keypad Enter is "Enter" too, and with NumLock off the keypad's keys are these keys: its 5 is
// "Clear".
constexpr key_name key_names[] = {
    {"Enter", display::key::enter},
    {"Escape", display::key::escape},
    {"Backspace", display::key::backspace},
    {"Tab", display::key::tab},
    {"F1", display::key::f1},
    {"F2", display::key::f2},
    {"F3", display::key::f3},
    {"F4", display::key::f4},
    {"F5", display::key::f5},
    {"F6", display::key::f6},
    {"F7", display::key::f7},
    {"F8", display::key::f8},
    {"F9", display::key::f9},
    {"F10", display::key::f10},
    {"F11", display::key::f11},
    {"F12", display::key::f12},
    {"ArrowUp", display::key::up},
    {"ArrowDown", display::key::down},
    {"ArrowLeft", display::key::left},
    {"ArrowRight", display::key::right},
    {"Home", display::key::home},
    {"End", display::key::end},
    {"PageUp", display::key::page_up},
    {"PageDown", display::key::page_down},
    {"Insert", display::key::insert},
    {"Delete", display::key::del},
    {"Clear", display::key::centre},
};

// The page knows a key by its place in this table: every key, in the order of display::key.
constexpr bool lists_every_key_in_order() {
    for (int i = 0; i < static_cast<int>(std::size(key_names)); ++i)
        if (static_cast<int>(key_names[i].named) != i)
            return false;
    return std::size(key_names) == display::key_count;
}
static_assert(lists_every_key_in_order());

} // namespace

std::string named_key_names() {
    std::string names;
    for (const key_name& entry : key_names) {
        if (!names.empty())
            names += ' ';
        names += entry.dom_key;
    }
    return names;
}

std::optional<display::key> named_key_at(int index) {
    if (index < 0 || index >= static_cast<int>(std::size(key_names)))
        return std::nullopt;
    return key_names[index].named;
}
