// SPDX-License-Identifier: MIT
#include "lesson_harness.h"

#include <cstdio>

#include "continents/continent_table.h"
#include "language/language_in_use.h"
#include "platform/graphics.h"
#include "platform/internal/screen.h"
#include "platform/internal/utf8_decoding.h"
#include "shared/run_state.h"

namespace {

// The out-of-heap ending reads a key from the terminal when there is one; a test run from a
// shell must not stop there.
[[maybe_unused]] const bool stdin_detached = std::freopen("/dev/null", "r", stdin) != nullptr;

} // namespace

void start_fresh_run(int64_t calendar_s) {
    reset_program(calendar_s);
    start_graphics();
}

void type_utf8(std::string_view text) {
    const std::string terminated(text);
    for (const char* at = terminated.c_str(); *at;) {
        const decoded_code_point typed = decode_utf8(at);
        at += typed.length_bytes;
        if (typed.code_point == '\n') {
            headless::press(display::key::enter);
            continue;
        }
        display::event event;
        event.type = display::event::kind::text;
        event.code_point = typed.code_point;
        headless::send_event(event);
    }
}

std::string seed_0_answers(int right, int first) {
    const char* const* names = lesson_texts_in_use().answer_names;
    std::string typed;
    for (int q = first - 1; q < 10; ++q) {
        typed += (q < right ? names[seed_0_continents[static_cast<size_t>(q)]] : "no") +
                 std::string("\n");
    }
    return typed;
}

void draw_fixture_map() {
    clearviewport();
    for (int c = 0; c < continent_count; ++c) {
        for (const screen_point seed : fill_seeds[c]) {
            for (int dy = -fixture_land_half_size_px; dy <= fixture_land_half_size_px; ++dy) {
                for (int dx = -fixture_land_half_size_px; dx <= fixture_land_half_size_px; ++dx) {
                    putpixel(seed.x + dx, seed.y + dy, 1);
                }
            }
        }
    }
    for (int c = 0; c < continent_count; ++c) {
        for (const screen_point pixel : fill_pixels[c]) {
            putpixel(pixel.x, pixel.y, 1);
        }
    }
}

int count_pixels(int colour, int left, int top, int right, int bottom) {
    int count = 0;
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            count += graphics_screen.pixels[static_cast<size_t>(y * screen_width_px + x)] == colour;
        }
    }
    return count;
}

screen_copy copy_screen() {
    const screen_state& s = graphics_screen;
    return {{s.pixels.begin(), s.pixels.end()}, {s.palette.begin(), s.palette.end()}};
}

rgb_image image_of_drawn_screen() {
    const screen_state& drawn = graphics_screen;
    rgb_image image{screen_width_px, screen_height_px, {}};
    for (const uint8_t index : drawn.pixels) {
        const display::rgb colour = rgb_of_palette_value(drawn.palette[index]);
        image.rgb.insert(image.rgb.end(), {colour.r, colour.g, colour.b});
    }
    return image;
}
