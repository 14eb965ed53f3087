// SPDX-License-Identifier: MIT
#pragma once
// Where the continents part inside the countries that span two of them.

#include "geo_shapes.h"

// West of the Urals, the Ural River and the Caspian, north of the Caucasus, and Thrace.
bool in_european_part(geo_point place);

// East of the Suez Canal and the Gulf of Suez.
bool in_sinai(geo_point place);
