// SPDX-License-Identifier: MIT
#include "land_regions.h"

#include "continent_of_place.h"

land_regions find_land_regions(const continent_grid& grid) {
    land_regions found;
    found.region_of_pixel.assign(grid.size(), -1);
    std::vector<int> stack;
    for (int start = 0; start < static_cast<int>(grid.size()); ++start) {
        const int continent = grid[static_cast<size_t>(start)];
        if (continent == no_continent || found.region_of_pixel[static_cast<size_t>(start)] >= 0) {
            continue;
        }
        const int region = static_cast<int>(found.regions.size());
        found.regions.push_back({continent, {}});
        stack.push_back(start);
        found.region_of_pixel[static_cast<size_t>(start)] = region;
        while (!stack.empty()) {
            const int pixel = stack.back();
            stack.pop_back();
            found.regions.back().pixels.push_back(pixel);
            const int x = pixel % map_width_px, y = pixel / map_width_px;
            const int neighbours[4] = {x > 0 ? pixel - 1 : -1,
                                       x < map_width_px - 1 ? pixel + 1 : -1,
                                       y > 0 ? pixel - map_width_px : -1,
                                       y < map_height_px - 1 ? pixel + map_width_px : -1};
            for (const int next : neighbours) {
                if (next >= 0 && grid[static_cast<size_t>(next)] == continent &&
                    found.region_of_pixel[static_cast<size_t>(next)] < 0) {
                    found.region_of_pixel[static_cast<size_t>(next)] = region;
                    stack.push_back(next);
                }
            }
        }
    }
    return found;
}
