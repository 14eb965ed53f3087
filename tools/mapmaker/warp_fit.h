// SPDX-License-Identifier: MIT
#pragma once
// Fits the warp to the lesson's table: every fill seed and single pixel must come to lie
// inside land of its own continent.

#include <vector>

#include "land_index.h"
#include "map_warp.h"

struct fit_target {
    plane_point screen;
    int continent;
    // A fill seed needs land around it; a single pixel only needs its own.
    bool is_seed;
};

// The anchors of the fitted warp. Each target gets an anchor on a place of its continent's
// land, some way in from the coast; then, target by target, each anchor is moved within its
// land piece while that lowers the warp's bending.
std::vector<map_anchor> fit_anchors(const land_index& land, const std::vector<fit_target>& targets);
