// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "display/headless/rgb_png.h"

// Where two pictures first differ, in words, naming the pixel and both its colours; "" when
// they are the same.
std::string first_difference(const rgb_image& committed, const rgb_image& made);
