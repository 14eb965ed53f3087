// SPDX-License-Identifier: MIT
#pragma once
// Finds the country polygon under a point of the globe, quickly enough to ask it for every
// pixel of the map.

#include <string>
#include <vector>

#include "geo_shapes.h"

struct geo_edge {
    geo_point a, b;
};

struct land_piece {
    std::string country;
    geo_polygon polygon;
    double min_lon_deg, max_lon_deg, min_lat_deg, max_lat_deg;
    // Edges of all rings, bucketed by whole degree of latitude from min_lat_deg on.
    std::vector<std::vector<geo_edge>> edges_by_lat_band;
};

class land_index {
  public:
    explicit land_index(const std::vector<named_shape>& countries);

    // The piece holding the point, or -1 over the sea. Longitudes are taken modulo 360.
    int piece_at(geo_point place) const;

    const land_piece& piece(int index) const { return pieces_[static_cast<size_t>(index)]; }

  private:
    std::vector<land_piece> pieces_;
    // Pieces whose bounds overlap each 1° × 1° cell, row by row from 90° S.
    std::vector<std::vector<int>> pieces_by_cell_;
};
