// SPDX-License-Identifier: MIT
#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

#include "platform/headless/headless.h"
#include "platform/screen.h"

// A PNG of the screen, for looking at what a test saw. The image data goes into stored
// (uncompressed) deflate blocks: no library needed, and these files are not kept.

namespace {

using bytes = std::vector<uint8_t>;

uint32_t crc32(const uint8_t* data, size_t length, uint32_t crc = 0) {
    crc = ~crc;
    for (size_t i = 0; i < length; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    return ~crc;
}

void put_u32(bytes& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<uint8_t>(value >> shift));
}

void put_chunk(bytes& out, const char* type, const bytes& data) {
    put_u32(out, static_cast<uint32_t>(data.size()));
    bytes typed(type, type + 4);
    typed.insert(typed.end(), data.begin(), data.end());
    out.insert(out.end(), typed.begin(), typed.end());
    put_u32(out, crc32(typed.data(), typed.size()));
}

bytes zlib_stored(const bytes& raw) {
    bytes out = {0x78, 0x01};
    uint32_t a = 1, b = 0;
    for (const uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    for (size_t at = 0; at < raw.size(); at += 65535) {
        const size_t length = std::min<size_t>(65535, raw.size() - at);
        out.push_back(at + length >= raw.size() ? 1 : 0);
        out.push_back(static_cast<uint8_t>(length));
        out.push_back(static_cast<uint8_t>(length >> 8));
        out.push_back(static_cast<uint8_t>(~length));
        out.push_back(static_cast<uint8_t>(~length >> 8));
        out.insert(out.end(), raw.begin() + static_cast<long>(at),
                   raw.begin() + static_cast<long>(at + length));
    }
    put_u32(out, (b << 16) | a);
    return out;
}

} // namespace

namespace headless {

bool save_png(const char* path) {
    const screen_state& shown = screen();
    bytes raw;
    raw.reserve(static_cast<size_t>(screen_height_px * (1 + 3 * screen_width_px)));
    for (int y = 0; y < screen_height_px; ++y) {
        raw.push_back(0);
        for (int x = 0; x < screen_width_px; ++x) {
            const uint8_t index = shown.pixels[static_cast<size_t>(y * screen_width_px + x)];
            const display::rgb colour = rgb_of_palette_value(shown.palette[index]);
            raw.insert(raw.end(), {colour.r, colour.g, colour.b});
        }
    }
    bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    bytes header;
    put_u32(header, screen_width_px);
    put_u32(header, screen_height_px);
    header.insert(header.end(), {8, 2, 0, 0, 0});
    put_chunk(png, "IHDR", header);
    put_chunk(png, "IDAT", zlib_stored(raw));
    put_chunk(png, "IEND", {});
    std::FILE* file = std::fopen(path, "wb");
    if (!file)
        return false;
    const bool written = std::fwrite(png.data(), 1, png.size(), file) == png.size();
    return std::fclose(file) == 0 && written;
}

} // namespace headless
