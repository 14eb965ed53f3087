// SPDX-License-Identifier: MIT
#pragma once
// Which continent a piece of a country belongs to on the lesson's map. Indices are those of
// src/continents/continent_table.h; no_continent marks land the map leaves off.

#include <string>

#include "geo_shapes.h"

inline constexpr int no_continent = -1;

// The continent of the country's land at this place. Most countries lie on one continent;
// Russia, Kazakhstan and Turkey are split along the Urals, the Ural River, the Caspian and the
// Caucasus, Egypt at Suez, and far-off territories go with the land they lie next to.
int continent_of_place(const std::string& country, geo_point place);
