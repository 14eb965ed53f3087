#include "platform/sdl/frame_drawing.h"

#include <algorithm>
#include <cstring>

#include "platform/graphics.h"
#include "platform/sdl/letterbox.h"

namespace {

using mapped_colours = std::array<uint32_t, 16>;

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

// Each picture row is converted once into the first of its scaled rows; the others copy it.
template <typename pixel>
void write_scaled_rows(SDL_Surface* surface, const uint8_t* indices, const mapped_colours& mapped,
                       letterbox box) {
    const visible_span columns = clip(box.x_px, screen_width_px * box.scale, surface->w);
    if (columns.begin >= columns.end)
        return;
    const size_t row_bytes = static_cast<size_t>(columns.end - columns.begin) * sizeof(pixel);
    auto* surface_bytes = static_cast<uint8_t*>(surface->pixels);
    for (int picture_y = 0; picture_y < screen_height_px; ++picture_y) {
        const uint8_t* source = indices + picture_y * screen_width_px;
        const pixel* converted = nullptr;
        for (int copy = 0; copy < box.scale; ++copy) {
            const int y = box.y_px + picture_y * box.scale + copy;
            if (y < 0 || y >= surface->h)
                continue;
            auto* row = reinterpret_cast<pixel*>(surface_bytes + y * surface->pitch);
            if (converted) {
                std::memcpy(row + columns.begin, converted + columns.begin, row_bytes);
                continue;
            }
            for (int x = columns.begin; x < columns.end; ++x)
                row[x] = static_cast<pixel>(mapped[source[(x - box.x_px) / box.scale]]);
            converted = row;
        }
    }
}

} // namespace

void draw_frame(SDL_Surface* surface, const uint8_t* indices,
                const std::array<display::rgb, 16>& colours) {
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    const mapped_colours mapped = map_colours(surface->format, colours);
    const letterbox box = fit_letterbox(surface->w, surface->h);
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0)
        return;
    // Window surfaces on X are 32 bits a pixel, or 16 on a 16-bit display.
    if (surface->format->BytesPerPixel == 4)
        write_scaled_rows<uint32_t>(surface, indices, mapped, box);
    else if (surface->format->BytesPerPixel == 2)
        write_scaled_rows<uint16_t>(surface, indices, mapped, box);
    if (SDL_MUSTLOCK(surface))
        SDL_UnlockSurface(surface);
}
