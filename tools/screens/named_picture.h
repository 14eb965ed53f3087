// SPDX-License-Identifier: MIT
#pragma once
// A picture that the repository keeps, and where.

#include <string>

#include "display/headless/rgb_png.h"

struct named_picture {
    // From the repository's root.
    std::string path;
    rgb_image image;
};
