// SPDX-License-Identifier: MIT
#pragma once

#include "display/headless/rgb_png.h"

// The part of image with its top-left corner at (left_px, top_px); it must lie inside image.
rgb_image crop(const rgb_image& image, int left_px, int top_px, int width_px, int height_px);
