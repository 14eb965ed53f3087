// SPDX-License-Identifier: MIT
#pragma once
// Decoding the UTF-8 of the texts that the text calls draw and measure.

inline constexpr char32_t replacement_character = 0xFFFD;

struct decoded_code_point {
    char32_t code_point;
    int length_bytes;
};

// The code point that starts at text, which is not at its terminating NUL. A byte that does
// not start a whole, shortest, valid sequence (a stray continuation byte, a lead byte whose
// continuation bytes are cut short, an overlong form, a surrogate, a value past U+10FFFF)
// counts on its own as U+FFFD. Reads no byte past the NUL: a NUL is never a continuation.
decoded_code_point decode_utf8(const char* text);
