// SPDX-License-Identifier: MIT
#include "flow/title.h"

#include "language/language_in_use.h"
#include "platform/graphics.h"
#include "shared/print_at.h"
#include "shared/prompts.h"
#include "shared/run_state.h"

void show_title() {
    const lesson_texts& texts = lesson_texts_in_use();
    clearviewport();
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 6);
    setcolor(12);
    pen_x = 103;
    pen_y = 130;
    print_at(pen_x, pen_y, "%s", texts.title);
    // The yellow copy, drawn over the red one 3 px left and down, gives the title its shadow.
    setcolor(14);
    pen_x = 100;
    pen_y = 133;
    print_at(pen_x, pen_y, "%s", texts.title);
    settextstyle(SMALL_FONT, HORIZ_DIR, 7);
    setcolor(15);
    pen_x = 50;
    pen_y = 250;
    print_at(pen_x, pen_y, "%s", texts.appear_line);
    prompt_continue();
}
