// SPDX-License-Identifier: MIT
#pragma once
// The codes of the keys that the program compares with, as the console gives them
// (docs/keys.md).

inline constexpr int key_escape = 27;
inline constexpr int key_enter = 13;
inline constexpr int key_backspace = 8;
