// SPDX-License-Identifier: MIT
#include "map_warp.h"

namespace {

std::vector<control_point> control_points_of(const std::vector<map_anchor>& anchors) {
    std::vector<control_point> points;
    for (const map_anchor& anchor : anchors) {
        points.push_back({project(anchor.place), anchor.screen});
    }
    return points;
}

} // namespace

map_warp::map_warp(const std::vector<map_anchor>& anchors) : spline_(control_points_of(anchors)) {}

plane_point map_warp::screen_of(geo_point place) const {
    return spline_.apply(project(place));
}

plane_point map_warp::plane_of(plane_point screen, plane_point near) const {
    return spline_.invert(screen, near);
}

bool map_warp::folds() const {
    for (double y = -90; y <= 120; y += 1) {
        for (double x = 0; x < 360; x += 1) {
            const std::array<double, 4> j = spline_.jacobian({x, y});
            // Screen y grows downwards while northing grows upwards: an unfolded map has a
            // negative determinant everywhere.
            if (j[0] * j[3] - j[1] * j[2] >= 0) {
                return true;
            }
        }
    }
    return false;
}
