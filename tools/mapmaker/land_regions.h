// SPDX-License-Identifier: MIT
#pragma once
// The 4-connected areas of one continent's land, as the lesson's border fill sees them.

#include <vector>

#include "continent_raster.h"

struct land_region {
    int continent;
    std::vector<int> pixels; // indices y * map_width_px + x
};

// Every region, and for each pixel the index of its region (-1 over the sea).
struct land_regions {
    std::vector<land_region> regions;
    std::vector<int> region_of_pixel;
};

land_regions find_land_regions(const continent_grid& grid);
