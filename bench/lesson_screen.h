// SPDX-License-Identifier: MIT
#pragma once
// The lesson's screen on the headless backend, set up as the lesson leaves it, for the
// benchmarks to draw on.

#include <cstdint>
#include <vector>

// A fresh program with graphics started: blank screen, default palette.
void start_headless_graphics();

// Graphics started and the world map shown, as after the title screen.
void show_lesson_map();

// The five strip blocks of the map file, each exactly as the file holds it.
std::vector<std::vector<uint8_t>> read_map_strips();

// Where the lesson's map file is found.
const char* map_file_path();
