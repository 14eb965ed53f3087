// SPDX-License-Identifier: MIT
#pragma once
// From the globe to the screen and back: the base projection, then the fitted thin-plate
// spline.

#include <vector>

#include "base_projection.h"
#include "geo_shapes.h"
#include "thin_plate_spline.h"

struct map_anchor {
    geo_point place;
    plane_point screen;
};

class map_warp {
  public:
    explicit map_warp(const std::vector<map_anchor>& anchors);

    plane_point screen_of(geo_point place) const;

    // The place that shows at a screen point; near is a plane point close to the answer
    // (for example that of the neighbouring pixel).
    plane_point plane_of(plane_point screen, plane_point near) const;

    double bending_energy() const { return spline_.bending_energy(); }

    // True when some part of the globe comes out mirrored, so that the map would lie over
    // itself; looked at every degree.
    bool folds() const;

  private:
    thin_plate_spline spline_;
};
