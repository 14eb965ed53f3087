// SPDX-License-Identifier: MIT
#include <zlib.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>

#include "rgb_png.h"

namespace {

using bytes = std::vector<uint8_t>;

constexpr std::array<uint8_t, 8> png_signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

uint32_t u32_at(const bytes& data, size_t at) {
    return static_cast<uint32_t>(data[at] << 24 | data[at + 1] << 16 | data[at + 2] << 8 |
                                 data[at + 3]);
}

struct png_parts {
    bytes header;
    bytes image_data;
};

// The IHDR chunk and the IDAT chunks joined; other chunks are passed over.
std::optional<png_parts> split_chunks(const bytes& file, std::string& error) {
    if (file.size() < png_signature.size() ||
        !std::equal(png_signature.begin(), png_signature.end(), file.begin())) {
        error = "not a PNG file";
        return std::nullopt;
    }
    png_parts parts;
    for (size_t at = png_signature.size(); at + 12 <= file.size();) {
        const size_t length = u32_at(file, at);
        if (at + 12 + length > file.size())
            break;
        const std::string type(file.begin() + static_cast<long>(at + 4),
                               file.begin() + static_cast<long>(at + 8));
        const auto data = file.begin() + static_cast<long>(at + 8);
        if (type == "IEND")
            return parts;
        if (type == "IHDR")
            parts.header.assign(data, data + static_cast<long>(length));
        if (type == "IDAT")
            parts.image_data.insert(parts.image_data.end(), data, data + static_cast<long>(length));
        at += 12 + length;
    }
    error = "the PNG file is cut short";
    return std::nullopt;
}

} // namespace

std::optional<rgb_image> read_rgb_png(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path;
        return std::nullopt;
    }
    const bytes file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::optional<png_parts> parts = split_chunks(file, error);
    if (!parts)
        return std::nullopt;
    const bytes rgb_form = {8, 2, 0, 0, 0};
    if (parts->header.size() != 13 ||
        !std::equal(rgb_form.begin(), rgb_form.end(), parts->header.begin() + 8)) {
        error = "not an 8-bit RGB PNG without interlacing";
        return std::nullopt;
    }
    rgb_image image{
        static_cast<int>(u32_at(parts->header, 0)), static_cast<int>(u32_at(parts->header, 4)), {}};
    const size_t row_bytes = static_cast<size_t>(image.width_px) * 3;
    bytes raw(static_cast<size_t>(image.height_px) * (row_bytes + 1));
    uLongf raw_length = static_cast<uLongf>(raw.size());
    if (uncompress(raw.data(), &raw_length, parts->image_data.data(),
                   static_cast<uLong>(parts->image_data.size())) != Z_OK ||
        raw_length != raw.size()) {
        error = "the image data does not inflate to the picture's size";
        return std::nullopt;
    }
    image.rgb.reserve(raw.size());
    for (size_t row_start = 0; row_start < raw.size(); row_start += row_bytes + 1) {
        if (raw[row_start] != 0) {
            error = "a row is filtered; only unfiltered rows are read";
            return std::nullopt;
        }
        image.rgb.insert(image.rgb.end(), raw.begin() + static_cast<long>(row_start + 1),
                         raw.begin() + static_cast<long>(row_start + 1 + row_bytes));
    }
    return image;
}
