// SPDX-License-Identifier: MIT
#include "land_index.h"

#include <algorithm>
#include <cmath>

namespace {

// Pieces are unwrapped across the antimeridian, so their longitudes run from -180° to 540°.
constexpr int cell_columns = 720;
constexpr int cell_rows = 180;

int cell_column(double lon_deg) {
    return std::clamp(static_cast<int>(std::floor(lon_deg + 180.0)), 0, cell_columns - 1);
}
int cell_row(double lat_deg) {
    return std::clamp(static_cast<int>(std::floor(lat_deg + 90.0)), 0, cell_rows - 1);
}

double mean_lon_deg(const geo_ring& ring) {
    double sum = 0;
    for (const geo_point& p : ring) {
        sum += p.lon_deg;
    }
    return sum / static_cast<double>(ring.size());
}

// TopoJSON rings may jump from +180° to -180° where they cross the antimeridian. Walking each
// step the short way round makes them plain plane polygons; a ring that went round the South
// Pole is closed along the pole.
geo_ring unwrapped(const geo_ring& ring) {
    geo_ring result{ring.front()};
    for (size_t i = 1; i < ring.size(); ++i) {
        double step = ring[i].lon_deg - ring[i - 1].lon_deg;
        step -= 360.0 * std::round(step / 360.0);
        result.push_back({result.back().lon_deg + step, ring[i].lat_deg});
    }
    if (std::abs(result.back().lon_deg - result.front().lon_deg) > 180.0) {
        result.push_back({result.back().lon_deg, -90.0});
        result.push_back({result.front().lon_deg, -90.0});
    }
    return result;
}

void shift_lon(geo_ring& ring, double shift_deg) {
    for (geo_point& p : ring) {
        p.lon_deg += shift_deg;
    }
}

// Unwraps the rings and moves the polygon whole turns east or west so that its outer ring
// lies mostly in [-180°, 180°); its holes follow it. Rings along the pole line itself carry
// no area and are dropped.
geo_polygon normalized(const geo_polygon& polygon) {
    geo_polygon result;
    for (const geo_ring& ring : polygon) {
        bool on_pole_line = true;
        for (const geo_point& p : ring) {
            on_pole_line = on_pole_line && p.lat_deg < -89.9;
        }
        if (!on_pole_line && ring.size() >= 3) {
            result.push_back(unwrapped(ring));
        }
    }
    if (result.empty()) {
        return result;
    }
    const double outer_mean = mean_lon_deg(result.front());
    shift_lon(result.front(), -360.0 * std::floor((outer_mean + 180.0) / 360.0));
    const double frame_mean = mean_lon_deg(result.front());
    for (size_t i = 1; i < result.size(); ++i) {
        shift_lon(result[i], -360.0 * std::round((mean_lon_deg(result[i]) - frame_mean) / 360.0));
    }
    return result;
}

land_piece make_piece(const std::string& country, const geo_polygon& polygon) {
    land_piece piece{country, normalized(polygon), 1e9, -1e9, 1e9, -1e9, {}};
    for (const geo_ring& ring : piece.polygon) {
        for (const geo_point& p : ring) {
            piece.min_lon_deg = std::min(piece.min_lon_deg, p.lon_deg);
            piece.max_lon_deg = std::max(piece.max_lon_deg, p.lon_deg);
            piece.min_lat_deg = std::min(piece.min_lat_deg, p.lat_deg);
            piece.max_lat_deg = std::max(piece.max_lat_deg, p.lat_deg);
        }
    }
    const int bands = static_cast<int>(std::floor(piece.max_lat_deg - piece.min_lat_deg)) + 1;
    piece.edges_by_lat_band.resize(static_cast<size_t>(bands));
    for (const geo_ring& ring : piece.polygon) {
        for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
            const double low = std::min(ring[i].lat_deg, ring[j].lat_deg) - piece.min_lat_deg;
            const double high = std::max(ring[i].lat_deg, ring[j].lat_deg) - piece.min_lat_deg;
            for (int band = static_cast<int>(low); band <= static_cast<int>(high) && band < bands;
                 ++band) {
                piece.edges_by_lat_band[static_cast<size_t>(band)].push_back({ring[i], ring[j]});
            }
        }
    }
    return piece;
}

bool piece_holds(const land_piece& piece, geo_point place) {
    if (place.lon_deg < piece.min_lon_deg || place.lon_deg > piece.max_lon_deg ||
        place.lat_deg < piece.min_lat_deg || place.lat_deg > piece.max_lat_deg) {
        return false;
    }
    const auto band = static_cast<size_t>(place.lat_deg - piece.min_lat_deg);
    bool inside = false;
    for (const geo_edge& edge : piece.edges_by_lat_band[band]) {
        if ((edge.a.lat_deg > place.lat_deg) == (edge.b.lat_deg > place.lat_deg)) {
            continue;
        }
        const double crossing_lon = edge.a.lon_deg + (place.lat_deg - edge.a.lat_deg) *
                                                         (edge.b.lon_deg - edge.a.lon_deg) /
                                                         (edge.b.lat_deg - edge.a.lat_deg);
        if (place.lon_deg < crossing_lon) {
            inside = !inside;
        }
    }
    return inside;
}

} // namespace

land_index::land_index(const std::vector<named_shape>& countries)
    : pieces_by_cell_(static_cast<size_t>(cell_columns * cell_rows)) {
    for (const named_shape& country : countries) {
        for (const geo_polygon& polygon : country.polygons) {
            land_piece piece = make_piece(country.name, polygon);
            if (!piece.polygon.empty()) {
                pieces_.push_back(std::move(piece));
            }
        }
    }
    for (size_t index = 0; index < pieces_.size(); ++index) {
        const land_piece& piece = pieces_[index];
        for (int row = cell_row(piece.min_lat_deg); row <= cell_row(piece.max_lat_deg); ++row) {
            for (int column = cell_column(piece.min_lon_deg);
                 column <= cell_column(piece.max_lon_deg); ++column) {
                pieces_by_cell_[static_cast<size_t>(row * cell_columns + column)].push_back(
                    static_cast<int>(index));
            }
        }
    }
}

int land_index::piece_at(geo_point place) const {
    place.lon_deg -= 360.0 * std::floor((place.lon_deg + 180.0) / 360.0);
    // A piece that reaches past 180° east is found one turn further on.
    for (const double turn_deg : {0.0, 360.0}) {
        const geo_point turned{place.lon_deg + turn_deg, place.lat_deg};
        const size_t cell = static_cast<size_t>(cell_row(turned.lat_deg) * cell_columns +
                                                cell_column(turned.lon_deg));
        for (const int index : pieces_by_cell_[cell]) {
            if (piece_holds(pieces_[static_cast<size_t>(index)], turned)) {
                return index;
            }
        }
    }
    return -1;
}
