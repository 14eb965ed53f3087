// SPDX-License-Identifier: MIT
#pragma once
// Reading the texts of a table that are lists: answers separated by '|' ("quit", the other
// names of a continent) and the letters that answer a question by one key ("Yy").

#include <cstdint>
#include <string_view>

// How a typed word is compared with a table's: exactly, case and all, or with case and accents
// folded on both sides (answer_folding.h).
enum class word_comparison : uint8_t { exact, folded };

// Whether the typed word is the table's word. An empty word is none.
bool words_match(std::string_view typed, std::string_view word, word_comparison comparison);

// Whether the typed word is one of the list's. An empty list holds nothing.
bool list_holds(const char* list, std::string_view typed, word_comparison comparison);

// Whether the key code (the console's, a character's Latin-1 code) is one of the letters,
// which are UTF-8.
bool letters_hold(const char* letters, int key);
