// SPDX-License-Identifier: MIT
#pragma once
// Drawing the 640×480 frame of colour indices into a window surface, scaled and letterboxed
// (docs/display.md#scaling).

#include <SDL.h>

#include <array>
#include <cstdint>

#include "display/display.h"

// Whether draw_frame can write surfaces of this format: 2 or 4 bytes a pixel.
bool can_draw_frame(const SDL_PixelFormat* format);

// Draws nothing into a surface that can_draw_frame refuses.
void draw_frame(SDL_Surface* surface, const uint8_t* indices,
                const std::array<display::rgb, 16>& colours, display::scaling rule);
