// SPDX-License-Identifier: MIT
#pragma once
// Land shapes on the globe, as the map maker reads them.

#include <string>
#include <vector>

struct geo_point {
    double lon_deg, lat_deg;
};

using geo_ring = std::vector<geo_point>;

// Outer ring and holes; the rings are filled by the even-odd rule.
using geo_polygon = std::vector<geo_ring>;

struct named_shape {
    std::string name;
    std::vector<geo_polygon> polygons;
};
