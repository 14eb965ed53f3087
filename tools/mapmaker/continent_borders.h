// SPDX-License-Identifier: MIT
#pragma once

#include "continent_raster.h"

// Where two continents touch side by side (Panama, Suez, the Urals, the Bosporus), the pixel
// of the continent with the higher index becomes sea, so that a 4-connected fill of one never
// runs into the other.
void separate_continents(continent_grid& grid);
