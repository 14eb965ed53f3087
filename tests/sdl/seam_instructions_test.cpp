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

uint32_t pixel_at(const SDL_Surface* surface, int x, int y) {
    uint32_t value = 0;
    std::memcpy(&value, static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch + 4 * x,
                4);
    return value;
}

// The two four-byte surfaces hold the same pixels; a failure names the first that differs.
testing::AssertionResult same_pixels(const SDL_Surface* best, const SDL_Surface* portable) {
    for (int y = 0; y < best->h; ++y) {
        for (int x = 0; x < best->w; ++x) {
            if (pixel_at(best, x, y) != pixel_at(portable, x, y)) {
                return testing::AssertionFailure()
                       << "first differing pixel at x " << x << ", y " << y << ": best 0x"
                       << std::hex << pixel_at(best, x, y) << ", portable 0x"
                       << pixel_at(portable, x, y);
            }
        }
    }
    return testing::AssertionSuccess();
}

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
        EXPECT_TRUE(same_pixels(best, portable));
        SDL_FreeSurface(best);
        SDL_FreeSurface(portable);
    }
}

} // namespace
