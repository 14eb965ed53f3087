// SPDX-License-Identifier: MIT
#include "continents/tour.h"

#include "continents/continent_table.h"
#include "continents/highlight.h"
#include "continents/label_layout.h"
#include "language/language_in_use.h"
#include "platform/graphics.h"
#include "platform/timing.h"
#include "shared/print_at.h"
#include "shared/prompts.h"
#include "shared/run_state.h"
#include "shared/text_layout.h"

namespace {

constexpr uint32_t label_pause_ms = 1000;

void draw_row_label() {
    print_at(pen_x, pen_y, "%s", lesson_texts_in_use().label_names[continent_index]);
    if (quiz_mode == 0) {
        pause_ms(label_pause_ms);
    }
}

} // namespace

void show_labels() {
    settextstyle(SMALL_FONT, HORIZ_DIR, 7);
    for (continent_index = 0; continent_index < continent_count; ++continent_index) {
        const screen_point at = label_place(continent_index);
        pen_x = at.x;
        pen_y = at.y;
        draw_row_label();
    }
    if (quiz_mode == 1) {
        setcolor(0);
        const char* intro_line = lesson_texts_in_use().intro_line;
        pen_x = place_line(intro_line_place, intro_line).x;
        pen_y = intro_line_y();
        print_at(pen_x, pen_y, "%s", intro_line);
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
    const auto column_x = static_cast<int16_t>(name_column_x());
    while (pen_y <= 300 && continent_index <= 6) {
        pen_x = column_x;
        print_at(pen_x, pen_y, "%s", lesson_texts_in_use().answer_names[continent_index]);
        ++continent_index;
        pen_y += 20;
    }
}
