// SPDX-License-Identifier: MIT
#pragma once
// The graphics layer's current settings, shared by its drawing and text files. Every graphics
// start puts them back to these defaults.

struct graphics_settings {
    int colour = 15;
    int fill_colour = 15;
    int font = 0; // DEFAULT_FONT
    int size = 1;
};

extern graphics_settings current_graphics_settings;

// Ends the program with the graphics error when graphics are not on; every call but
// initgraph, closegraph and imagesize starts with it.
void require_graphics();
