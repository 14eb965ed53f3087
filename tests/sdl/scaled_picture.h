// SPDX-License-Identifier: MIT
#pragma once
// A check of a surface that shows the 640×480 frame scaled into a box, worked out from the
// rule in docs/display.md#scaling and not from the backend's code.

#include <SDL.h>

#include <array>
#include <cstdint>

#include "display/display.h"
#include "display/sdl/letterbox.h"

// A frame of 16 colours that all differ from their neighbours in every channel, so that a
// block shifted by one pixel, a seam blended the wrong way or a blend where none belongs shows.
struct test_frame {
    std::array<uint8_t, display::frame_width_px * display::frame_height_px> indices;
    std::array<display::rgb, 16> colours;
};
test_frame make_test_frame();

// Every surface pixel wholly inside one picture pixel must be exactly its colour; one on a seam
// the blend of the picture pixels it touches, weighted by how much of it each covers, within
// tolerance levels a channel; every pixel outside the box black. Coverage in 64ths, rounded on
// each axis and blended twice where rows and columns both meet, is off by up to 5 levels of
// 255; a block one pixel out of place, or a seam left unblended, is off by tens. The first faults
// are reported with their coordinates.
void expect_scaled_picture(SDL_Surface* surface, const test_frame& frame, letterbox box,
                           int tolerance);
