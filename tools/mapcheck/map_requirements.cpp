// SPDX-License-Identifier: MIT
#include "map_requirements.h"

#include <array>
#include <cstdint>

#include "continents/continent_table.h"
#include "continents/highlight.h"
#include "language/language_in_use.h"
#include "platform/graphics.h"
#include "platform/internal/screen.h"
#include "shared/run_state.h"

namespace {

constexpr int border_colour = 0;
constexpr int land_colour = 1;
constexpr int highlight_colour = 11;

// The lesson draws its texts here, so the map keeps them plain colour 0. The name column of a
// language with long names stands from x 440 (continents/label_layout.cpp).
constexpr int top_band_bottom_px = 47;
constexpr int right_band_left_px = 440;
constexpr int bottom_band_top_px = 320;

bool in_reserved_band(int x, int y) {
    return y <= top_band_bottom_px || x >= right_band_left_px || y >= bottom_band_top_px;
}

bool on_screen_edge(int x, int y) {
    return x == 0 || y == 0 || x == screen_width_px - 1 || y == screen_height_px - 1;
}

using pixel_grid = std::array<uint8_t, screen_width_px * screen_height_px>;

size_t index_of(int x, int y) {
    return static_cast<size_t>(y * screen_width_px + x);
}

void check_palette(std::vector<map_failure>& failures) {
    struct expected_entry {
        int index;
        uint8_t value;
        const char* role;
    };
    constexpr expected_entry entries[] = {
        {10, 58, "light green of the quiz's feedback"},
        {11, 62, "yellow of the highlight"},
        {12, 60, "light red of the quiz's feedback"},
        {14, 62, "yellow of the score"},
        {15, 63, "white of the labels"},
    };
    const std::array<uint8_t, 16>& palette = graphics_screen.palette;
    for (const expected_entry& entry : entries) {
        if (palette[static_cast<size_t>(entry.index)] != entry.value) {
            failures.push_back(
                {"", -1, -1,
                 "palette index " + std::to_string(entry.index) + " is not the " + entry.role});
        }
    }
    // The strong bits (R, G, B) are the low three of rgbRGB.
    if ((palette[border_colour] & 0x07) != 0) {
        failures.push_back({"", -1, -1, "palette index 0 is not a dark colour"});
    }
    if (palette[land_colour] == palette[border_colour] ||
        palette[land_colour] == palette[highlight_colour]) {
        failures.push_back(
            {"", -1, -1, "the land colour does not stand out from sea and highlight"});
    }
}

void check_reserved_bands(std::vector<map_failure>& failures) {
    for (int y = 0; y < screen_height_px; ++y) {
        for (int x = 0; x < screen_width_px; ++x) {
            if (in_reserved_band(x, y) && test_hook::getpixel(x, y) != border_colour) {
                failures.push_back({"", x, y, "the lesson's text area is not colour 0"});
                return;
            }
        }
    }
}

void check_points_on_land(int continent, std::vector<map_failure>& failures) {
    for (const screen_point seed : fill_seeds[continent]) {
        if (test_hook::getpixel(seed.x, seed.y) != land_colour) {
            failures.push_back({lesson_texts_in_use().answer_names[continent], seed.x, seed.y,
                                "seed is not on land of colour 1"});
        }
    }
    for (const screen_point pixel : fill_pixels[continent]) {
        if (test_hook::getpixel(pixel.x, pixel.y) != land_colour) {
            failures.push_back({lesson_texts_in_use().answer_names[continent], pixel.x, pixel.y,
                                "single pixel is not land of colour 1"});
        }
    }
}

// Highlights the continent and restores it. Returns the pixels the highlight turned to 11.
std::vector<size_t> highlight_and_restore(int continent, std::vector<map_failure>& failures) {
    const pixel_grid before = graphics_screen.pixels;
    highlight_on(continent);
    std::vector<size_t> lit;
    bool reported_spill = false;
    for (int y = 0; y < screen_height_px; ++y) {
        for (int x = 0; x < screen_width_px; ++x) {
            const size_t i = index_of(x, y);
            if (graphics_screen.pixels[i] == before[i]) {
                continue;
            }
            lit.push_back(i);
            if (reported_spill) {
                continue;
            }
            if (before[i] != land_colour || in_reserved_band(x, y) || on_screen_edge(x, y)) {
                failures.push_back(
                    {lesson_texts_in_use().answer_names[continent], x, y,
                     before[i] != land_colour
                         ? "highlight spills onto colour " + std::to_string(before[i])
                         : "highlight reaches the screen edge or a text area"});
                reported_spill = true;
            }
        }
    }
    highlight_off(continent);
    for (int y = 0; y < screen_height_px; ++y) {
        for (int x = 0; x < screen_width_px; ++x) {
            if (graphics_screen.pixels[index_of(x, y)] != before[index_of(x, y)]) {
                failures.push_back({lesson_texts_in_use().answer_names[continent], x, y,
                                    "restoring the highlight does not give the map back"});
                graphics_screen.pixels = before;
                return lit;
            }
        }
    }
    return lit;
}

// Every colour-1 pixel lights with exactly one continent.
void check_ownership(const std::array<std::vector<size_t>, continent_count>& lit,
                     std::vector<map_failure>& failures) {
    std::vector<int> owner(graphics_screen.pixels.size(), -1);
    for (int continent = 0; continent < continent_count; ++continent) {
        for (const size_t i : lit[static_cast<size_t>(continent)]) {
            const int x = static_cast<int>(i) % screen_width_px;
            const int y = static_cast<int>(i) / screen_width_px;
            if (owner[i] >= 0) {
                failures.push_back({lesson_texts_in_use().answer_names[continent], x, y,
                                    std::string("highlight also lights ") +
                                        lesson_texts_in_use().answer_names[owner[i]]});
                return;
            }
            owner[i] = continent;
        }
    }
    for (size_t i = 0; i < owner.size(); ++i) {
        if (graphics_screen.pixels[i] == land_colour && owner[i] < 0) {
            failures.push_back({"", static_cast<int>(i) % screen_width_px,
                                static_cast<int>(i) / screen_width_px,
                                "land that no continent's highlight lights"});
            return;
        }
    }
}

} // namespace

std::vector<map_failure> check_shown_map() {
    std::vector<map_failure> failures;
    // As the quiz highlights: only the land changes, no label is drawn.
    quiz_mode = 1;
    check_palette(failures);
    check_reserved_bands(failures);
    std::array<std::vector<size_t>, continent_count> lit;
    for (int continent = 0; continent < continent_count; ++continent) {
        check_points_on_land(continent, failures);
        lit[static_cast<size_t>(continent)] = highlight_and_restore(continent, failures);
    }
    check_ownership(lit, failures);
    return failures;
}

std::string describe(const map_failure& failure) {
    std::string text = failure.continent.empty() ? "map" : failure.continent;
    if (failure.x >= 0) {
        text += " (" + std::to_string(failure.x) + ", " + std::to_string(failure.y) + ")";
    }
    return text + ": " + failure.fault;
}
