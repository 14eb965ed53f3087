// SPDX-License-Identifier: MIT
#pragma once
// Reading the UTF-8 of a language's texts and of a typed answer, one character at a time.

// What next_code_point gives for a byte of no UTF-8 sequence: a code above Unicode's, which no
// key types and no table holds.
inline constexpr char32_t not_a_code_point = 0x110000;

// The code point that starts at text, which is not at its terminating NUL, and which it steps
// past; a byte of no whole UTF-8 sequence is not_a_code_point.
char32_t next_code_point(const char*& text);
