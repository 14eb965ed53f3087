// SPDX-License-Identifier: MIT
#include "display/sdl/seam_blending.h"

#include <cstring>
#include <vector>

#include "display/display.h"
#include "display/sdl/seam_plan.h"

namespace {

// A pixel format's four channels, each as its shift and its mask once shifted down. A format
// without alpha has a channel of mask 0, which blends to 0.
struct pixel_channels {
    std::array<uint32_t, 4> shifts;
    std::array<uint32_t, 4> masks;
};

pixel_channels channels_of(const SDL_PixelFormat* format) {
    return {{format->Rshift, format->Gshift, format->Bshift, format->Ashift},
            {format->Rmask >> format->Rshift, format->Gmask >> format->Gshift,
             format->Bmask >> format->Bshift, format->Amask >> format->Ashift}};
}

// Blends two pixels channel by channel, a_weight 64ths of a, to the nearest level. SDL's formats
// of 2 and 4 bytes a pixel have channels of at most 10 bits, so each sum fits in 32.
uint32_t blend_pixels(uint32_t a, uint32_t b, uint32_t a_weight, const pixel_channels& channels) {
    uint32_t blended = 0;
    for (size_t i = 0; i < channels.shifts.size(); ++i) {
        const uint32_t a_level = a >> channels.shifts[i] & channels.masks[i];
        const uint32_t b_level = b >> channels.shifts[i] & channels.masks[i];
        const uint32_t sum =
            a_level * a_weight + b_level * (whole_weight - a_weight) + whole_weight / 2;
        blended |= sum / whole_weight << channels.shifts[i];
    }
    return blended;
}

// One picture row across the shown width: a table of every pair of neighbouring colours at
// every weight the columns use, so that each surface pixel is one look-up.
class row_converter {
  public:
    row_converter(const mapped_colours& mapped, const pixel_channels& channels,
                  const std::vector<sample>& columns)
        : lookups_(columns.size()) {
        // Table rows by weight, built only for the weights that occur; row 0 is whole_weight.
        std::array<int, whole_weight + 1> row_of_weight{};
        row_of_weight.fill(-1);
        row_of_weight[whole_weight] = 0;
        int rows = 1;
        for (const sample& column : columns) {
            if (row_of_weight[column.first_weight] < 0) {
                row_of_weight[column.first_weight] = rows++;
            }
        }
        table_.resize(static_cast<size_t>(rows) * 256);
        for (int weight = 1; weight <= whole_weight; ++weight) {
            const int row = row_of_weight[static_cast<size_t>(weight)];
            if (row < 0) {
                continue;
            }
            uint32_t* entries = table_.data() + static_cast<size_t>(row) * 256;
            for (size_t pair = 0; pair < 256; ++pair) {
                entries[pair] = weight == whole_weight
                                    ? mapped[pair & 15]
                                    : blend_pixels(mapped[pair & 15], mapped[pair >> 4],
                                                   static_cast<uint32_t>(weight), channels);
            }
        }
        for (size_t i = 0; i < columns.size(); ++i) {
            lookups_[i] = static_cast<uint32_t>(row_of_weight[columns[i].first_weight])
                              << (8 + first_bits) |
                          columns[i].first;
        }
    }

    template <typename pixel> void convert(const uint8_t* source, pixel* into) const {
        // Each picture pixel with its right-hand neighbour, as an index into a table row.
        std::array<uint8_t, display::frame_width_px> pairs;
        for (int x = 0; x + 1 < display::frame_width_px; ++x)
            pairs[static_cast<size_t>(x)] =
                static_cast<uint8_t>((source[x] & 15) | (source[x + 1] & 15) << 4);
        pairs[display::frame_width_px - 1] = source[display::frame_width_px - 1] & 15;
        for (size_t i = 0; i < lookups_.size(); ++i) {
            const uint32_t lookup = lookups_[i];
            into[i] = static_cast<pixel>(
                table_[(lookup >> first_bits) + pairs[lookup & ((1u << first_bits) - 1)]]);
        }
    }

  private:
    // A column's look-up: its table row's offset above its picture pixel, in one word.
    static constexpr int first_bits = 10;
    static_assert(display::frame_width_px <= 1 << first_bits);
    std::vector<uint32_t> lookups_;
    std::vector<uint32_t> table_;
};

template <typename pixel>
void blend_rows(const pixel* a, const pixel* b, uint32_t a_weight, size_t count,
                const pixel_channels& channels, pixel* into) {
    for (size_t i = 0; i < count; ++i) {
        into[i] = static_cast<pixel>(blend_pixels(a[i], b[i], a_weight, channels));
    }
}

// Each picture row is converted once, into the one of two rows kept aside that was used less
// recently; a surface row is a copy of one of them or a blend of two neighbours. A picture row
// the same as the one before it, as in the sea and the title's bands, is not converted again.
template <typename pixel>
void draw_rows(SDL_Surface* surface, const uint8_t* indices, const mapped_colours& mapped,
               letterbox box, const std::vector<sample>& columns) {
    const pixel_channels channels = channels_of(surface->format);
    const row_converter converter(mapped, channels, columns);
    const std::vector<sample> rows = plan_axis(display::frame_height_px, box.height_px);
    const auto width = static_cast<size_t>(box.width_px);
    std::vector<pixel> kept_pixels(2 * width);
    struct kept_row {
        const uint8_t* source;
        pixel* pixels;
    };
    kept_row kept[2] = {{nullptr, kept_pixels.data()}, {nullptr, kept_pixels.data() + width}};
    size_t last_used = 0;
    // Rows are asked for in order, so the row before is the one last used.
    auto converted = [&](int picture_y) {
        const uint8_t* source = indices + picture_y * display::frame_width_px;
        if (kept[1 - last_used].source == source) {
            last_used = 1 - last_used;
        } else if (kept[last_used].source != source &&
                   (kept[last_used].source == nullptr ||
                    std::memcmp(kept[last_used].source, source, display::frame_width_px) != 0)) {
            last_used = 1 - last_used;
            converter.convert(source, kept[last_used].pixels);
        }
        kept[last_used].source = source;
        return kept[last_used].pixels;
    };
    auto* surface_bytes = static_cast<uint8_t*>(surface->pixels);
    for (int y = 0; y < box.height_px; ++y) {
        auto* into =
            reinterpret_cast<pixel*>(surface_bytes + (box.y_px + y) * surface->pitch) + box.x_px;
        const sample row = rows[static_cast<size_t>(y)];
        const pixel* first = converted(row.first);
        if (row.first_weight == whole_weight) {
            std::memcpy(into, first, width * sizeof(pixel));
        } else {
            blend_rows(first, converted(row.first + 1), row.first_weight, width, channels, into);
        }
    }
}

} // namespace

void draw_blended_picture(SDL_Surface* surface, const uint8_t* indices,
                          const mapped_colours& mapped, letterbox box) {
    const std::vector<sample> columns = plan_axis(display::frame_width_px, box.width_px);
    if (surface->format->BytesPerPixel == 2) {
        draw_rows<uint16_t>(surface, indices, mapped, box, columns);
    } else {
        draw_rows<uint32_t>(surface, indices, mapped, box, columns);
    }
}
