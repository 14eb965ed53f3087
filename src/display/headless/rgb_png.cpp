// SPDX-License-Identifier: MIT
#include "display/headless/rgb_png.h"

#include <png.h>

namespace {

// Carries 8-bit RGB pictures to and from PNG files through libpng's simplified API. Both
// directions start from a zeroed description with its version set, which libpng checks before it
// does anything else.
png_image image_description() {
    png_image description{};
    description.version = PNG_IMAGE_VERSION;
    return description;
}

} // namespace

bool write_rgb_png(const std::string& path, const rgb_image& image) {
    png_image description = image_description();
    description.width = static_cast<png_uint_32>(image.width_px);
    description.height = static_cast<png_uint_32>(image.height_px);
    description.format = PNG_FORMAT_RGB;
    // The row stride is in bytes here, 1920 for a width of 640, so rgb must hold height_px such
    // rows.
    return png_image_write_to_file(&description, path.c_str(), 0, image.rgb.data(),
                                   image.width_px * 3, nullptr) != 0;
}

std::optional<rgb_image> read_rgb_png(const std::string& path, std::string& error) {
    png_image description = image_description();
    if (png_image_begin_read_from_file(&description, path.c_str()) == 0) {
        error = path + ": " + description.message;
        return std::nullopt;
    }
    description.format = PNG_FORMAT_RGB;
    // libpng keeps each side under a million pixels, so a row's stride fits its int.
    rgb_image image{static_cast<int>(description.width), static_cast<int>(description.height), {}};
    // resize also zeroes the pixels. With no background passed below, libpng lays transparent
    // parts on what the buffer already holds, which is why they come out black.
    image.rgb.resize(static_cast<size_t>(image.width_px) * 3 *
                     static_cast<size_t>(image.height_px));
    if (png_image_finish_read(&description, nullptr, image.rgb.data(), image.width_px * 3,
                              nullptr) == 0) {
        error = path + ": " + description.message;
        return std::nullopt;
    }
    return image;
}
