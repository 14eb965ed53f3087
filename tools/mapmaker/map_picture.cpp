// SPDX-License-Identifier: MIT
#include "map_picture.h"

#include <fstream>
#include <stdexcept>
#include <vector>

#include "continent_of_place.h"

namespace {

constexpr int strip_count = 5;
constexpr int strip_rows = map_height_px / strip_count + 1; // 97: the fifth strip runs past
constexpr int plane_bytes = (map_width_px + 7) / 8;

void put_u16(std::vector<uint8_t>& out, unsigned value) {
    out.push_back(static_cast<uint8_t>(value & 0xFF));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

void put_strip(std::vector<uint8_t>& out, const index_picture& picture, int top) {
    put_u16(out, map_width_px - 1);
    put_u16(out, strip_rows - 1);
    for (int y = top; y < top + strip_rows; ++y) {
        for (int plane = 0; plane < 4; ++plane) {
            for (int byte = 0; byte < plane_bytes; ++byte) {
                uint8_t bits = 0;
                for (int bit = 0; bit < 8; ++bit) {
                    const int x = byte * 8 + bit;
                    const int colour =
                        y < map_height_px ? picture[static_cast<size_t>(y * map_width_px + x)] : 0;
                    if ((colour >> plane) & 1) {
                        bits = static_cast<uint8_t>(bits | (0x80 >> bit));
                    }
                }
                out.push_back(bits);
            }
        }
    }
    put_u16(out, 0);
}

} // namespace

index_picture picture_of(const continent_grid& grid) {
    index_picture picture{};
    for (size_t i = 0; i < grid.size(); ++i) {
        picture[i] = grid[i] == no_continent ? sea_index : land_colour;
    }
    return picture;
}

const std::array<int8_t, 17>& map_palette_record() {
    static const std::array<int8_t, 17> record = {
        16, // entries taken
        8,  // 0: sea, coasts and the borders between continents, dark blue
        2,  // 1: land, green
        -1, -1, -1, -1, -1, -1, -1, -1, // 2-9: unused by the lesson, left as they are
        58,                             // 10: light green, as by default: the quiz's feedback
        62,                             // 11: the highlighted continent and its label, yellow
        60,                             // 12: light red, as by default: the quiz's feedback
        -1,                             // 13
        62,                             // 14: yellow, as by default: the score
        63,                             // 15: white labels and texts
    };
    return record;
}

void write_map_file(const index_picture& picture, const std::string& path) {
    std::vector<uint8_t> out = {0, 0};
    for (const int8_t entry : map_palette_record()) {
        out.push_back(static_cast<uint8_t>(entry));
    }
    put_u16(out, map_width_px - 1);
    put_u16(out, map_height_px - 1);
    constexpr uint32_t data_offset = 27;
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<uint8_t>(data_offset >> shift));
    }
    for (int strip = 0; strip < strip_count; ++strip) {
        put_strip(out, picture, strip * strip_rows);
    }
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    if (!file) {
        throw std::runtime_error("cannot write " + path);
    }
}
