// SPDX-License-Identifier: MIT
#include "continents/highlight.h"

#include "continents/continent_table.h"
#include "continents/label_layout.h"
#include "language/language_in_use.h"
#include "platform/graphics.h"
#include "shared/print_at.h"
#include "shared/run_state.h"

namespace {

// Every area of a continent is closed off by outline_colour, so each fill stays on its land.
void fill_continent(int continent) {
    setcolor(outline_colour);
    setfillstyle(SOLID_FILL, fill_colour);
    for (const screen_point seed : fill_seeds[continent]) {
        floodfill(seed.x, seed.y, outline_colour);
    }
    for (const screen_point pixel : fill_pixels[continent]) {
        putpixel(pixel.x, pixel.y, fill_colour);
    }
}

// Redraws the label over the one in the label row, so only its colour changes. The tour's key
// prompt has just selected the label style for every continent but the first.
void draw_label(int continent) {
    if (continent == 0) {
        settextstyle(SMALL_FONT, HORIZ_DIR, 7);
    }
    setcolor(label_colour);
    const screen_point at = label_place(continent);
    pen_x = at.x;
    pen_y = at.y;
    print_at(pen_x, pen_y, "%s", lesson_texts_in_use().label_names[continent]);
}

} // namespace

void highlight_on(int continent) {
    if (continent == 0) {
        outline_colour = 0;
    }
    fill_colour = 11;
    fill_continent(continent);
    if (quiz_mode == 0) {
        label_colour = 11;
        draw_label(continent);
    }
}

void highlight_off(int continent) {
    fill_colour = 1;
    fill_continent(continent);
    if (quiz_mode == 0) {
        label_colour = 15;
        draw_label(continent);
    }
}
