// SPDX-License-Identifier: MIT
#pragma once
// The repository's pictures as PNG files: 8-bit RGB, not interlaced, every row unfiltered, the
// image data compressed with zlib. The headless backend's stored-block screenshots have the
// same form.

#include <optional>
#include <string>

#include "rgb_image.h"

// False when the file cannot be written.
bool write_rgb_png(const std::string& path, const rgb_image& image);

// The picture in a PNG file of that form; nullopt, with the reason in error, for any other
// file.
std::optional<rgb_image> read_rgb_png(const std::string& path, std::string& error);
