// SPDX-License-Identifier: MIT
#pragma once
// Turns bytes into a headless key script, in the form docs/fuzzing.md describes: mostly typed
// characters, so that scripts can be written by hand.

#include <cstddef>
#include <cstdint>

void type_key_script(const uint8_t* bytes, size_t byte_count);
