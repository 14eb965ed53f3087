// SPDX-License-Identifier: MIT
#pragma once
// The fill's row work eight surface pixels to an instruction, on machines with AVX2, for
// surfaces whose channels are whole bytes. It gives the same pixels as the table of blended
// pairs (docs/performance.md, "The fill's conversion").

#include <array>
#include <cstdint>
#include <vector>

#include "display/display.h"
#include "display/sdl/seam_plan.h"

// Whether the AVX2 path is built: on x86-64, unless the build asks for the portable paths
// (CONTINENTS_PORTABLE_PIXELS, docs/building.md). Whether it is taken is the machine's.
#if defined(__x86_64__) && !defined(CONTINENTS_PORTABLE_PIXELS)
#define SEAM_ROWS_WITH_AVX2 1
#else
#define SEAM_ROWS_WITH_AVX2 0
#endif

// Pixels a store of the AVX2 path: its conversion writes up to this many past a row's end.
constexpr int avx2_group_px = 8;

#if SEAM_ROWS_WITH_AVX2
bool machine_has_avx2();

class avx2_row_converter {
  public:
    // mapped: the 16 colours in the surface's format.
    avx2_row_converter(const std::array<uint32_t, 16>& mapped, const std::vector<sample>& columns);
    void convert(const uint8_t* source, uint32_t* into);

  private:
    // Up to eight columns whose picture pixels and right neighbours lie within eight picture
    // pixels from picture_x: each column's offset from there (vpermd's control), and the
    // weights as the (w, 64 − w) byte pairs that pmaddubsw multiplies the unpacked colours by.
    // A group's eight pixels are stored at its first column; the next group's overwrite those
    // past its own. Aligned, so that no load of a group straddles two cache lines.
    struct alignas(32) column_group {
        std::array<std::array<uint8_t, 32>, 2> weights;
        std::array<uint32_t, avx2_group_px> offsets;
        uint16_t column, picture_x;
    };
    std::vector<column_group> groups_;
    std::array<uint32_t, 16> mapped_;
    // The row's colours, with room for a group's eight and their right neighbours past the
    // last, which stay 0: the last picture pixel covers its columns whole, so they weigh 0.
    std::array<uint32_t, display::frame_width_px + avx2_group_px + 1> colours_{};
};

// a_weight 64ths of a, the rest of b, byte by byte; count a whole number of avx2_group_px.
void blend_rows_avx2(const uint32_t* a, const uint32_t* b, int a_weight, size_t count,
                     uint32_t* into);
#endif
