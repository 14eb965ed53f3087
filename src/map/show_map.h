// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>

// The header of the map picture file (docs/map-file.md), as last read.
struct map_file_header {
    uint8_t unused[2];
    uint8_t palette_size;
    int8_t palette_colours[16];
    int16_t max_x;
    int16_t max_y;
    int32_t data_offset;
};

inline constexpr const char* map_file_name = "mworld3.bgi";
inline map_file_header map_header{};
inline void* strip_buffers[5] = {};

// Reads the map picture file, sets its palette and draws the picture at (0, 0).
void show_map();
