// SPDX-License-Identifier: MIT
#pragma once
// The texts of lesson_texts (src/language/lesson_texts.h), in the order of its members, each
// with the template entry it comes from. The tool builds without the program's headers, so the
// members are named here; the template and this list must agree, or the build says where not.

#include <cstdint>
#include <string>
#include <vector>

// How the lesson uses a text, which decides what the build asks of it and what the
// pseudo-language makes of it.
enum class text_use : uint8_t {
    shown,         // drawn on the screen through print_at
    answer,        // drawn, and typed by the learner as the answer
    other_answers, // typed only, a list separated by '|' that may be empty
    typed,         // typed only: the quit words, a list separated by '|'
    letters,       // single keys: the yes and the no letters
    ending,        // written to the standard error and the desktop's message box
};

struct lesson_field {
    const char* member;
    int index; // within an array member, else -1
    const char* context;
    const char* english; // the template's msgid
    text_use use;
    bool counted; // a counted_text, from an entry with msgid_plural
};

extern const std::vector<lesson_field> lesson_fields;

// "label_names[2]", or "title".
std::string field_name(const lesson_field& field);
