// SPDX-License-Identifier: MIT
#include "lit_land.h"

#include <algorithm>
#include <cmath>

#include "continent_of_place.h"
#include "land_regions.h"

namespace {

constexpr int max_gap_px = 4;
// Smaller unlit islands are joined only across a gap of one pixel: a longer bridge would be
// more of the map than the island itself.
constexpr size_t min_bridged_island_px = 4;
constexpr size_t min_island_px = 12;

int pixel_of(const fit_target& target) {
    return static_cast<int>(std::floor(target.screen.y)) * map_width_px +
           static_cast<int>(std::floor(target.screen.x));
}

bool in_land_area(int pixel) {
    const int x = pixel % map_width_px, y = pixel / map_width_px;
    return x >= land_left_px && x <= land_right_px && y >= land_top_px && y <= land_bottom_px;
}

std::vector<int> side_neighbours(int pixel) {
    const int x = pixel % map_width_px, y = pixel / map_width_px;
    std::vector<int> result;
    if (x > 0) {
        result.push_back(pixel - 1);
    }
    if (x < map_width_px - 1) {
        result.push_back(pixel + 1);
    }
    if (y > 0) {
        result.push_back(pixel - map_width_px);
    }
    if (y < map_height_px - 1) {
        result.push_back(pixel + map_width_px);
    }
    return result;
}

// Sea where land of this continent may go without touching another continent.
bool may_become_land(const continent_grid& grid, int pixel, int continent) {
    if (!in_land_area(pixel) || grid[static_cast<size_t>(pixel)] != no_continent) {
        return false;
    }
    for (const int next : side_neighbours(pixel)) {
        const int other = grid[static_cast<size_t>(next)];
        if (other != no_continent && other != continent) {
            return false;
        }
    }
    return true;
}

// Which regions hold a seed, and which only a single pixel.
std::vector<int> lighting_of(const land_regions& found, const std::vector<fit_target>& targets) {
    enum { unlit, lit_by_pixel, lit_by_seed };
    std::vector<int> lighting(found.regions.size(), unlit);
    for (const fit_target& target : targets) {
        const int region = found.region_of_pixel[static_cast<size_t>(pixel_of(target))];
        if (region < 0 ||
            found.regions[static_cast<size_t>(region)].continent != target.continent) {
            continue;
        }
        int& light = lighting[static_cast<size_t>(region)];
        light = std::max(light, target.is_seed ? int{lit_by_seed} : int{lit_by_pixel});
    }
    return lighting;
}

// A shortest sea path from the region to seeded land of its continent, at most max_gap_px
// long, or nothing.
std::vector<int> bridge_from(const continent_grid& grid, const land_regions& found,
                             const std::vector<int>& lighting, int region) {
    const int gap_px =
        found.regions[static_cast<size_t>(region)].pixels.size() < min_bridged_island_px
            ? 1
            : max_gap_px;
    const int continent = found.regions[static_cast<size_t>(region)].continent;
    std::vector<int> came_from(grid.size(), -2);
    std::vector<int> frontier = found.regions[static_cast<size_t>(region)].pixels;
    for (const int pixel : frontier) {
        came_from[static_cast<size_t>(pixel)] = -1;
    }
    for (int depth = 0; depth <= gap_px && !frontier.empty(); ++depth) {
        std::vector<int> next_frontier;
        for (const int pixel : frontier) {
            for (const int next : side_neighbours(pixel)) {
                if (came_from[static_cast<size_t>(next)] != -2) {
                    continue;
                }
                const int other_region = found.region_of_pixel[static_cast<size_t>(next)];
                if (depth > 0 && other_region >= 0 &&
                    lighting[static_cast<size_t>(other_region)] == 2 &&
                    found.regions[static_cast<size_t>(other_region)].continent == continent) {
                    std::vector<int> path;
                    for (int step = pixel; came_from[static_cast<size_t>(step)] != -1;
                         step = came_from[static_cast<size_t>(step)]) {
                        path.push_back(step);
                    }
                    return path;
                }
                if (depth < gap_px && may_become_land(grid, next, continent)) {
                    came_from[static_cast<size_t>(next)] = pixel;
                    next_frontier.push_back(next);
                }
            }
        }
        frontier = std::move(next_frontier);
    }
    return {};
}

// One pass of bridging; true when some island was joined.
bool bridge_islands(continent_grid& grid, const std::vector<fit_target>& targets) {
    const land_regions found = find_land_regions(grid);
    const std::vector<int> lighting = lighting_of(found, targets);
    for (size_t region = 0; region < found.regions.size(); ++region) {
        if (lighting[region] == 2) {
            continue;
        }
        const std::vector<int> path = bridge_from(grid, found, lighting, static_cast<int>(region));
        if (path.empty()) {
            continue;
        }
        for (const int pixel : path) {
            grid[static_cast<size_t>(pixel)] = static_cast<int8_t>(found.regions[region].continent);
        }
        return true;
    }
    return false;
}

void drop_unlit_land(continent_grid& grid, const std::vector<fit_target>& targets) {
    const land_regions found = find_land_regions(grid);
    const std::vector<int> lighting = lighting_of(found, targets);
    for (size_t region = 0; region < found.regions.size(); ++region) {
        if (lighting[region] == 0) {
            for (const int pixel : found.regions[region].pixels) {
                grid[static_cast<size_t>(pixel)] = no_continent;
            }
        }
    }
    for (const fit_target& target : targets) {
        const int region = found.region_of_pixel[static_cast<size_t>(pixel_of(target))];
        if (target.is_seed || region < 0 || lighting[static_cast<size_t>(region)] != 1) {
            continue;
        }
        for (const int pixel : found.regions[static_cast<size_t>(region)].pixels) {
            if (pixel != pixel_of(target)) {
                grid[static_cast<size_t>(pixel)] = no_continent;
            }
        }
    }
}

void grow_small_islands(continent_grid& grid, const std::vector<fit_target>& targets) {
    for (int ring = 0; ring < 3; ++ring) {
        const land_regions found = find_land_regions(grid);
        const std::vector<int> lighting = lighting_of(found, targets);
        for (size_t region = 0; region < found.regions.size(); ++region) {
            const land_region& island = found.regions[region];
            if (lighting[region] != 2 || island.pixels.size() >= min_island_px) {
                continue;
            }
            std::vector<int> coast;
            for (const int pixel : island.pixels) {
                for (const int next : side_neighbours(pixel)) {
                    if (may_become_land(grid, next, island.continent)) {
                        coast.push_back(next);
                    }
                }
            }
            for (const int pixel : coast) {
                if (may_become_land(grid, pixel, island.continent)) {
                    grid[static_cast<size_t>(pixel)] = static_cast<int8_t>(island.continent);
                }
            }
        }
    }
}

} // namespace

void keep_lit_land(continent_grid& grid, const std::vector<fit_target>& targets) {
    grow_small_islands(grid, targets);
    while (bridge_islands(grid, targets)) {
    }
    drop_unlit_land(grid, targets);
}
