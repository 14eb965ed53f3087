// SPDX-License-Identifier: MIT
#include "shared/prompts.h"

#include "language/language_in_use.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/process.h"
#include "shared/print_at.h"
#include "shared/run_state.h"
#include "shared/text_layout.h"

namespace {

constexpr int16_t prompt_y = 450;

void show_prompt(const line_place& place, const char* text) {
    setcolor(15);
    pen_x = place_line(place, text).x;
    pen_y = prompt_y;
    print_at(pen_x, pen_y, "%s", text);
}

// ESC leaves the prompt standing: the program ends on it.
void wait_for_key() {
    last_key = static_cast<int16_t>(read_key());
    if (last_key == key_escape) {
        closegraph();
        end_program(1);
    }
}

void erase_prompt(const line_place& place, const char* text) {
    setcolor(0);
    pen_x = place_line(place, text).x;
    pen_y = prompt_y;
    print_at(pen_x, pen_y, "%s", text);
}

} // namespace

void prompt_continue() {
    const char* text = lesson_texts_in_use().continue_prompt;
    show_prompt(continue_prompt_place, text);
    wait_for_key();
    erase_prompt(continue_prompt_place, text);
}

void prompt_show_next() {
    const char* text = lesson_texts_in_use().show_next_prompt;
    show_prompt(show_next_prompt_place, text);
    wait_for_key();
    erase_prompt(show_next_prompt_place, text);
    // The tour's highlights draw the labels in the style left selected here.
    settextstyle(SMALL_FONT, HORIZ_DIR, 7);
}
