// SPDX-License-Identifier: MIT
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/graphics.h"
#include "platform/internal/graphics_settings.h"
#include "platform/internal/pixel_paths.h"
#include "platform/internal/screen.h"

#if PIXELS_WITH_SSE2
#include <emmintrin.h>
#endif

// Picture blocks: docs/picture-block.md.

namespace {

constexpr uint32_t pixel_bytes_limit = 65530;

uint16_t read_word(const uint8_t* at) {
    return static_cast<uint16_t>(at[0] | at[1] << 8);
}

// For each plane byte, its 8 bits spread into 8 bytes of 0 or 1, leftmost pixel first, so a
// row decodes 8 pixels at a time.
constexpr std::array<uint64_t, 256> make_bit_spread() {
    std::array<uint64_t, 256> table{};
    for (unsigned byte = 0; byte < 256; ++byte) {
        for (unsigned bit = 0; bit < 8; ++bit) {
            if (byte & (0x80u >> bit)) {
                table[byte] |= uint64_t{1} << (8 * bit);
            }
        }
    }
    return table;
}
constexpr std::array<uint64_t, 256> bit_spread = make_bit_spread();

#if PIXELS_WITH_SSE2
// In each 32-bit lane, swaps the bits selected by mask with the bits shift places above them.
template <int shift> __m128i swap_bits(__m128i lanes, uint32_t mask) {
    const __m128i selected = _mm_and_si128(_mm_xor_si128(_mm_srli_epi32(lanes, shift), lanes),
                                           _mm_set1_epi32(static_cast<int>(mask)));
    return _mm_xor_si128(lanes, _mm_or_si128(selected, _mm_slli_epi32(selected, shift)));
}

// Each 32-bit lane holds the four plane bytes of 8 pixels, plane p in byte p: bit 8p + 7 - j
// is plane p of pixel j. Four swaps, each exchanging (or exchanging and inverting) two bits of
// that 5-bit index, move it to bit 4n + p with n = j ^ 1: pixel j's colour in nibble j ^ 1.
__m128i transpose_lanes(__m128i lanes) {
    lanes = swap_bits<3>(lanes, 0x11111111);
    lanes = swap_bits<6>(lanes, 0x03030303);
    lanes = swap_bits<7>(lanes, 0x00aa00aa);
    return swap_bits<14>(lanes, 0x0000cccc);
}

// Spreads a lane's 8 colour nibbles into 8 pixel bytes; high nibble first undoes the j ^ 1.
void store_nibbles(__m128i nibbles, uint8_t* pixels) {
    const __m128i low_nibbles = _mm_set1_epi8(0x0f);
    const __m128i low = _mm_and_si128(nibbles, low_nibbles);
    const __m128i high = _mm_and_si128(_mm_srli_epi16(nibbles, 4), low_nibbles);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels), _mm_unpacklo_epi8(high, low));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + 16), _mm_unpackhi_epi8(high, low));
}

// 16 bytes of each plane, 128 pixels: the planes' bytes are interleaved so that each lane
// holds one plane byte of each plane, then each lane is transposed.
void decode_128_pixels(const uint8_t* planes, size_t plane_bytes, uint8_t* pixels) {
    const auto plane = [&](size_t p) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(planes + p * plane_bytes));
    };
    const __m128i plane_0 = plane(0), plane_1 = plane(1), plane_2 = plane(2), plane_3 = plane(3);
    const __m128i planes_01_low = _mm_unpacklo_epi8(plane_0, plane_1);
    const __m128i planes_01_high = _mm_unpackhi_epi8(plane_0, plane_1);
    const __m128i planes_23_low = _mm_unpacklo_epi8(plane_2, plane_3);
    const __m128i planes_23_high = _mm_unpackhi_epi8(plane_2, plane_3);
    store_nibbles(transpose_lanes(_mm_unpacklo_epi16(planes_01_low, planes_23_low)), pixels);
    store_nibbles(transpose_lanes(_mm_unpackhi_epi16(planes_01_low, planes_23_low)), pixels + 32);
    store_nibbles(transpose_lanes(_mm_unpacklo_epi16(planes_01_high, planes_23_high)), pixels + 64);
    store_nibbles(transpose_lanes(_mm_unpackhi_epi16(planes_01_high, planes_23_high)), pixels + 96);
}
#endif

// The 8 pixels of plane byte `byte`, one per byte, leftmost first.
uint64_t decode_8_pixels(const uint8_t* planes, size_t plane_bytes, size_t byte) {
    return bit_spread[planes[byte]] | bit_spread[planes[plane_bytes + byte]] << 1 |
           bit_spread[planes[2 * plane_bytes + byte]] << 2 |
           bit_spread[planes[3 * plane_bytes + byte]] << 3;
}

// Writes the row's width_px pixels to row_pixels and nothing past them, so a row can be decoded
// straight onto the screen.
void decode_row(const uint8_t* planes, size_t plane_bytes, int width_px, uint8_t* row_pixels) {
    const size_t whole_bytes = static_cast<size_t>(width_px) / 8;
    size_t byte = 0;
#if PIXELS_WITH_SSE2
    for (; byte + 16 <= whole_bytes; byte += 16)
        decode_128_pixels(planes + byte, plane_bytes, row_pixels + 8 * byte);
#endif
    for (; byte < whole_bytes; ++byte) {
        const uint64_t eight = decode_8_pixels(planes, plane_bytes, byte);
        std::memcpy(row_pixels + 8 * byte, &eight, 8);
    }
    if (whole_bytes < plane_bytes) {
        const uint64_t eight = decode_8_pixels(planes, plane_bytes, whole_bytes);
        std::memcpy(row_pixels + 8 * whole_bytes, &eight, static_cast<size_t>(width_px % 8));
    }
}

} // namespace

uint16_t imagesize(int left, int top, int right, int bottom) {
    const uint32_t width_px = static_cast<uint32_t>(std::abs(right - left)) + 1;
    const uint32_t height_px = static_cast<uint32_t>(std::abs(bottom - top)) + 1;
    const uint64_t pixel_bytes = uint64_t{(width_px - 1) / 8 + 1} * 4 * height_px;
    if (pixel_bytes >= pixel_bytes_limit) {
        return 0xFFFF;
    }
    return static_cast<uint16_t>(pixel_bytes + 6);
}

void putimage(int left, int top, const void* block, int /*op*/) {
    require_graphics();
    const auto* bytes = static_cast<const uint8_t*>(block);
    const int width_px = read_word(bytes) + 1;
    const int height_px = read_word(bytes + 2) + 1;
    // A block wider than the screen cannot lie on it whole, wherever it starts.
    if (width_px > screen_width_px || int64_t{left} + width_px - 1 >= screen_width_px) {
        return;
    }
    const size_t plane_bytes = static_cast<size_t>(width_px + 7) / 8;
    const int64_t first_y = std::max<int64_t>(top, 0);
    const int64_t end_y = std::min<int64_t>(int64_t{top} + height_px, screen_height_px);
    std::array<uint8_t, screen_width_px> decoded{};
    for (int64_t y = first_y; y < end_y; ++y) {
        const uint8_t* row = bytes + 4 + static_cast<size_t>(y - top) * 4 * plane_bytes;
        if (left >= 0) {
            decode_row(row, plane_bytes, width_px,
                       &graphics_screen.pixels[static_cast<size_t>(y * screen_width_px + left)]);
            continue;
        }
        decode_row(row, plane_bytes, width_px, decoded.data());
        for (int i = -left; i < width_px; ++i) {
            plot_screen_pixel(left + i, static_cast<int>(y), decoded[static_cast<size_t>(i)]);
        }
    }
    graphics_screen.changed = true;
}
