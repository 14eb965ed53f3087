// SPDX-License-Identifier: MIT
// Any window size, pixel format, palette and frame through the SDL backend's frame drawing,
// scaled by whole numbers.
// Every pixel of the window surface must come out as the colour of the picture pixel over it,
// or black in the bars, and the bytes past each row's end must stay as they were.
// The input's layout: docs/fuzzing.md.

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "display/display.h"
#include "display/sdl/frame_drawing.h"
#include "platform/graphics.h"

namespace {

// Room for 1x and 2x, each cropped and with bars. Larger scales go through the general row
// conversion that 16-bit surfaces take at every scale, and would only slow the search.
constexpr int largest_width_px = 2 * screen_width_px + 20;
constexpr int largest_height_px = 2 * screen_height_px + 20;
// Window surfaces are 32 or 16 bits a pixel.
constexpr Uint32 pixel_formats[] = {SDL_PIXELFORMAT_RGB888,   SDL_PIXELFORMAT_ARGB8888,
                                    SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_RGB565,
                                    SDL_PIXELFORMAT_BGR565,   SDL_PIXELFORMAT_RGB555};
constexpr size_t header_bytes = 5 + 16 * 3;
constexpr uint8_t untouched = 0xA5;

struct frame_input {
    int width_px = 1, height_px = 1;
    Uint32 format = pixel_formats[0];
    std::array<display::rgb, 16> colours{};
    std::vector<uint8_t> indices = std::vector<uint8_t>(screen_width_px * screen_height_px);
};

// The bytes after the header fill the frame over and over; indices above 15 are kept, since
// the drawing must mask them.
frame_input read_input(const uint8_t* data, size_t size) {
    std::array<uint8_t, header_bytes> header{};
    std::memcpy(header.data(), data, std::min(size, header_bytes));
    frame_input input;
    input.width_px = 1 + (header[0] | header[1] << 8) % largest_width_px;
    input.height_px = 1 + (header[2] | header[3] << 8) % largest_height_px;
    input.format = pixel_formats[header[4] % std::size(pixel_formats)];
    for (size_t i = 0; i < 16; ++i) {
        input.colours[i] = {header[5 + 3 * i], header[6 + 3 * i], header[7 + 3 * i]};
    }
    if (size > header_bytes) {
        for (size_t i = 0; i < input.indices.size(); ++i) {
            input.indices[i] = data[header_bytes + i % (size - header_bytes)];
        }
    }
    return input;
}

[[noreturn]] void fault(const frame_input& input, int x, int y, const char* what) {
    std::fprintf(stderr, "%dx%d surface, %s: %s at (%d, %d)\n", input.width_px, input.height_px,
                 SDL_GetPixelFormatName(input.format), what, x, y);
    std::abort();
}

void put_pixel(std::vector<uint8_t>& row, int x, uint32_t value, int pixel_bytes) {
    if (pixel_bytes == 4) {
        std::memcpy(row.data() + 4 * x, &value, 4);
        return;
    }
    const auto value_16 = static_cast<uint16_t>(value);
    std::memcpy(row.data() + 2 * x, &value_16, 2);
}

// Worked out here from the whole-scale rule in docs/display.md, not taken from the backend.
// Each surface row is compared whole with the row it should be, padding included.
void check_surface(const SDL_Surface* surface, const frame_input& input) {
    const int scale =
        std::max(1, std::min(input.width_px / screen_width_px, input.height_px / screen_height_px));
    const int left_px = (input.width_px - screen_width_px * scale) / 2;
    const int top_px = (input.height_px - screen_height_px * scale) / 2;
    std::array<uint32_t, 16> mapped{};
    for (size_t i = 0; i < 16; ++i) {
        mapped[i] =
            SDL_MapRGB(surface->format, input.colours[i].r, input.colours[i].g, input.colours[i].b);
    }
    const uint32_t black = SDL_MapRGB(surface->format, 0, 0, 0);
    const int pixel_bytes = surface->format->BytesPerPixel;
    const auto pitch = static_cast<size_t>(surface->pitch);

    std::vector<uint8_t> bar_row(pitch, untouched);
    for (int x = 0; x < input.width_px; ++x) {
        put_pixel(bar_row, x, black, pixel_bytes);
    }
    std::vector<uint8_t> expected(pitch);
    int expected_picture_y = -1;
    for (int y = 0; y < input.height_px; ++y) {
        const int picture_y = y - top_px;
        const bool on_picture = picture_y >= 0 && picture_y < screen_height_px * scale;
        if (on_picture && picture_y / scale != expected_picture_y) {
            expected_picture_y = picture_y / scale;
            expected = bar_row;
            const uint8_t* indices =
                input.indices.data() + static_cast<size_t>(expected_picture_y) * screen_width_px;
            const int first_x = std::max(0, left_px);
            const int end_x = std::min(input.width_px, left_px + screen_width_px * scale);
            for (int x = first_x; x < end_x; ++x) {
                put_pixel(expected, x, mapped[indices[(x - left_px) / scale] & 15], pixel_bytes);
            }
        }
        const auto* row = static_cast<const uint8_t*>(surface->pixels) + y * pitch;
        const std::vector<uint8_t>& wanted = on_picture ? expected : bar_row;
        if (std::memcmp(row, wanted.data(), pitch) == 0) {
            continue;
        }
        const size_t at = static_cast<size_t>(
            std::mismatch(wanted.begin(), wanted.end(), row).first - wanted.begin());
        const int x = static_cast<int>(at) / pixel_bytes;
        fault(input, x, y,
              x >= input.width_px ? "written past the row's end"
              : on_picture        ? "wrong picture colour or bar"
                                  : "bar not black");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const frame_input input = read_input(data, size);
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, input.width_px, input.height_px, 0, input.format);
    if (!surface) {
        std::fprintf(stderr, "no surface: %s\n", SDL_GetError());
        std::abort();
    }
    std::memset(surface->pixels, untouched, static_cast<size_t>(surface->pitch) * surface->h);
    draw_frame(surface, input.indices.data(), input.colours, display::scaling::whole_number);
    check_surface(surface, input);
    SDL_FreeSurface(surface);
    return 0;
}
