// SPDX-License-Identifier: MIT
#pragma once

// The seven continents: the lesson's tables of their land, and every language's names of them,
// hold this many, in the order of continents/continent_table.h.
inline constexpr int continent_count = 7;
