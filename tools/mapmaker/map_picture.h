// SPDX-License-Identifier: MIT
#pragma once
// The map as the lesson reads it: colour indices and the palette record, written in the
// strip layout of docs/map-file.md with blocks as docs/picture-block.md describes.

#include <array>
#include <cstdint>
#include <string>

#include "continent_raster.h"

using index_picture = std::array<uint8_t, map_width_px * map_height_px>;

inline constexpr uint8_t sea_index = 0;
inline constexpr uint8_t land_colour = 1;

// Land in colour 1, everything else in colour 0.
index_picture picture_of(const continent_grid& grid);

// Palette record of the map: size 16, then a 6-bit rgbRGB value per index (docs/graphics.md),
// -1 where the index keeps its default colour.
const std::array<int8_t, 17>& map_palette_record();

// Throws std::runtime_error when the file cannot be written.
void write_map_file(const index_picture& picture, const std::string& path);
