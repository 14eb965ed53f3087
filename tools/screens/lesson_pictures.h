// SPDX-License-Identifier: MIT
#pragma once
// The pictures of the lesson that the repository keeps: the screens the README shows
// (docs/screens/) and the package's icons (packaging/icons/).

#include <string>
#include <vector>

#include "platform/headless/rgb_png.h"

struct named_picture {
    // From the repository's root.
    std::string path;
    rgb_image image;
};

// Runs the whole lesson on the headless backend, with a fixed calendar and the keys of a
// learner who answers most questions right, and takes the pictures on the way. Throws
// std::runtime_error when the lesson does not go as scripted.
std::vector<named_picture> make_lesson_pictures();
