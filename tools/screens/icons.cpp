// SPDX-License-Identifier: MIT
#include "icons.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>

#include "crop.h"
#include "icon_text.h"

namespace {

using rgb = std::array<uint8_t, 3>;

rgb pixel_at(const rgb_image& image, int x, int y) {
    const auto at = image.rgb.begin() + (y * image.width_px + x) * 3;
    return {at[0], at[1], at[2]};
}

// The colour most of the block's pixels have; between equals, the brightest, so that a thin
// lit coast is not lost to the sea. Blending would make colours the map does not have.
rgb commonest_colour(const rgb_image& image, int left_px, int top_px, int factor) {
    std::map<rgb, int> counts;
    for (int y = top_px; y < top_px + factor; ++y) {
        for (int x = left_px; x < left_px + factor; ++x) {
            ++counts[pixel_at(image, x, y)];
        }
    }
    auto brightness = [](const rgb& c) { return c[0] + c[1] + c[2]; };
    return std::max_element(counts.begin(), counts.end(),
                            [&](const auto& a, const auto& b) {
                                return a.second != b.second
                                           ? a.second < b.second
                                           : brightness(a.first) < brightness(b.first);
                            })
        ->first;
}

// One pixel for each factor × factor block.
rgb_image shrunk(const rgb_image& image, int factor) {
    rgb_image small{image.width_px / factor, image.height_px / factor, {}};
    for (int y = 0; y < small.height_px; ++y) {
        for (int x = 0; x < small.width_px; ++x) {
            const rgb colour = commonest_colour(image, x * factor, y * factor, factor);
            small.rgb.insert(small.rgb.end(), colour.begin(), colour.end());
        }
    }
    return small;
}

// Each pixel a factor × factor block.
rgb_image grown(const rgb_image& image, int factor) {
    rgb_image large{image.width_px * factor, image.height_px * factor, {}};
    for (int y = 0; y < large.height_px; ++y) {
        for (int x = 0; x < large.width_px; ++x) {
            const rgb colour = pixel_at(image, x / factor, y / factor);
            large.rgb.insert(large.rgb.end(), colour.begin(), colour.end());
        }
    }
    return large;
}

rgb_image drawn_icon(int size_px) {
    const icon_pixels drawn = read_icon_text(std::string(ICON_DRAWINGS_DIR) + "/continents-" +
                                             std::to_string(size_px) + ".txt");
    if (drawn.size_px != size_px) {
        throw icon_text_error("the drawing for " + std::to_string(size_px) + " pixels is " +
                              std::to_string(drawn.size_px) + " pixels");
    }
    return {drawn.size_px, drawn.size_px, drawn.rgb};
}

// Where on the tour screen each large icon is cut, and how many screen pixels square: a cut
// larger than its icon is shrunk, a smaller one grown. Every cut has Africa whole, a little
// below its middle.
struct cut {
    int size_px;
    int left_px, top_px;
    int span_px;
};
constexpr cut cuts[] = {
    {512, 90, 50, 256},   // the 256 cut, each pixel 2 × 2: the web page's largest icon
    {256, 90, 50, 256},   // Africa, Europe and most of Asia, pixel for pixel
    {192, 111, 109, 192}, // around the 128 cut, pixel for pixel
    {128, 143, 141, 128}, // Africa and its neighbours, pixel for pixel
    {64, 143, 141, 128},  // the 128 cut, each 2 × 2 block one pixel
    {48, 135, 133, 144},  // each 3 × 3 block one pixel
};

} // namespace

std::vector<named_picture> make_icons(const rgb_image& tour_screen) {
    std::vector<named_picture> icons;
    for (const int size_px : icon_sizes_px) {
        const std::string path = "packaging/icons/continents-" + std::to_string(size_px) + ".png";
        const auto found = std::find_if(std::begin(cuts), std::end(cuts),
                                        [&](const cut& c) { return c.size_px == size_px; });
        if (found == std::end(cuts)) {
            icons.push_back({path, drawn_icon(size_px)});
            continue;
        }
        const rgb_image cut_out =
            crop(tour_screen, found->left_px, found->top_px, found->span_px, found->span_px);
        icons.push_back({path, found->span_px > size_px
                                   ? shrunk(cut_out, found->span_px / size_px)
                                   : grown(cut_out, size_px / found->span_px)});
    }
    return icons;
}
