// SPDX-License-Identifier: MIT
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/graphics.h"
#include "platform/internal/graphics_settings.h"
#include "platform/internal/screen.h"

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
    for (size_t byte = 0; byte < whole_bytes; ++byte) {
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
