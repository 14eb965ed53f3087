// SPDX-License-Identifier: MIT
#pragma once
// Decoding the UTF-8 text that SDL reports for typed characters.

#include <optional>
#include <string_view>

// Takes the first code point off the front of text, or nothing once text is used up. A
// malformed byte (a stray continuation, an overlong form, a surrogate, a value past U+10FFFF or
// a cut-off sequence) is skipped on its own. Allocates nothing: it runs inside the window's
// waits, also when memory has run out.
std::optional<char32_t> take_code_point(std::string_view& text);
