// SPDX-License-Identifier: MIT
#pragma once
// The continents as the warp lays them on the screen: one continent index (or no_continent)
// per pixel, sampled at pixel centres.

#include <array>
#include <cstdint>

#include "land_index.h"
#include "map_warp.h"

inline constexpr int map_width_px = 640;
inline constexpr int map_height_px = 480;

// The part of the picture that may hold land; the rest is left to the lesson's texts.
inline constexpr int land_left_px = 1;
inline constexpr int land_right_px = 478;
inline constexpr int land_top_px = 49;
inline constexpr int land_bottom_px = 318;

using continent_grid = std::array<int8_t, map_width_px * map_height_px>;

inline int8_t& at(continent_grid& grid, int x, int y) {
    return grid[static_cast<size_t>(y * map_width_px + x)];
}
inline int8_t at(const continent_grid& grid, int x, int y) {
    return grid[static_cast<size_t>(y * map_width_px + x)];
}

// Land south of this is cut off, so that Antarctica ends in a straight edge above the labels.
inline constexpr double southmost_lat_deg = -84.0;
// South of this all is Antarctica, ice shelves and gaps between pieces alike, so that the band
// holds together along its whole length.
inline constexpr double solid_antarctic_lat_deg = -79.0;

// The continent at one place, and the land piece there (-1 over the sea and on the solid
// south of Antarctica).
struct place_on_land {
    int continent;
    int piece;
};
place_on_land land_at(const land_index& land, geo_point place);

// The same at a screen point; near is a plane point close to the answer, and becomes the
// answer's plane point.
place_on_land land_at_screen(const map_warp& warp, const land_index& land, plane_point screen,
                             plane_point& near);

void render_continents(const map_warp& warp, const land_index& land, continent_grid& grid);
