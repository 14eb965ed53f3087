// SPDX-License-Identifier: MIT
#pragma once
// The program-wide run state: the few variables the lesson's routines share instead of passing
// arguments. All are 16-bit signed and 0 at start, as the routines that read them expect.

#include <cstdint>

#include "platform/console.h"

// Flow: the quiz seed, the graphics start's choices and tour/quiz behaviour.
inline int16_t start_seed = 0;
inline int16_t graph_driver = 0;
inline int16_t graph_mode = 0;
inline int16_t quiz_mode = 0; // 0 tour mode, 1 quiz mode

// Screen text: the pen of print_at and the last key code read (or answer comparison).
inline int16_t pen_x = 0;
inline int16_t pen_y = 0;
inline int16_t last_key = 0;

// The continent in hand: the one asked in the quiz, and the loop counter of the label row and
// the name column.
inline int16_t continent_index = 0;

// Highlighting.
inline int16_t outline_colour = 0;
inline int16_t fill_colour = 0;
inline int16_t label_colour = 0;

// Quiz.
inline int16_t score = 0;
inline int16_t questions_tried = 0;
inline int16_t question_number = 0;
inline char answer_buffer[82] = {};
// The answer typed in another language than English, in UTF-8: as many characters as
// answer_buffer holds, each in as many bytes as a UTF-8 line may take (platform/console.h).
inline char answer_utf8[(sizeof answer_buffer - 1) * utf8_line_bytes_per_character + 1] = {};

// Puts every variable back to its start value, as for a fresh run; the tests run many.
void reset_run_state();
