// SPDX-License-Identifier: MIT
#pragma once
// What the lesson needs of its map picture (docs/map-making.md, "What the map must provide"),
// checked on the screen after show_map has drawn it, with the program's own graphics calls:
// each continent is highlighted and restored by the lesson's own highlight, in quiz mode.

#include <string>
#include <vector>

struct map_failure {
    std::string continent; // the continent's name, or "" for the picture as a whole
    int x, y;              // the point at fault, or -1, -1
    std::string fault;
};

// Checks the map on the screen and its palette. Leaves the screen as it found it when the map
// restores cleanly.
std::vector<map_failure> check_shown_map();

// "Europe (206, 179): <fault>", for reports.
std::string describe(const map_failure& failure);
