// SPDX-License-Identifier: MIT
#include "display/sdl/seam_blending.h"

#include <cstring>
#include <vector>

#include "display/display.h"
#include "display/sdl/seam_plan.h"
#include "display/sdl/seam_rows_avx2.h"

namespace {

static_assert(whole_weight == 1 << 6, "blend_rows shifts by 6");

// Blends two pixels of the surface's format channel by channel, a_weight 64ths of a. Each
// channel is worked in place, in 64 bits, with its rounding shifted up to it.
uint32_t blend_pixels(uint32_t a, uint32_t b, int a_weight, const SDL_PixelFormat* format) {
    const uint32_t masks[] = {format->Rmask, format->Gmask, format->Bmask, format->Amask};
    const uint8_t shifts[] = {format->Rshift, format->Gshift, format->Bshift, format->Ashift};
    uint32_t blended = 0;
    for (size_t i = 0; i < 4; ++i) {
        if (masks[i] == 0)
            continue;
        const uint64_t sum =
            uint64_t{a & masks[i]} * static_cast<uint64_t>(a_weight) +
            uint64_t{b & masks[i]} * static_cast<uint64_t>(whole_weight - a_weight) +
            (uint64_t{whole_weight / 2} << shifts[i]);
        blended |= static_cast<uint32_t>(sum / whole_weight) & masks[i];
    }
    return blended;
}

// Formats whose channels are whole bytes can be blended a byte at a time, which the compiler
// does many bytes to an instruction.
bool has_byte_channels(const SDL_PixelFormat* format) {
    return format->BytesPerPixel == 4 && format->Rloss == 0 && format->Gloss == 0 &&
           format->Bloss == 0 && (format->Amask == 0 || format->Aloss == 0);
}

// One picture row across the shown width: a table of every pair of neighbouring colours at
// every weight the columns use, so that each surface pixel is one look-up.
class row_converter {
  public:
    row_converter(const mapped_colours& mapped, const SDL_PixelFormat* format,
                  const std::vector<sample>& columns)
        : lookups_(columns.size()) {
        // Table rows by weight, built only for the weights that occur; row 0 is whole_weight.
        std::array<int, whole_weight + 1> row_of_weight{};
        row_of_weight.fill(-1);
        row_of_weight[whole_weight] = 0;
        int rows = 1;
        for (const sample& column : columns)
            if (row_of_weight[column.first_weight] < 0)
                row_of_weight[column.first_weight] = rows++;
        table_.resize(static_cast<size_t>(rows) * 256);
        for (int weight = 1; weight <= whole_weight; ++weight) {
            const int row = row_of_weight[static_cast<size_t>(weight)];
            if (row < 0)
                continue;
            uint32_t* entries = table_.data() + static_cast<size_t>(row) * 256;
            for (size_t pair = 0; pair < 256; ++pair)
                entries[pair] =
                    weight == whole_weight
                        ? mapped[pair & 15]
                        : blend_pixels(mapped[pair & 15], mapped[pair >> 4], weight, format);
        }
        for (size_t i = 0; i < columns.size(); ++i)
            lookups_[i] = static_cast<uint32_t>(row_of_weight[columns[i].first_weight])
                              << (8 + first_bits) |
                          columns[i].first;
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
void blend_rows(const pixel* a, const pixel* b, int a_weight, size_t count,
                const SDL_PixelFormat* format, pixel* into) {
    if (has_byte_channels(format)) {
        const auto* a_bytes = reinterpret_cast<const uint8_t*>(a);
        const auto* b_bytes = reinterpret_cast<const uint8_t*>(b);
        auto* into_bytes = reinterpret_cast<uint8_t*>(into);
        // b + (a − b) × weight, the same sum as a × weight + b × (64 − weight) with one
        // product, in 16 bits (255 × 64 fits), which the compiler does eight to an instruction.
        // The shift rounds down below zero as above it, as the division of the sum would.
        const auto weight = static_cast<int16_t>(a_weight);
        for (size_t i = 0; i < count * sizeof(pixel); ++i) {
            const auto difference = static_cast<int16_t>(a_bytes[i] - b_bytes[i]);
            const auto step = static_cast<int16_t>(difference * weight + whole_weight / 2);
            into_bytes[i] = static_cast<uint8_t>(b_bytes[i] + (step >> 6));
        }
        return;
    }
    for (size_t i = 0; i < count; ++i)
        into[i] = static_cast<pixel>(blend_pixels(a[i], b[i], a_weight, format));
}

// Each picture row is converted once, into the one of two rows kept aside that was used less
// recently; a surface row is a copy of one of them or a blend of two neighbours. A picture row
// the same as the one before it (the sea, the title's bands: half the lesson map's rows) is
// not converted again. The kept rows have room for the AVX2 conversion's stores past their end.
template <typename pixel, typename row_conversion, typename row_blend>
void draw_rows(SDL_Surface* surface, const uint8_t* indices, letterbox box,
               const row_conversion& convert, const row_blend& blend) {
    const std::vector<sample> rows = plan_axis(display::frame_height_px, box.height_px);
    const auto width = static_cast<size_t>(box.width_px);
    const size_t kept_width = width + avx2_group_px;
    std::vector<pixel> kept_pixels(2 * kept_width);
    struct kept_row {
        const uint8_t* source;
        pixel* pixels;
    };
    kept_row kept[2] = {{nullptr, kept_pixels.data()}, {nullptr, kept_pixels.data() + kept_width}};
    size_t last_used = 0;
    // Rows are asked for in order, so the row before is the one last used.
    auto converted = [&](int picture_y) {
        const uint8_t* source = indices + picture_y * display::frame_width_px;
        if (kept[1 - last_used].source == source)
            last_used = 1 - last_used;
        else if (kept[last_used].source != source &&
                 (kept[last_used].source == nullptr ||
                  std::memcmp(kept[last_used].source, source, display::frame_width_px) != 0)) {
            last_used = 1 - last_used;
            convert(source, kept[last_used].pixels);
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
        if (row.first_weight == whole_weight)
            std::memcpy(into, first, width * sizeof(pixel));
        else
            blend(first, converted(row.first + 1), row.first_weight, width, into);
    }
}

template <typename pixel>
void draw_with_table(SDL_Surface* surface, const uint8_t* indices, const mapped_colours& mapped,
                     letterbox box, const std::vector<sample>& columns) {
    const row_converter converter(mapped, surface->format, columns);
    draw_rows<pixel>(
        surface, indices, box,
        [&](const uint8_t* source, pixel* into) { converter.convert(source, into); },
        [&](const pixel* a, const pixel* b, int a_weight, size_t count, pixel* into) {
            blend_rows(a, b, a_weight, count, surface->format, into);
        });
}

#if SEAM_ROWS_WITH_AVX2
void draw_with_avx2(SDL_Surface* surface, const uint8_t* indices, const mapped_colours& mapped,
                    letterbox box, const std::vector<sample>& columns) {
    avx2_row_converter converter(mapped, columns);
    draw_rows<uint32_t>(
        surface, indices, box,
        [&](const uint8_t* source, uint32_t* into) { converter.convert(source, into); },
        [&](const uint32_t* a, const uint32_t* b, int a_weight, size_t count, uint32_t* into) {
            // The surface row ends where it ends: its last pixels, short of a group, one by one.
            const size_t grouped = count / avx2_group_px * avx2_group_px;
            blend_rows_avx2(a, b, a_weight, grouped, into);
            blend_rows(a + grouped, b + grouped, a_weight, count - grouped, surface->format,
                       into + grouped);
        });
}
#endif

} // namespace

void draw_blended_picture(SDL_Surface* surface, const uint8_t* indices,
                          const mapped_colours& mapped, letterbox box,
                          [[maybe_unused]] seam_instructions instructions) {
    const std::vector<sample> columns = plan_axis(display::frame_width_px, box.width_px);
    if (surface->format->BytesPerPixel == 2) {
        draw_with_table<uint16_t>(surface, indices, mapped, box, columns);
        return;
    }
#if SEAM_ROWS_WITH_AVX2
    if (instructions == seam_instructions::best && has_byte_channels(surface->format) &&
        machine_has_avx2()) {
        draw_with_avx2(surface, indices, mapped, box, columns);
        return;
    }
#endif
    draw_with_table<uint32_t>(surface, indices, mapped, box, columns);
}
