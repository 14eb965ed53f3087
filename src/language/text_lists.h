// SPDX-License-Identifier: MIT
#pragma once
// Reading the texts of a table that are lists: answers separated by '|' ("quit", the other
// names of a continent) and the letters that answer a question by one key ("Yy").

#include <string_view>

// Whether word is one of the list's, compared exactly, case and all. An empty word is in no
// list, and an empty list holds nothing.
bool list_holds(const char* list, std::string_view word);

// Whether the key code (the console's, a character's Latin-1 code) is one of the letters,
// which are UTF-8.
bool letters_hold(const char* letters, int key);
