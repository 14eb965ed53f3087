// SPDX-License-Identifier: MIT
#include "display/sdl/frame_drawing.h"

#include <algorithm>
#include <cstring>

#include "display/display.h"
#include "display/sdl/letterbox.h"
#include "display/sdl/seam_blending.h"

namespace {

mapped_colours map_colours(const SDL_PixelFormat* format,
                           const std::array<display::rgb, 16>& colours) {
    mapped_colours mapped{};
    for (size_t i = 0; i < colours.size(); ++i)
        mapped[i] = SDL_MapRGB(format, colours[i].r, colours[i].g, colours[i].b);
    return mapped;
}

// The picture's columns and rows that land inside the surface, in surface coordinates.
struct visible_span {
    int begin, end;
};

visible_span clip(int offset_px, int picture_px, int surface_px) {
    return {std::max(0, offset_px), std::min(surface_px, offset_px + picture_px)};
}

// Blackens the rows above and below the picture; the picture's own area is written whole.
void fill_top_and_bottom_bars(SDL_Surface* surface, letterbox box, uint32_t black) {
    const SDL_Rect bars[2] = {
        {0, 0, surface->w, box.y_px},
        {0, box.y_px + box.height_px, surface->w, surface->h - box.y_px - box.height_px},
    };
    for (const SDL_Rect& bar : bars)
        if (bar.w > 0 && bar.h > 0)
            SDL_FillRect(surface, &bar, black);
}

// Beside the picture, row by row: SDL fills with streaming stores, which end in part of a cache
// line on each of these short rows, and a streaming store of part of a line is slow.
template <typename pixel> void fill_side_bars(SDL_Surface* surface, letterbox box, uint32_t black) {
    const int left_w = std::max(0, box.x_px);
    const int right_x = std::min(surface->w, box.x_px + box.width_px);
    auto* surface_bytes = static_cast<uint8_t*>(surface->pixels);
    for (int y = std::max(0, box.y_px); y < std::min(surface->h, box.y_px + box.height_px); ++y) {
        auto* row = reinterpret_cast<pixel*>(surface_bytes + y * surface->pitch);
        std::fill_n(row, left_w, static_cast<pixel>(black));
        std::fill_n(row + right_x, surface->w - right_x, static_cast<pixel>(black));
    }
}

// One picture row into surface pixels: each picture pixel becomes scale pixels. The screen
// holds indices 0–15 only.
template <typename pixel>
void convert_row(const uint8_t* source, int count, int scale, const mapped_colours& mapped,
                 pixel* into) {
    for (int i = 0; i < count; ++i) {
        const auto value = static_cast<pixel>(mapped[source[i] & 15]);
        for (int copy = 0; copy < scale; ++copy)
            *into++ = value;
    }
}

// Each picture row is converted once into the first of its scaled rows; the others copy it.
template <typename pixel>
void write_scaled_rows(SDL_Surface* surface, const uint8_t* indices, const mapped_colours& mapped,
                       letterbox box, int scale) {
    const visible_span columns = clip(box.x_px, box.width_px, surface->w);
    if (columns.begin >= columns.end) {
        return;
    }
    // A picture wider than the surface is shown at 1x, so its first visible column is a whole
    // picture pixel.
    const int first_picture_x = (columns.begin - box.x_px) / scale;
    const int picture_count = (columns.end - columns.begin) / scale;
    const size_t row_bytes = static_cast<size_t>(columns.end - columns.begin) * sizeof(pixel);
    auto* surface_bytes = static_cast<uint8_t*>(surface->pixels);
    for (int picture_y = 0; picture_y < display::frame_height_px; ++picture_y) {
        const uint8_t* source = indices + picture_y * display::frame_width_px + first_picture_x;
        const pixel* converted = nullptr;
        for (int copy = 0; copy < scale; ++copy) {
            const int y = box.y_px + picture_y * scale + copy;
            if (y < 0 || y >= surface->h) {
                continue;
            }
            auto* row = reinterpret_cast<pixel*>(surface_bytes + y * surface->pitch);
            if (converted) {
                std::memcpy(row + columns.begin, converted + columns.begin, row_bytes);
                continue;
            }
            convert_row(source, picture_count, scale, mapped, row + columns.begin);
            converted = row;
        }
    }
}

// The whole multiple of the picture that the box is, or 0 when it is none.
int whole_scale(letterbox box) {
    const int scale = box.width_px / display::frame_width_px;
    return box.width_px == display::frame_width_px * scale &&
                   box.height_px == display::frame_height_px * scale
               ? scale
               : 0;
}

} // namespace

bool can_draw_frame(const SDL_PixelFormat* format) {
    return format->BytesPerPixel == 4 || format->BytesPerPixel == 2;
}

void draw_frame(SDL_Surface* surface, const uint8_t* indices,
                const std::array<display::rgb, 16>& colours, display::scaling rule) {
    if (!can_draw_frame(surface->format))
        return;
    const mapped_colours mapped = map_colours(surface->format, colours);
    const letterbox box = fit_letterbox(surface->w, surface->h, rule);
    const uint32_t black = SDL_MapRGB(surface->format, 0, 0, 0);
    fill_top_and_bottom_bars(surface, box, black);
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0)
        return;
    if (surface->format->BytesPerPixel == 4)
        fill_side_bars<uint32_t>(surface, box, black);
    else
        fill_side_bars<uint16_t>(surface, box, black);
    // At a whole multiple the blocks meet on pixel edges and nothing is blended: pixel copies
    // are quicker. Window surfaces on X are 32 bits a pixel, or 16 on a 16-bit display.
    const int scale = whole_scale(box);
    if (scale == 0)
        draw_blended_picture(surface, indices, mapped, box);
    else if (surface->format->BytesPerPixel == 4)
        write_scaled_rows<uint32_t>(surface, indices, mapped, box, scale);
    else
        write_scaled_rows<uint16_t>(surface, indices, mapped, box, scale);
    if (SDL_MUSTLOCK(surface))
        SDL_UnlockSurface(surface);
}
