// SPDX-License-Identifier: MIT
#include "continents/tour.h"

#include "continents/continent_table.h"
#include "continents/highlight.h"
#include "language/language_in_use.h"
#include "platform/graphics.h"
#include "platform/timing.h"
#include "shared/print_at.h"
#include "shared/prompts.h"
#include "shared/run_state.h"

namespace {

constexpr uint32_t label_pause_ms = 1000;

void draw_row_label() {
    print_at(pen_x, pen_y, "%s", lesson_texts_in_use().label_names[continent_index]);
    if (quiz_mode == 0)
        pause_ms(label_pause_ms);
}

} // namespace

void show_labels() {
    pen_x = 0;
    for (continent_index = 0; continent_index <= 3; ++continent_index) {
        pen_y = 360;
        draw_row_label();
        pen_x += continent_index <= 1 ? 180 : 100;
    }
    pen_x = 0;
    for (continent_index = 4; continent_index <= 6; ++continent_index) {
        pen_y = 380;
        draw_row_label();
        pen_x += continent_index == 4 ? 80 : 140;
    }
    if (quiz_mode == 1) {
        setcolor(0);
        pen_x = 0;
        pen_y = 320;
        print_at(pen_x, pen_y, "%s", lesson_texts_in_use().intro_line);
    }
}

void guided_tour() {
    // The tour shows Europe before Africa, not in index order.
    constexpr int tour_order[] = {0, 1, 3, 2, 4, 5, 6};
    prompt_show_next();
    highlight_on(tour_order[0]);
    for (int step = 1; step < continent_count; ++step) {
        prompt_show_next();
        highlight_off(tour_order[step - 1]);
        highlight_on(tour_order[step]);
    }
    prompt_show_next();
    highlight_off(tour_order[continent_count - 1]);
}

void show_name_list() {
    settextstyle(SMALL_FONT, HORIZ_DIR, 6);
    setcolor(15);
    draw_name_column();
}

void draw_name_column() {
    continent_index = 0;
    pen_y = 60;
    while (pen_y <= 300 && continent_index <= 6) {
        pen_x = 500;
        print_at(pen_x, pen_y, "%s", lesson_texts_in_use().answer_names[continent_index]);
        ++continent_index;
        pen_y += 20;
    }
}
