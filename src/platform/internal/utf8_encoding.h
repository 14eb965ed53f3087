// SPDX-License-Identifier: MIT
#pragma once
// Encoding a character in UTF-8, for a typed line that keeps its characters as they were typed.

#include <cstddef>

// The longest UTF-8 sequence of a character.
inline constexpr size_t longest_utf8_bytes = 4;

// Writes the code point, a Unicode scalar value, in UTF-8 at out, which has room for
// longest_utf8_bytes; returns how many bytes it wrote, 1 to 4.
size_t encode_utf8(char32_t code_point, char* out);
