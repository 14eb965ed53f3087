// SPDX-License-Identifier: MIT
#pragma once
// Every text the lesson shows, in one language. The build writes one of these for each language
// from po/ (tools/pocompile): English from the template's own texts, the others from their
// catalogues, each checked there for its glyphs, its room on the screen and its formats.
// Texts are UTF-8.

#include <algorithm>
#include <cstdint>

#include "language/continent_count.h"

// The results' counts run from 0 to the ten questions of a quiz.
inline constexpr int most_questions = 10;

// A text whose words change with a count, one text for each count the lesson can show, chosen
// by the language's plural rule when the build wrote the table.
using counted_text = const char* const[most_questions + 1];

// The text for a count, held to the counts the table has.
inline const char* text_for_count(const counted_text& text, int count) {
    return text[std::clamp(count, 0, most_questions)];
}

struct lesson_texts {
    const char* title;           // "CONTINENTS", the title screen's big word
    const char* appear_line;     // "Continents and their names will appear in YELLOW."
    const char* continue_prompt; // "Press any key to continue or ESC to exit."
    const char* show_next_prompt;
    const char* intro_line;
    const char* label_names[continent_count];  // the label row, in capitals
    const char* answer_names[continent_count]; // the name column and the expected answers
    // Further answers taken as right, as the language's schools also name a continent: a list
    // separated by '|', empty when there is none.
    const char* other_answers[continent_count];
    const char* quit_hint; // "Type quit to exit."
    const char* question;  // "Name this continent:"
    const char* correct;
    const char* wrong; // "WRONG: the answer is", the name follows
    const char* score; // "SCORE = %d"
    counted_text got_correct;
    counted_text tried;
    const char* percent; // "YOUR PERCENT SCORE IS %d"
    const char* replay_question;
    const char* yes_letters; // the letters that answer yes at the replay question: "Yy"
    const char* no_letters;  // "Nn"
    const char* quit_words;  // the answers that end the lesson, '|'-separated: "quit"
    // The endings the lesson writes to the standard error and shows in the desktop's message
    // box: what is wrong with the map, after its path ("mworld3.bgi: cannot be found or
    // opened"), and the lack of memory.
    const char* map_not_opened;        // "cannot be found or opened"
    const char* map_header_cut_short;  // "the file is shorter than its header"
    const char* map_too_wide;          // "the picture is wider than the screen"
    const char* map_too_tall;          // "the picture is taller than the screen"
    const char* map_offset_negative;   // "the picture data offset is negative"
    const char* map_data_in_header;    // "the picture data starts inside the header"
    const char* map_picture_cut_short; // "the file is shorter than the picture it announces"
    const char* map_unreadable;        // "the picture could not be read"
    const char* map_block_misshapen;   // "a picture block is not the size of its strip"
    const char* map_data_unreachable;  // "the picture data could not be reached"
    const char* out_of_memory;         // "out of memory"
};

struct lesson_language {
    const char* code;        // "fr"
    const char* native_name; // "Français"
    bool listed;             // false for the pseudo-language, which no list shows
    const lesson_texts* texts;
};
