// SPDX-License-Identifier: MIT
#pragma once
// The picture at a size that is no whole multiple of it, crisp: every picture pixel a solid
// block of its colour, and only the one surface pixel on each seam between two blocks a blend
// of the two, by how much of it each covers (docs/display.md#scaling).

#include <SDL.h>

#include <array>
#include <cstdint>

#include "display/sdl/letterbox.h"

// The 16 colours in the surface's pixel format.
using mapped_colours = std::array<uint32_t, 16>;

// Writes the picture's area of a locked surface of 2 or 4 bytes a pixel. The box lies inside
// the surface, as the fill gives it.
void draw_blended_picture(SDL_Surface* surface, const uint8_t* indices,
                          const mapped_colours& mapped, letterbox box);
