// SPDX-License-Identifier: MIT
#include "lesson_screen.h"

#include <cstdio>
#include <stdexcept>
#include <string>

#include "harness/headless_program.h"
#include "map/show_map.h"
#include "platform/files.h"
#include "platform/graphics.h"

void start_headless_graphics() {
    reset_program();
    start_graphics();
}

void show_lesson_map() {
    start_headless_graphics();
    clearviewport();
    show_map();
}

const char* map_file_path() {
    static const std::string path = find_data_file(map_file_name);
    if (path.empty()) {
        throw std::runtime_error("the map file is not in the data directory");
    }
    return path.c_str();
}

// The map's layout (docs/map-file.md): five strips of rows_per_strip rows, one after the other
// from data_offset.
std::vector<std::vector<uint8_t>> read_map_strips() {
    show_lesson_map();
    const int rows_per_strip = (map_header.max_y + 1) / 5;
    const size_t strip_bytes = imagesize(0, 0, map_header.max_x, rows_per_strip);
    std::FILE* file = std::fopen(map_file_path(), "rb");
    if (!file || std::fseek(file, map_header.data_offset, SEEK_SET) != 0) {
        throw std::runtime_error("the map file cannot be read");
    }
    std::vector<std::vector<uint8_t>> strips(5, std::vector<uint8_t>(strip_bytes));
    for (std::vector<uint8_t>& strip : strips) {
        if (std::fread(strip.data(), 1, strip.size(), file) != strip.size()) {
            throw std::runtime_error("the map file is shorter than its strips");
        }
    }
    std::fclose(file);
    return strips;
}
