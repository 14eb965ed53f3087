// SPDX-License-Identifier: MIT
#include "continent_raster.h"

#include "continent_of_place.h"

place_on_land land_at(const land_index& land, geo_point place) {
    if (place.lat_deg < southmost_lat_deg) {
        return {no_continent, -1};
    }
    if (place.lat_deg < solid_antarctic_lat_deg) {
        return {continent_of_place("Antarctica", place), -1};
    }
    const int piece = land.piece_at(place);
    if (piece < 0) {
        return {no_continent, -1};
    }
    return {continent_of_place(land.piece(piece).country, place), piece};
}

place_on_land land_at_screen(const map_warp& warp, const land_index& land, plane_point screen,
                             plane_point& near) {
    near = warp.plane_of(screen, near);
    if (near.x < 0 || near.x >= 360.0) {
        return {no_continent, -1};
    }
    return land_at(land, unproject(near));
}

void render_continents(const map_warp& warp, const land_index& land, continent_grid& grid) {
    grid.fill(no_continent);
    plane_point row_start = warp.plane_of({land_left_px + 0.5, land_top_px + 0.5}, {180, 0});
    for (int y = land_top_px; y <= land_bottom_px; ++y) {
        plane_point near = row_start;
        for (int x = land_left_px; x <= land_right_px; ++x) {
            const place_on_land found = land_at_screen(warp, land, {x + 0.5, y + 0.5}, near);
            at(grid, x, y) = static_cast<int8_t>(found.continent);
            if (x == land_left_px) {
                row_start = near;
            }
        }
    }
}
