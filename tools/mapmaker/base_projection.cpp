// SPDX-License-Identifier: MIT
#include "base_projection.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double degree_rad = std::numbers::pi / 180.0;

// South of this, one degree of latitude takes 0.4 of Miller's height: the lesson shows
// Antarctica as a band along the bottom of the map, not as the huge strip Miller makes of it.
constexpr double antarctic_lat_deg = -62.0;
constexpr double antarctic_squeeze = 0.4;

double miller_deg(double lat_deg) {
    return 1.25 * std::log(std::tan(std::numbers::pi / 4 + 0.4 * lat_deg * degree_rad)) /
           degree_rad;
}

double inverse_miller_deg(double northing_deg) {
    return 2.5 * (std::atan(std::exp(0.8 * northing_deg * degree_rad)) - std::numbers::pi / 4) /
           degree_rad;
}

} // namespace

plane_point project(geo_point place) {
    double east_deg = place.lon_deg - cut_lon_deg;
    east_deg -= 360.0 * std::floor(east_deg / 360.0);
    if (place.lat_deg >= antarctic_lat_deg) {
        return {east_deg, miller_deg(place.lat_deg)};
    }
    return {east_deg, miller_deg(antarctic_lat_deg) +
                          (place.lat_deg - antarctic_lat_deg) * antarctic_squeeze};
}

geo_point unproject(plane_point point) {
    const double lon_deg = point.x + cut_lon_deg;
    const double antarctic_northing = miller_deg(antarctic_lat_deg);
    if (point.y >= antarctic_northing) {
        return {lon_deg, inverse_miller_deg(point.y)};
    }
    return {lon_deg, antarctic_lat_deg + (point.y - antarctic_northing) / antarctic_squeeze};
}
