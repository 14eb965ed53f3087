// SPDX-License-Identifier: MIT
#pragma once
// Where the lesson draws each text of a language: the font and size it draws it in, and the
// room it has there, from the text's left edge to what stands beside it or the screen's edge.
// English's rooms are those of its own screens; another language's come from the lesson's own
// layout (shared/text_layout.h, continents/label_layout.h), so that a text the layout cannot
// fit is refused.

#include <string>
#include <vector>

#include "language/lesson_texts.h"

struct text_place {
    const char* name; // "the label row"
    int font;         // DEFAULT_FONT, SMALL_FONT or echo_font
    int size;
    int room_px;
};

// One text of a language at one of its places, formatted with the largest number the place
// shows, as print_at formats it.
struct placed_text {
    std::string field; // lesson_texts's member, as text_origins names it: "label_names[4]"
    std::string text;
    text_place place;
};

// Every text of the language at every place the lesson draws it; the names a learner types,
// one answer at a time, at the echo of the typed line. Lays the language out as the lesson
// does: it becomes the language in use, and graphics must be started, with the stroked font
// found.
std::vector<placed_text> placed_texts(const lesson_language& language);
