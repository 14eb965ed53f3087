// SPDX-License-Identifier: MIT
#pragma once
// Which keys of the page are the display's named keys (docs/web.md).

#include <optional>
#include <string>

#include "display/display.h"

// The DOM names (KeyboardEvent.key) of the named keys, separated by spaces; a key's place in
// this list is its index.
std::string named_key_names();

// The named key at that index of named_key_names(), or nothing outside it.
std::optional<display::key> named_key_at(int index);
