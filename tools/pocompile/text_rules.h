// SPDX-License-Identifier: MIT
#pragma once
// What the lesson's drawing asks of every text, whatever its language: whole UTF-8, the number
// directives of its format, and room in print_at's buffer (src/shared/print_at.cpp).

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// print_at formats into 140 bytes: a text keeps 139 and its terminating zero.
inline constexpr size_t print_buffer_text_bytes = 139;

// The widest number a format's %d is given: a percentage of 100.
inline constexpr std::string_view widest_number = "100";

// Whether text is UTF-8 throughout: no stray or missing continuation byte, no overlong form, no
// surrogate, nothing past U+10FFFF.
bool is_utf8(std::string_view text);

// The characters of a UTF-8 text, each as its bytes.
std::vector<std::string> utf8_characters(std::string_view text);

// How many %d the text has as a printf format, or nothing when it has another directive or a
// lone '%' (a percent sign is written %%).
std::optional<int> number_directives(std::string_view text);

// The text as print_at writes it into its buffer with each %d at widest_number.
std::string formatted_at_widest(std::string_view text);

// The text with each %d given the number, and %% a percent sign.
std::string formatted_with(std::string_view text, std::string_view number);
