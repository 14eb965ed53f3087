// SPDX-License-Identifier: MIT
#pragma once
// Makes every piece of land light up with its continent: the lesson lights a continent only
// by border-filling from its seeds and setting its single pixels, so land that none of them
// reaches would stay dark while the rest of its continent turns yellow.

#include <vector>

#include "continent_raster.h"
#include "warp_fit.h"

// Islands within a short gap of seeded land of their continent (a few pixels, one for the
// smallest) are joined to it by a land bridge one pixel wide; the others are left off the map.
// Land lit only by a single pixel shrinks to that pixel. Seeded islands smaller than min_island_px
// grow by whole rings of coast.
void keep_lit_land(continent_grid& grid, const std::vector<fit_target>& targets);
