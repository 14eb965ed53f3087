// SPDX-License-Identifier: MIT
#include "picture_difference.h"

#include <algorithm>

std::string first_difference(const rgb_image& committed, const rgb_image& made) {
    if (committed.width_px != made.width_px || committed.height_px != made.height_px) {
        return "the committed picture is " + std::to_string(committed.width_px) + "x" +
               std::to_string(committed.height_px) + ", the one made now " +
               std::to_string(made.width_px) + "x" + std::to_string(made.height_px);
    }
    for (size_t i = 0; i < made.rgb.size(); i += 3) {
        if (std::equal(made.rgb.begin() + static_cast<long>(i),
                       made.rgb.begin() + static_cast<long>(i + 3),
                       committed.rgb.begin() + static_cast<long>(i))) {
            continue;
        }
        const auto pixel = static_cast<int>(i / 3);
        auto colour = [i](const rgb_image& image) {
            return "rgb(" + std::to_string(image.rgb[i]) + "," + std::to_string(image.rgb[i + 1]) +
                   "," + std::to_string(image.rgb[i + 2]) + ")";
        };
        return "first differing pixel at x " + std::to_string(pixel % made.width_px) + ", y " +
               std::to_string(pixel / made.width_px) + ": committed " + colour(committed) +
               ", made now " + colour(made);
    }
    return "";
}
