// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "display/display.h"
#include "display/sdl/frame_drawing.h"
#include "scaled_picture.h"

// The surface formats the frame can be drawn into. A window whose surface is of another one is
// refused when it opens, so a lesson is never drawn as nothing.

namespace {

TEST(frame_formats, two_and_four_byte_surfaces_are_drawn_and_others_left_untouched) {
    struct row {
        SDL_PixelFormatEnum format;
        bool drawn;
    };
    const row rows[] = {
        {SDL_PIXELFORMAT_RGB565, true},      {SDL_PIXELFORMAT_XRGB8888, true},
        {SDL_PIXELFORMAT_ARGB2101010, true}, {SDL_PIXELFORMAT_RGB24, false},
        {SDL_PIXELFORMAT_INDEX8, false},
    };
    const std::vector<uint8_t> indices(display::frame_width_px * display::frame_height_px, 15);
    std::array<display::rgb, 16> colours{};
    colours[15] = {255, 255, 255};
    for (const row& r : rows) {
        SCOPED_TRACE(SDL_GetPixelFormatName(r.format));
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(
            0, display::frame_width_px, display::frame_height_px, 0, r.format);
        ASSERT_NE(surface, nullptr) << SDL_GetError();
        EXPECT_EQ(can_draw_frame(surface->format), r.drawn);
        const auto* pixels = static_cast<const uint8_t*>(surface->pixels);
        const size_t byte_count = static_cast<size_t>(surface->pitch) * surface->h;
        std::fill_n(static_cast<uint8_t*>(surface->pixels), byte_count, 0x5A);
        draw_frame(surface, indices.data(), colours, display::scaling::fill);
        const bool untouched =
            std::all_of(pixels, pixels + byte_count, [](uint8_t b) { return b == 0x5A; });
        EXPECT_EQ(untouched, !r.drawn);
        SDL_FreeSurface(surface);
    }
}

} // namespace

// At a scale that is no whole number the seams are blended in the surface's own channels,
// whether they are bytes (a byte at a time) or not (a channel at a time), with the alpha, where
// there is one, kept opaque. 16-bit channels lose up to 7 levels of 255 on each colour. (SDL
// 2.26 maps no colour into 10-bit channels, so those are left out.)
TEST(frame_formats, seams_are_blended_by_coverage_in_each_drawn_format) {
    struct row {
        SDL_PixelFormatEnum format;
        int tolerance;
    };
    const row rows[] = {
        {SDL_PIXELFORMAT_XRGB8888, 5},
        {SDL_PIXELFORMAT_ABGR8888, 5},
        {SDL_PIXELFORMAT_RGB565, 14},
        {SDL_PIXELFORMAT_RGB555, 14},
    };
    const test_frame frame = make_test_frame();
    for (const row& r : rows) {
        SCOPED_TRACE(SDL_GetPixelFormatName(r.format));
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1366, 768, 0, r.format);
        ASSERT_NE(surface, nullptr) << SDL_GetError();
        draw_frame(surface, frame.indices.data(), frame.colours, display::scaling::fill);
        expect_scaled_picture(surface, frame, {171, 0, 1024, 768}, r.tolerance);
        SDL_FreeSurface(surface);
    }
}
