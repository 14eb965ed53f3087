// SPDX-License-Identifier: MIT
#include "flow/title.h"

#include "language/language_in_use.h"
#include "platform/graphics.h"
#include "shared/print_at.h"
#include "shared/prompts.h"
#include "shared/run_state.h"
#include "shared/text_layout.h"

void show_title() {
    const lesson_texts& texts = lesson_texts_in_use();
    clearviewport();
    const int16_t title_x = place_line(title_place, texts.title).x;
    setcolor(12);
    pen_x = static_cast<int16_t>(title_x + title_shadow_px);
    pen_y = 130;
    print_at(pen_x, pen_y, "%s", texts.title);
    // The yellow copy, drawn over the red one 3 px left and down, gives the title its shadow.
    setcolor(14);
    pen_x = title_x;
    pen_y = 133;
    print_at(pen_x, pen_y, "%s", texts.title);
    setcolor(15);
    pen_x = place_line(appear_line_place, texts.appear_line).x;
    pen_y = 250;
    print_at(pen_x, pen_y, "%s", texts.appear_line);
    prompt_continue();
}
