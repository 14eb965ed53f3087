// SPDX-License-Identifier: MIT
#include <zlib.h>

#include <cstdio>

#include "rgb_png.h"

namespace {

using bytes = std::vector<uint8_t>;

void put_u32(bytes& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<uint8_t>(value >> shift));
}

void put_chunk(bytes& out, const char* type, const bytes& data) {
    put_u32(out, static_cast<uint32_t>(data.size()));
    const size_t typed_start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    put_u32(out, static_cast<uint32_t>(crc32(0, out.data() + typed_start,
                                             static_cast<uInt>(out.size() - typed_start))));
}

// Each row gets its filter byte 0 in front.
std::optional<bytes> compressed_rows(const rgb_image& image) {
    const size_t row_bytes = static_cast<size_t>(image.width_px) * 3;
    bytes raw;
    raw.reserve(static_cast<size_t>(image.height_px) * (row_bytes + 1));
    for (size_t row = 0; row < static_cast<size_t>(image.height_px); ++row) {
        raw.push_back(0);
        const auto row_start = image.rgb.begin() + static_cast<long>(row * row_bytes);
        raw.insert(raw.end(), row_start, row_start + static_cast<long>(row_bytes));
    }
    uLongf length = compressBound(static_cast<uLong>(raw.size()));
    bytes packed(length);
    if (compress2(packed.data(), &length, raw.data(), static_cast<uLong>(raw.size()), 9) != Z_OK)
        return std::nullopt;
    packed.resize(length);
    return packed;
}

} // namespace

bool write_rgb_png(const std::string& path, const rgb_image& image) {
    const std::optional<bytes> rows = compressed_rows(image);
    if (!rows)
        return false;
    bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    bytes header;
    put_u32(header, static_cast<uint32_t>(image.width_px));
    put_u32(header, static_cast<uint32_t>(image.height_px));
    header.insert(header.end(), {8, 2, 0, 0, 0});
    put_chunk(png, "IHDR", header);
    put_chunk(png, "IDAT", *rows);
    put_chunk(png, "IEND", {});
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    const bool written = std::fwrite(png.data(), 1, png.size(), file) == png.size();
    return std::fclose(file) == 0 && written;
}
