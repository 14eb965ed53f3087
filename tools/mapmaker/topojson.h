// SPDX-License-Identifier: MIT
#pragma once
// Reads one geometry collection of a TopoJSON file (as the world-atlas package ships Natural
// Earth) into polygons in degrees.

#include <string>
#include <vector>

#include "geo_shapes.h"

// Each geometry of objects.<object_name>, named by its properties.name (empty when it has
// none). Throws std::runtime_error when the file cannot be read or is not such a topology.
std::vector<named_shape> read_topojson(const std::string& path, const std::string& object_name);
