// SPDX-License-Identifier: MIT
#pragma once
// Decoding the UTF-8 text that SDL reports for typed characters.

#include <string_view>
#include <vector>

// The code points of text. A malformed byte (a stray continuation, an overlong form, a
// surrogate, a value past U+10FFFF or a cut-off sequence) is skipped on its own.
std::vector<char32_t> decode_utf8(std::string_view text);
