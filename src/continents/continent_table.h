// SPDX-License-Identifier: MIT
#pragma once
// What the lesson knows of the seven continents: where their land lies on the map picture and
// where their labels stand; their names are each language's (language/lesson_texts.h). The map
// picture (data/mworld3.bgi) is made to fit these points; docs/map-file.md says what it must
// provide.

#include <cstdint>
#include <span>

#include "language/continent_count.h"

struct screen_point {
    int16_t x, y;
};

// Index: 0 North America, 1 South America, 2 Africa, 3 Europe, 4 Asia, 5 Australia,
// 6 Antarctica.
// Flood-fill seeds of each continent, in fill order, and the single pixels set after them.
extern const std::span<const screen_point> fill_seeds[continent_count];
extern const std::span<const screen_point> fill_pixels[continent_count];

// Top-left corner of each continent's label in the label row.
extern const screen_point label_positions[continent_count];
