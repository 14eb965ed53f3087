// SPDX-License-Identifier: MIT
#include "continents/continent_table.h"

namespace {

constexpr screen_point north_america_seeds[] = {
    {74, 166},  {71, 110}, {76, 101},  {83, 96},   {83, 106},  {82, 117},  {97, 113},
    {93, 102},  {96, 91},  {102, 92},  {104, 103}, {110, 105}, {110, 117}, {110, 90},
    {120, 106}, {125, 87}, {158, 100}, {109, 200}, {138, 166},
};
constexpr screen_point south_america_seeds[] = {{127, 254}};
constexpr screen_point africa_seeds[] = {{220, 220}, {243, 256}};
constexpr screen_point europe_seeds[] = {{230, 155}, {179, 127}, {179, 149}, {191, 152}};
constexpr screen_point asia_seeds[] = {
    {310, 150}, {269, 101}, {279, 86},  {286, 73}, {289, 220}, {311, 243}, {337, 226},
    {330, 245}, {353, 231}, {370, 242}, {307, 82}, {312, 232}, {353, 232},
};
constexpr screen_point australia_seeds[] = {
    {340, 270}, {366, 296}, {391, 296}, {402, 283}, {365, 297},
};
constexpr screen_point antarctica_seeds[] = {{232, 311}};

constexpr screen_point south_america_pixels[] = {{119, 296}};
constexpr screen_point europe_pixels[] = {{206, 179}};
constexpr screen_point asia_pixels[] = {{341, 241}, {325, 203}};

} // namespace

const std::span<const screen_point> fill_seeds[continent_count] = {
    north_america_seeds, south_america_seeds, africa_seeds,     europe_seeds,
    asia_seeds,          australia_seeds,     antarctica_seeds,
};

const std::span<const screen_point> fill_pixels[continent_count] = {
    {}, south_america_pixels, {}, europe_pixels, asia_pixels, {}, {},
};

const screen_point label_positions[continent_count] = {
    {0, 360}, {180, 360}, {360, 360}, {460, 360}, {0, 380}, {80, 380}, {220, 380},
};
