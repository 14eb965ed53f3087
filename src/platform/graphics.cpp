// SPDX-License-Identifier: MIT
#include "platform/graphics.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "display/display.h"
#include "platform/internal/graphics_settings.h"
#include "platform/internal/screen.h"
#include "platform/internal/stroked_font.h"
#include "platform/process.h"

// The screen is what goes to the display, as one frame.
static_assert(screen_width_px == display::frame_width_px &&
              screen_height_px == display::frame_height_px);

namespace {

// One memset, not std::array::fill, which becomes a byte loop here: slow wherever the code runs
// before an optimising compiler has seen it, as on a page's first visit (docs/performance.md).
void clear_screen_pixels() {
    std::memset(graphics_screen.pixels.data(), 0, graphics_screen.pixels.size());
}

} // namespace

graphics_settings current_graphics_settings;

void require_graphics() {
    if (graphics_screen.graphics_on) {
        return;
    }
    const std::string& reason = graphics_screen.start_error;
    const std::string message =
        "graphics error: " + (reason.empty() ? std::string("graphics not initialized") : reason);
    std::fprintf(stderr, "%s\n", message.c_str());
    show_ending_message(message.c_str());
    end_program(255);
}

void initgraph(int16_t& driver, int16_t& mode, const char* /*driver_path*/) {
    if (driver != DETECT && driver != VGA) {
        graphics_screen.start_error = "no such graphics driver";
        return;
    }
    if (graphics_screen.graphics_on) {
        closegraph();
    }
    std::string reason;
    if (!display::open(reason)) {
        graphics_screen.start_error = reason;
        return;
    }
    driver = VGA;
    mode = VGAHI;
    current_graphics_settings = graphics_settings{};
    forget_small_font();
    clear_screen_pixels();
    graphics_screen.palette = default_palette;
    graphics_screen.graphics_on = true;
    graphics_screen.changed = true;
}

void closegraph() {
    leave_graphics();
}

void clearviewport() {
    require_graphics();
    clear_screen_pixels();
    graphics_screen.changed = true;
}

void setcolor(int colour) {
    require_graphics();
    current_graphics_settings.colour = colour & 15;
}

void setfillstyle(int /*pattern*/, int colour) {
    require_graphics();
    current_graphics_settings.fill_colour = colour & 15;
}

void putpixel(int x, int y, int colour) {
    require_graphics();
    plot_screen_pixel(x, y, colour);
}

int test_hook::getpixel(int x, int y) {
    require_graphics();
    if (x < 0 || y < 0 || x >= screen_width_px || y >= screen_height_px) {
        return 0;
    }
    return graphics_screen.pixels[static_cast<size_t>(y * screen_width_px + x)];
}

namespace {

// Draws the part of a horizontal or vertical run that lies on the screen; looping only over
// that part keeps huge coordinates cheap.
void horizontal_run(int y, int x_from, int x_to, int colour) {
    if (y < 0 || y >= screen_height_px) {
        return;
    }
    for (int x = std::max(x_from, 0); x <= std::min(x_to, screen_width_px - 1); ++x) {
        plot_screen_pixel(x, y, colour);
    }
}

void vertical_run(int x, int y_from, int y_to, int colour) {
    if (x < 0 || x >= screen_width_px) {
        return;
    }
    for (int y = std::max(y_from, 0); y <= std::min(y_to, screen_height_px - 1); ++y) {
        plot_screen_pixel(x, y, colour);
    }
}

} // namespace

void rectangle(int left, int top, int right, int bottom) {
    require_graphics();
    if (left > right) {
        std::swap(left, right);
    }
    if (top > bottom) {
        std::swap(top, bottom);
    }
    const int colour = current_graphics_settings.colour;
    horizontal_run(top, left, right, colour);
    horizontal_run(bottom, left, right, colour);
    vertical_run(left, top, bottom, colour);
    vertical_run(right, top, bottom, colour);
}

void setallpalette(const palettetype& palette) {
    require_graphics();
    const int count = std::min<int>(palette.size, 16);
    for (int i = 0; i < count; ++i) {
        if (palette.colors[i] >= 0) {
            graphics_screen.palette[static_cast<size_t>(i)] =
                static_cast<uint8_t>(palette.colors[i] & 63);
        }
    }
    graphics_screen.changed = true;
}
