// SPDX-License-Identifier: MIT
#include "continent_borders.h"

#include "continent_of_place.h"

void separate_continents(continent_grid& grid) {
    const continent_grid before = grid;
    constexpr int offsets[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (int y = 1; y < map_height_px - 1; ++y) {
        for (int x = 1; x < map_width_px - 1; ++x) {
            const int own = at(before, x, y);
            if (own == no_continent) {
                continue;
            }
            for (const auto& offset : offsets) {
                const int other = at(before, x + offset[0], y + offset[1]);
                if (other != no_continent && other < own) {
                    at(grid, x, y) = no_continent;
                }
            }
        }
    }
}
