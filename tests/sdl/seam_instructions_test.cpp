// SPDX-License-Identifier: MIT
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "display/sdl/letterbox.h"
#include "display/sdl/seam_blending.h"
#include "scaled_picture.h"

// The fill's row work on this machine's best instructions gives, pixel for pixel, what the
// portable instructions give, which the other fill tests check against the rule. The indices
// are random bytes, so that every pair of colours meets on a seam and the bits above the 16
// colours are ignored alike.

namespace {

TEST(seam_instructions, best_and_portable_draw_the_same_pixels) {
    struct row {
        SDL_PixelFormatEnum format;
        int width_px, height_px;
    };
    const row rows[] = {
        {SDL_PIXELFORMAT_XRGB8888, 1366, 768}, {SDL_PIXELFORMAT_XRGB8888, 1920, 1080},
        {SDL_PIXELFORMAT_XRGB8888, 641, 481},  {SDL_PIXELFORMAT_XRGB8888, 1281, 961},
        {SDL_PIXELFORMAT_ABGR8888, 1280, 800}, {SDL_PIXELFORMAT_ARGB8888, 3000, 2000},
    };
    std::vector<uint8_t> indices(display::frame_width_px * display::frame_height_px);
    std::mt19937 random(18);
    for (uint8_t& index : indices)
        index = static_cast<uint8_t>(random());
    const test_frame frame = make_test_frame();
    for (const row& r : rows) {
        SCOPED_TRACE(std::string(SDL_GetPixelFormatName(r.format)) + " " +
                     std::to_string(r.width_px) + "x" + std::to_string(r.height_px));
        SDL_Surface* best = SDL_CreateRGBSurfaceWithFormat(0, r.width_px, r.height_px, 0, r.format);
        SDL_Surface* portable =
            SDL_CreateRGBSurfaceWithFormat(0, r.width_px, r.height_px, 0, r.format);
        ASSERT_NE(best, nullptr) << SDL_GetError();
        ASSERT_NE(portable, nullptr) << SDL_GetError();
        mapped_colours mapped{};
        for (size_t i = 0; i < mapped.size(); ++i)
            mapped[i] = SDL_MapRGB(best->format, frame.colours[i].r, frame.colours[i].g,
                                   frame.colours[i].b);
        const letterbox box = fit_letterbox(r.width_px, r.height_px, display::scaling::fill);
        draw_blended_picture(best, indices.data(), mapped, box, seam_instructions::best);
        draw_blended_picture(portable, indices.data(), mapped, box, seam_instructions::portable);
        int differing_rows = 0;
        for (int y = 0; y < r.height_px; ++y)
            differing_rows +=
                std::memcmp(static_cast<uint8_t*>(best->pixels) + y * best->pitch,
                            static_cast<uint8_t*>(portable->pixels) + y * portable->pitch,
                            static_cast<size_t>(r.width_px) * 4) != 0;
        EXPECT_EQ(differing_rows, 0);
        SDL_FreeSurface(best);
        SDL_FreeSurface(portable);
    }
}

} // namespace
