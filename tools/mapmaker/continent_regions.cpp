// SPDX-License-Identifier: MIT
#include "continent_regions.h"

#include "point_in_ring.h"

namespace {

// Traced along the Polar and Southern Urals, down the Ural River to the Caspian, across it to
// the Russian side of the Greater Caucasus, along the Black Sea and through the Bosporus and
// the Dardanelles. The Arctic islands east of the Barents Sea stay with Asia.
const geo_ring european_part = {
    {-30.0, 88.0}, {44.0, 88.0}, {44.0, 71.5},  {57.0, 69.3}, {66.5, 69.0},  {65.0, 67.5},
    {63.0, 66.0},  {59.5, 64.0}, {59.3, 61.5},  {59.5, 59.0}, {59.0, 56.5},  {59.3, 54.5},
    {58.6, 51.2},  {55.1, 51.8}, {51.4, 51.2},  {51.5, 49.5}, {51.9, 47.1},  {49.0, 42.0},
    {41.6, 42.0},  {36.0, 43.0}, {30.0, 43.0},  {29.1, 41.3}, {28.0, 40.95}, {26.8, 40.45},
    {26.0, 40.0},  {20.0, 34.0}, {-30.0, 34.0},
};

const geo_ring sinai = {
    {32.32, 31.6}, {32.30, 30.6}, {32.55, 29.95}, {34.0, 27.5}, {36.0, 27.5}, {36.0, 32.0},
};

} // namespace

bool in_european_part(geo_point place) {
    return point_in_ring(european_part, place);
}

bool in_sinai(geo_point place) {
    return point_in_ring(sinai, place);
}
