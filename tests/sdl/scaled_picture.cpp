// SPDX-License-Identifier: MIT
#include "scaled_picture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "display/display.h"

namespace {

// The picture pixels that one surface pixel along an axis touches, and how much of it each
// covers.
struct coverage {
    int first;
    double first_share;
    bool on_seam;
};

coverage cover(int at_px, int picture_px, int shown_px) {
    const double start = static_cast<double>(at_px) * picture_px / shown_px;
    const double end = static_cast<double>(at_px + 1) * picture_px / shown_px;
    const int first = static_cast<int>(std::floor(start));
    const bool on_seam = end > first + 1 + 1e-9;
    return {first, on_seam ? (first + 1 - start) / (end - start) : 1.0, on_seam};
}

uint32_t read_pixel(const SDL_Surface* surface, int x, int y) {
    const auto* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
    if (surface->format->BytesPerPixel == 4) {
        uint32_t value = 0;
        std::memcpy(&value, row + 4 * x, 4);
        return value;
    }
    uint16_t value = 0;
    std::memcpy(&value, row + 2 * x, 2);
    return value;
}

} // namespace

test_frame make_test_frame() {
    test_frame frame{};
    for (size_t i = 0; i < 16; ++i) {
        frame.colours[i] = {static_cast<uint8_t>(i * 17), static_cast<uint8_t>(255 - i * 17),
                            static_cast<uint8_t>(i % 2 ? 40 + i * 10 : 220 - i * 10)};
    }
    // Neighbours differ by 5 or 7 indices across, 3 down: never the same colour.
    for (int y = 0; y < display::frame_height_px; ++y) {
        for (int x = 0; x < display::frame_width_px; ++x) {
            frame.indices[static_cast<size_t>(y * display::frame_width_px + x)] =
                static_cast<uint8_t>((x * 5 + (x / 2) * 2 + y * 3) % 16);
        }
    }
    return frame;
}

void expect_scaled_picture(SDL_Surface* surface, const test_frame& frame, letterbox box,
                           int tolerance) {
    const SDL_PixelFormat* format = surface->format;
    const uint32_t black = SDL_MapRGB(format, 0, 0, 0);
    std::vector<coverage> columns;
    for (int x = 0; x < box.width_px; ++x) {
        columns.push_back(cover(x, display::frame_width_px, box.width_px));
    }
    int faults = 0;
    auto fault = [&](int x, int y, const std::string& what) {
        if (++faults <= 5) {
            ADD_FAILURE() << what << " at " << x << "," << y << " of a " << surface->w << "x"
                          << surface->h << " surface";
        }
    };
    for (int y = 0; y < surface->h; ++y) {
        const bool row_inside = y >= box.y_px && y < box.y_px + box.height_px;
        const coverage row =
            row_inside ? cover(y - box.y_px, display::frame_height_px, box.height_px) : coverage{};
        for (int x = 0; x < surface->w; ++x) {
            const uint32_t seen = read_pixel(surface, x, y);
            if (!row_inside || x < box.x_px || x >= box.x_px + box.width_px) {
                if (seen != black) {
                    fault(x, y, "not black outside the picture");
                }
                continue;
            }
            const coverage column = columns[static_cast<size_t>(x - box.x_px)];
            auto index = [&](int dx, int dy) {
                return frame.indices[static_cast<size_t>(
                    (row.first + dy) * display::frame_width_px + column.first + dx)];
            };
            if (!column.on_seam && !row.on_seam) {
                const display::rgb c = frame.colours[index(0, 0)];
                if (seen != SDL_MapRGB(format, c.r, c.g, c.b)) {
                    fault(x, y, "a block's inner pixel not its picture pixel's colour");
                }
                continue;
            }
            double wanted[3] = {0, 0, 0};
            for (int dy = 0; dy < (row.on_seam ? 2 : 1); ++dy) {
                for (int dx = 0; dx < (column.on_seam ? 2 : 1); ++dx) {
                    const double share = (dx ? 1 - column.first_share : column.first_share) *
                                         (dy ? 1 - row.first_share : row.first_share);
                    const display::rgb c = frame.colours[index(dx, dy)];
                    wanted[0] += share * c.r;
                    wanted[1] += share * c.g;
                    wanted[2] += share * c.b;
                }
            }
            uint8_t r = 0, g = 0, b = 0;
            SDL_GetRGB(seen, format, &r, &g, &b);
            const int got[3] = {r, g, b};
            for (int i = 0; i < 3; ++i) {
                if (std::abs(got[i] - wanted[i]) > tolerance) {
                    fault(x, y,
                          "a seam pixel " + std::to_string(got[i]) + " in channel " +
                              std::to_string(i) + " where the blend by coverage is " +
                              std::to_string(wanted[i]));
                    break;
                }
            }
        }
    }
    EXPECT_EQ(faults, 0) << "faulty pixels in all";
}
