// SPDX-License-Identifier: MIT
#pragma once
// Where the lesson's hand-drawn world puts some well-known places. The first warp goes through
// these; the fit then lets each seed find its own land near where this warp puts it.

#include <vector>

#include "map_warp.h"

const std::vector<map_anchor>& layout_guides();

// Two rows of points along Antarctica, its cut southern edge and its usual coast, each laid
// on a straight line near the bottom of the map region, so that the band stays level, wide
// enough to see and inside the region.
const std::vector<map_anchor>& antarctic_edge();
