// SPDX-License-Identifier: MIT
#include "point_in_ring.h"

bool point_in_ring(const geo_ring& ring, geo_point place) {
    bool inside = false;
    for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
        const geo_point& a = ring[i];
        const geo_point& b = ring[j];
        if ((a.lat_deg > place.lat_deg) == (b.lat_deg > place.lat_deg))
            continue;
        const double crossing_lon = a.lon_deg + (place.lat_deg - a.lat_deg) *
                                                    (b.lon_deg - a.lon_deg) /
                                                    (b.lat_deg - a.lat_deg);
        if (place.lon_deg < crossing_lon)
            inside = !inside;
    }
    return inside;
}
