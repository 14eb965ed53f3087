// SPDX-License-Identifier: MIT
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "platform/graphics.h"
#include "platform/internal/bitmap_fonts.h"
#include "platform/internal/graphics_settings.h"
#include "platform/internal/screen.h"
#include "platform/internal/spoken_words.h"
#include "platform/internal/stroked_font.h"
#include "platform/internal/utf8_decoding.h"

// Text in the two fonts: docs/graphics.md.

namespace {

constexpr int smallest_size = 1;
constexpr int largest_size = 10;

std::function<void(const test_hook::drawn_text&)> text_watcher;
// The text being drawn while it is watched.
test_hook::drawn_text* watched_text = nullptr;

// Every pixel of a glyph goes through here, for the watcher to see.
void plot_text_pixel(int x, int y, int colour) {
    if (watched_text) {
        watched_text->pixels.push_back({x, y});
    }
    plot_screen_pixel(x, y, colour);
}

// Font units per pixel at size 4; the other sizes scale by the classic table.
constexpr double stroked_base_scale = 0.3;
struct ratio {
    int times, over;
};
constexpr ratio stroked_size_ratios[largest_size + 1] = {
    {1, 1}, {1, 3}, {2, 3}, {3, 4}, {1, 1}, {4, 3}, {5, 3}, {2, 1}, {5, 2}, {3, 1}, {4, 1},
};

double stroked_scale(int size) {
    const ratio r = stroked_size_ratios[size];
    return stroked_base_scale * r.times / r.over;
}

int scaled(int units, double scale) {
    return static_cast<int>(std::lround(units * scale));
}

void fill_block(int x, int y, int size, int colour) {
    for (int dy = 0; dy < size; ++dy) {
        for (int dx = 0; dx < size; ++dx) {
            plot_text_pixel(x + dx, y + dy, colour);
        }
    }
}

// Each character takes its cell, also one the font has no glyph for.
void draw_bitmap_text(int x, int y, const char* text, int size, int colour) {
    for (const char* c = text; *c; x += 8 * size) {
        const decoded_code_point next = decode_utf8(c);
        c += next.length_bytes;
        const uint8_t* rows = bitmap_glyph(font8x8, next.code_point);
        if (!rows) {
            continue;
        }
        // A text running far off the screen draws nothing more.
        if (x >= screen_width_px || y >= screen_height_px) {
            return;
        }
        for (int row = 0; row < 8; ++row) {
            for (int column = 0; column < 8; ++column) {
                if (rows[row] & (0x80 >> column)) {
                    fill_block(x + column * size, y + row * size, size, colour);
                }
            }
        }
    }
}

// A one-pixel line, clipped pixel by pixel; glyph strokes are short.
void draw_line(int x0, int y0, int x1, int y1, int colour) {
    const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int error = dx + dy;
    for (;;) {
        plot_text_pixel(x0, y0, colour);
        if (x0 == x1 && y0 == y1) {
            return;
        }
        const int doubled = 2 * error;
        if (doubled >= dy) {
            error += dy;
            x0 += sx;
        }
        if (doubled <= dx) {
            error += dx;
            y0 += sy;
        }
    }
}

void draw_stroked_glyph(const stroked_font& font, const stroked_glyph& glyph, int x, int y,
                        double scale, int colour) {
    const stroked_point* from = nullptr;
    for (const stroked_point& point : points_of(font, glyph)) {
        if (point.x == pen_up) {
            from = nullptr;
            continue;
        }
        if (from) {
            draw_line(x + scaled(from->x - glyph.left, scale),
                      y + scaled(from->y - stroked_cap_top, scale),
                      x + scaled(point.x - glyph.left, scale),
                      y + scaled(point.y - stroked_cap_top, scale), colour);
        }
        from = &point;
    }
}

// A character the font has no glyph for takes no room.
void draw_stroked_text(int x, int y, const char* text, int size, int colour) {
    const stroked_font& font = *small_font();
    const double scale = stroked_scale(size);
    // Positions are summed in font units and rounded once per glyph, so a line's length does
    // not drift with its number of letters.
    int advance_units = 0;
    for (const char* c = text; *c;) {
        const decoded_code_point next = decode_utf8(c);
        c += next.length_bytes;
        const stroked_glyph* glyph = stroked_glyph_for(font, next.code_point);
        if (!glyph) {
            continue;
        }
        const int glyph_x = x + scaled(advance_units, scale);
        if (glyph_x >= screen_width_px) {
            return;
        }
        draw_stroked_glyph(font, *glyph, glyph_x, y, scale, colour);
        advance_units += glyph->right - glyph->left;
    }
}

int stroked_width_units(const char* text) {
    const stroked_font& font = *small_font();
    int units = 0;
    for (const char* c = text; *c;) {
        const decoded_code_point next = decode_utf8(c);
        c += next.length_bytes;
        if (const stroked_glyph* glyph = stroked_glyph_for(font, next.code_point)) {
            units += glyph->right - glyph->left;
        }
    }
    return units;
}

int code_point_count(const char* text) {
    int count = 0;
    for (const char* c = text; *c; c += decode_utf8(c).length_bytes) {
        ++count;
    }
    return count;
}

} // namespace

void settextstyle(int font, int /*direction*/, int size) {
    require_graphics();
    graphics_settings& current = current_graphics_settings;
    current.size = std::clamp(size, smallest_size, largest_size);
    current.font = font == SMALL_FONT ? SMALL_FONT : DEFAULT_FONT;
    if (current.font == SMALL_FONT && !small_font()) {
        current.font = DEFAULT_FONT;
        current.size = 1;
    }
}

namespace {

void draw_text(int x, int y, const char* text) {
    const graphics_settings& current = current_graphics_settings;
    if (current.font == SMALL_FONT) {
        draw_stroked_text(x, y, text, current.size, current.colour);
    } else {
        draw_bitmap_text(x, y, text, current.size, current.colour);
    }
}

} // namespace

void outtextxy(int x, int y, const char* text) {
    require_graphics();
    note_drawn_text(x, y, text, current_graphics_settings.colour);
    if (!text_watcher) {
        draw_text(x, y, text);
        return;
    }
    test_hook::drawn_text drawn{text, x, y, current_graphics_settings.colour, textwidth(text), {}};
    watched_text = &drawn;
    draw_text(x, y, text);
    watched_text = nullptr;
    text_watcher(drawn);
}

int textheight(const char* /*text*/) {
    require_graphics();
    const graphics_settings& current = current_graphics_settings;
    if (current.font == SMALL_FONT) {
        return scaled(stroked_cap_height, stroked_scale(current.size));
    }
    return 8 * current.size;
}

int textwidth(const char* text) {
    require_graphics();
    const graphics_settings& current = current_graphics_settings;
    if (current.font == SMALL_FONT) {
        return scaled(stroked_width_units(text), stroked_scale(current.size));
    }
    return 8 * current.size * code_point_count(text);
}

void test_hook::watch_drawn_texts(std::function<void(const drawn_text&)> watcher) {
    text_watcher = std::move(watcher);
}
