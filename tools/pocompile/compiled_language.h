// SPDX-License-Identifier: MIT
#pragma once
// A language as the tables will hold it: each text of lesson_fields, with where it came from.

#include <string>
#include <vector>

#include "language/lesson_texts.h"

struct compiled_text {
    // The text, or for a counted one its text for each count from 0 to most_questions.
    std::vector<std::string> forms;
    // Where a refusal points: "po/fr.po:57: msgctxt "label" msgid "AFRICA"".
    std::string origin;
};

struct compiled_language {
    std::string code;        // "fr"
    std::string native_name; // "Français"
    bool listed = true;
    std::vector<compiled_text> texts; // in the order of lesson_fields
};
