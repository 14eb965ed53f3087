#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/graphics.h"
#include "platform/graphics_settings.h"
#include "platform/screen.h"

// A border fill, 4-connected, by spans. Painted pixels are still "not border", so the fill
// cannot tell them from unpainted ones by colour; a visited mask, a bit per pixel, keeps it from
// entering a span twice. Each fill clears the mask's rows it reached, so the next starts clean
// and a small island does not pay for clearing the whole screen.

namespace {

constexpr int width = screen_width_px;
constexpr int height = screen_height_px;
constexpr int words_per_row = width / 64;
static_assert(width % 64 == 0);

using visited_mask = std::array<uint64_t, static_cast<size_t>(words_per_row* height)>;

struct fill_job {
    const uint8_t* pixels;
    uint8_t border;
    uint64_t* visited;

    bool is_visited(int x, int y) const {
        return (visited[y * words_per_row + x / 64] >> (x % 64)) & 1;
    }
    bool open(int x, int y) const { return pixels[y * width + x] != border && !is_visited(x, y); }
    void mark(int x, int y) const {
        visited[y * words_per_row + x / 64] |= uint64_t{1} << (x % 64);
    }
};

struct seed {
    int16_t x, y;
};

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
    static visited_mask visited{};
    static std::vector<seed> pending;
    screen_state& state = screen();
    uint8_t* const pixels = state.pixels.data();
    const fill_job job{pixels, static_cast<uint8_t>(border & 15), visited.data()};
    const auto colour = static_cast<uint8_t>(settings().fill_colour);
    int top = y, bottom = y;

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
        for (int i = left; i <= right; ++i)
            job.mark(i, s.y);
        std::memset(pixels + s.y * width + left, colour, static_cast<size_t>(right - left + 1));
        top = std::min<int>(top, s.y);
        bottom = std::max<int>(bottom, s.y);
        push_runs(job, s.y - 1, left, right, pending);
        push_runs(job, s.y + 1, left, right, pending);
    }
    std::fill(visited.begin() + top * words_per_row, visited.begin() + (bottom + 1) * words_per_row,
              0);
    state.changed = true;
}
