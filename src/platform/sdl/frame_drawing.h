// SPDX-License-Identifier: MIT
#pragma once
// Drawing the 640×480 frame of colour indices into a window surface, letterboxed.

#include <SDL.h>

#include <array>
#include <cstdint>

#include "platform/display.h"

void draw_frame(SDL_Surface* surface, const uint8_t* indices,
                const std::array<display::rgb, 16>& colours);
