// SPDX-License-Identifier: MIT
// Makes the lesson's world map picture, data/mworld3.bgi, from Natural Earth's countries
// (docs/map-making.md). Run: mapmaker <countries-50m.json> <output .bgi>
#include <cstdio>
#include <exception>

#include "continent_borders.h"
#include "continent_raster.h"
#include "continents/continent_table.h"
#include "lit_land.h"
#include "map_picture.h"
#include "topojson.h"
#include "warp_fit.h"

namespace {

// Targets at pixel centres, seeds first, in table order.
std::vector<fit_target> lesson_targets() {
    std::vector<fit_target> targets;
    for (int continent = 0; continent < continent_count; ++continent) {
        for (const screen_point& seed : fill_seeds[continent]) {
            targets.push_back({{seed.x + 0.5, seed.y + 0.5}, continent, true});
        }
        for (const screen_point& pixel : fill_pixels[continent]) {
            targets.push_back({{pixel.x + 0.5, pixel.y + 0.5}, continent, false});
        }
    }
    return targets;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: mapmaker <countries-50m.json> <mworld3.bgi>\n");
        return 2;
    }
    try {
        const land_index land(read_topojson(argv[1], "countries"));
        const std::vector<fit_target> targets = lesson_targets();
        const map_warp warp(fit_anchors(land, targets));
        static continent_grid grid;
        render_continents(warp, land, grid);
        separate_continents(grid);
        keep_lit_land(grid, targets);
        write_map_file(picture_of(grid), argv[2]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "mapmaker: %s\n", error.what());
        return 1;
    }
    return 0;
}
