// SPDX-License-Identifier: MIT
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "display/sdl/frame_drawing.h"
#include "scaled_picture.h"

// The fill at sizes whose scales are awkward: just above 1 (seams of a sliver, weights that
// round to nothing), just off 2, tall and wide, large. Each surface has bytes after every row,
// which nothing may write. And a picture whose rows repeat.

namespace {

constexpr uint8_t untouched = 0xA5;

// The box by the rule of docs/display.md#scaling, worked out here.
letterbox filled_box(int width_px, int height_px) {
    int width = std::min(width_px, height_px * 4 / 3);
    int height = std::min(height_px, width_px * 3 / 4);
    if (width < 640 || height < 480) {
        width = 640;
        height = 480;
    }
    return {(width_px - width) / 2, (height_px - height) / 2, width, height};
}

TEST(fill_sizes, every_awkward_size_is_crisp_and_writes_nothing_past_its_rows) {
    struct row {
        int width_px, height_px;
    };
    const row rows[] = {{641, 481},  {643, 700},   {1025, 769}, {1279, 959}, {1281, 961},
                        {1280, 800}, {1920, 1200}, {700, 1000}, {3000, 2000}};
    const test_frame frame = make_test_frame();
    for (const row& r : rows) {
        SCOPED_TRACE(std::to_string(r.width_px) + "x" + std::to_string(r.height_px));
        const int pitch = r.width_px * 4 + 12;
        std::vector<uint8_t> pixels(static_cast<size_t>(pitch) * r.height_px, untouched);
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
            pixels.data(), r.width_px, r.height_px, 32, pitch, SDL_PIXELFORMAT_XRGB8888);
        ASSERT_NE(surface, nullptr) << SDL_GetError();
        draw_frame(surface, frame.indices.data(), frame.colours, display::scaling::fill);
        expect_scaled_picture(surface, frame, filled_box(r.width_px, r.height_px), 5);
        int written_past = 0;
        for (int y = 0; y < r.height_px; ++y) {
            written_past += static_cast<int>(std::count_if(
                pixels.begin() + y * pitch + r.width_px * 4, pixels.begin() + (y + 1) * pitch,
                [](uint8_t b) { return b != untouched; }));
        }
        EXPECT_EQ(written_past, 0) << "bytes written past the rows' ends";
        SDL_FreeSurface(surface);
    }
}

// Rows the same as the one above, as the sea and the title's bands are, in runs of one to three
// picture rows that differ only in their last pixel; on both kinds of surface, whose rows are
// converted by different means.
TEST(fill_sizes, runs_of_equal_rows_are_drawn_as_their_rows) {
    test_frame frame = make_test_frame();
    int run = 0;
    for (int y = 0, in_run = 0; y < display::frame_height_px; ++y, ++in_run) {
        if (in_run > run % 3) {
            ++run;
            in_run = 0;
        }
        uint8_t* row = frame.indices.data() + y * display::frame_width_px;
        std::copy_n(frame.indices.begin(), display::frame_width_px - 1, row);
        row[display::frame_width_px - 1] = static_cast<uint8_t>(run % 16);
    }
    for (const SDL_PixelFormatEnum format : {SDL_PIXELFORMAT_XRGB8888, SDL_PIXELFORMAT_RGB565}) {
        SCOPED_TRACE(SDL_GetPixelFormatName(format));
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1366, 768, 0, format);
        ASSERT_NE(surface, nullptr) << SDL_GetError();
        draw_frame(surface, frame.indices.data(), frame.colours, display::scaling::fill);
        expect_scaled_picture(surface, frame, filled_box(1366, 768),
                              format == SDL_PIXELFORMAT_RGB565 ? 14 : 5);
        SDL_FreeSurface(surface);
    }
}

} // namespace
