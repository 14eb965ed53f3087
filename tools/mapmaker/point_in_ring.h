// SPDX-License-Identifier: MIT
#pragma once

#include "geo_shapes.h"

// Even-odd test against one closed ring (the last point joins the first).
bool point_in_ring(const geo_ring& ring, geo_point place);
