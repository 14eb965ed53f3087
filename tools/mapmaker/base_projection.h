// SPDX-License-Identifier: MIT
#pragma once
// The projection under the warp: Miller's cylindrical projection, cut through the Bering
// Strait so that Asia stays whole, with Antarctica pressed into a thin band.

#include "geo_shapes.h"

struct plane_point {
    double x, y;
};

// Longitude east of the cut, and Miller's northing, both in degrees.
plane_point project(geo_point place);
geo_point unproject(plane_point point);

// Where the map's left edge cuts the globe: the Bering Strait.
inline constexpr double cut_lon_deg = -169.0;
