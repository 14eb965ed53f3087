// SPDX-License-Identifier: MIT
#include "layout_guides.h"

#include "continent_raster.h"

const std::vector<map_anchor>& layout_guides() {
    static const std::vector<map_anchor> guides = {
        {{-112.0, 42.0}, {74, 166}},  // Utah
        {{-56.0, 48.6}, {138, 166}},  // Newfoundland
        {{-41.0, 74.0}, {158, 100}},  // Greenland
        {{-60.0, -12.0}, {127, 254}}, // the heart of South America
        {{-68.5, -54.0}, {119, 296}}, // Tierra del Fuego
        {{20.0, 5.0}, {220, 220}},    // the heart of Africa
        {{46.7, -19.5}, {243, 256}},  // Madagascar
        {{-18.8, 64.9}, {179, 127}},  // Iceland
        {{-8.0, 53.3}, {179, 149}},   // Ireland
        {{-1.5, 52.8}, {191, 152}},   // Great Britain
        {{14.2, 37.5}, {206, 179}},   // Sicily
        {{55.0, 80.7}, {286, 73}},    // Franz Josef Land
        {{57.0, 75.5}, {279, 86}},    // Novaya Zemlya, north island
        {{55.5, 72.0}, {269, 101}},   // Novaya Zemlya, south island
        {{97.0, 79.5}, {307, 82}},    // Severnaya Zemlya
        {{80.7, 7.7}, {289, 220}},    // Sri Lanka
        {{100.5, 0.0}, {312, 232}},   // Sumatra
        {{104.0, -4.5}, {311, 243}},  // Sumatra, the south
        {{112.5, -7.5}, {330, 245}},  // Java
        {{121.0, -8.6}, {341, 241}},  // Flores
        {{117.0, 3.0}, {337, 226}},   // Borneo
        {{133.5, -1.2}, {353, 231}},  // New Guinea, the Bird's Head
        {{145.0, -6.0}, {370, 242}},  // New Guinea, the east
        {{109.7, 19.2}, {325, 203}},  // Hainan
        {{134.0, -25.0}, {340, 270}}, // the heart of Australia
        {{146.6, -42.0}, {366, 296}}, // Tasmania
        {{170.5, -44.0}, {391, 296}}, // South Island
        {{175.5, -39.0}, {402, 283}}, // North Island
    };
    return guides;
}

const std::vector<map_anchor>& antarctic_edge() {
    static const std::vector<map_anchor> edge = [] {
        std::vector<map_anchor> points;
        // Across the globe at the scale the seeds give the southern continents (1.15 px a
        // degree, from Tierra del Fuego, Madagascar, Tasmania and New Zealand), so that the
        // band shears no land above it.
        constexpr double west_px = 7, east_px = 414;
        // Kept a little inside the cut, whose two sides are the same meridian.
        constexpr double first_deg = 3, last_deg = 357;
        // The coast's usual latitude, and the band's top there.
        constexpr double coast_lat_deg = -68, coast_px = 306;
        for (int step = 0; step <= 6; ++step) {
            const double east_of_cut_deg = first_deg + (last_deg - first_deg) * step / 6;
            const double x_px = west_px + (east_px - west_px) * step / 6;
            points.push_back(
                {{cut_lon_deg + east_of_cut_deg, southmost_lat_deg}, {x_px, land_bottom_px + 0.4}});
            points.push_back({{cut_lon_deg + east_of_cut_deg, coast_lat_deg}, {x_px, coast_px}});
        }
        return points;
    }();
    return edge;
}
