// SPDX-License-Identifier: MIT
#include "continents/label_layout.h"

#include <algorithm>

#include "language/language_in_use.h"
#include "platform/graphics.h"
#include "shared/text_layout.h"

namespace {

constexpr int label_gap_px = 32;
constexpr int narrowest_label_gap_px = 20;
// What a label row and the name column leave free at the screen's right edge.
constexpr int right_margin_px = 10;
constexpr int row_right_px = screen_width_px - right_margin_px;

// Another language's second row stands lower than English's, so that the marks under the first
// row's letters and those over the second's keep apart (docs/graphics.md).
constexpr int second_row_drop_px = 4;

constexpr int english_name_column_x = 500;
// The map picture's land lies left of this (docs/map-making.md, what the map must provide).
constexpr int map_right_edge_px = 440;

int label_width_px(int continent) {
    return textwidth(lesson_texts_in_use().label_names[continent]);
}

// The labels of a row share its y in English's places.
bool same_row(int continent, int other) {
    return label_positions[continent].y == label_positions[other].y;
}

int row_gap_px(int continent) {
    int labels_px = 0;
    int gaps = -1;
    for (int other = 0; other < continent_count; ++other) {
        if (same_row(continent, other)) {
            labels_px += label_width_px(other);
            ++gaps;
        }
    }
    if (gaps == 0) {
        return label_gap_px;
    }
    return std::clamp((row_right_px - labels_px) / gaps, narrowest_label_gap_px, label_gap_px);
}

// The label after the continent's in its row, or -1 for the last.
int next_in_row(int continent) {
    for (int other = continent + 1; other < continent_count; ++other) {
        if (same_row(continent, other)) {
            return other;
        }
    }
    return -1;
}

} // namespace

screen_point label_place(int continent) {
    const screen_point english = label_positions[continent];
    if (!laid_out_by_measure()) {
        return english;
    }
    const int gap_px = row_gap_px(continent);
    int x = 0;
    for (int before = 0; before < continent; ++before) {
        if (same_row(continent, before)) {
            x += label_width_px(before) + gap_px;
        }
    }
    const int y = english.y == label_positions[0].y ? english.y : english.y + second_row_drop_px;
    return {static_cast<int16_t>(x), static_cast<int16_t>(y)};
}

int label_room_px(int continent) {
    const int x = label_place(continent).x;
    const int next = next_in_row(continent);
    if (next < 0) {
        return row_right_px - x;
    }
    return label_place(next).x - narrowest_label_gap_px - x;
}

int name_column_x() {
    if (!laid_out_by_measure()) {
        return english_name_column_x;
    }
    int widest_px = 0;
    for (const char* name : lesson_texts_in_use().answer_names) {
        widest_px = std::max(widest_px, textwidth(name));
    }
    return std::min(english_name_column_x, screen_width_px - right_margin_px - widest_px);
}

int name_column_room_px() {
    return screen_width_px - right_margin_px - map_right_edge_px;
}
