#include <cstdint>
#include <vector>

#include "platform/graphics.h"
#include "platform/graphics_settings.h"
#include "platform/screen.h"

// A border fill, 4-connected, by spans. Painted pixels are still "not border", so the fill
// cannot tell them from unpainted ones by colour; a visited mask keeps it from entering a span
// twice. The mask holds a stamp per pixel instead of a flag, so starting a fill costs nothing
// and a small island does not pay for clearing the whole screen.

namespace {

constexpr int width = screen_width_px;
constexpr int height = screen_height_px;

struct fill_job {
    const uint8_t* pixels;
    uint8_t border;
    std::vector<uint16_t>& stamps;
    uint16_t stamp;

    bool open(int x, int y) const {
        const size_t i = static_cast<size_t>(y * width + x);
        return pixels[i] != border && stamps[i] != stamp;
    }
};

struct seed {
    int16_t x, y;
};

uint16_t next_stamp(std::vector<uint16_t>& stamps) {
    static uint16_t stamp = 0;
    if (++stamp == 0) {
        std::fill(stamps.begin(), stamps.end(), 0);
        stamp = 1;
    }
    return stamp;
}

// Pushes the first pixel of each open run on row y between x_from and x_to.
void push_runs(const fill_job& job, int y, int x_from, int x_to, std::vector<seed>& pending) {
    if (y < 0 || y >= height)
        return;
    bool in_run = false;
    for (int x = x_from; x <= x_to; ++x) {
        const bool is_open = job.open(x, y);
        if (is_open && !in_run)
            pending.push_back({static_cast<int16_t>(x), static_cast<int16_t>(y)});
        in_run = is_open;
    }
}

} // namespace

void floodfill(int x, int y, int border) {
    require_graphics();
    if (x < 0 || y < 0 || x >= width || y >= height)
        return;
    static std::vector<uint16_t> stamps(static_cast<size_t>(width * height), 0);
    static std::vector<seed> pending;
    screen_state& state = screen();
    const fill_job job{state.pixels.data(), static_cast<uint8_t>(border & 15), stamps,
                       next_stamp(stamps)};
    const auto colour = static_cast<uint8_t>(settings().fill_colour);

    pending.clear();
    pending.push_back({static_cast<int16_t>(x), static_cast<int16_t>(y)});
    while (!pending.empty()) {
        const seed s = pending.back();
        pending.pop_back();
        if (!job.open(s.x, s.y))
            continue;
        int left = s.x;
        while (left > 0 && job.open(left - 1, s.y))
            --left;
        int right = s.x;
        while (right < width - 1 && job.open(right + 1, s.y))
            ++right;
        const size_t row = static_cast<size_t>(s.y * width);
        for (int i = left; i <= right; ++i) {
            stamps[row + static_cast<size_t>(i)] = job.stamp;
            state.pixels[row + static_cast<size_t>(i)] = colour;
        }
        push_runs(job, s.y - 1, left, right, pending);
        push_runs(job, s.y + 1, left, right, pending);
    }
    state.changed = true;
}
