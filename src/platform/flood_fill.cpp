// SPDX-License-Identifier: MIT
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/graphics.h"
#include "platform/internal/graphics_settings.h"
#include "platform/internal/screen.h"

// A border fill, 4-connected, by spans, 64 pixels at a time. Painted pixels are still "not
// border", so the fill cannot tell them from unpainted ones by colour; a visited mask, a bit
// per pixel, keeps it from entering a span twice. Each fill clears the mask's rows it reached,
// so the next starts clean and a small island does not pay for clearing the whole screen.
//
// A pixel is open when it is not the border and not visited. Open pixels are found a word of
// 64 at a time: the row's bytes compared with the border give a mask, the visited word is
// taken out of it, and runs are found in the mask by bit scans. A span is always a whole run
// of non-border pixels, so visited state is the same for every pixel of such a run.

namespace {

constexpr int width = screen_width_px;
constexpr int height = screen_height_px;
constexpr int words_per_row = width / 64;
static_assert(width % 64 == 0);

using visited_mask = std::array<uint64_t, static_cast<size_t>(words_per_row* height)>;

constexpr uint64_t all_ones = ~uint64_t{0};

// The word of its row that holds pixel x, and its bit there; x is never negative, so shifts do.
constexpr int word_of(int x) {
    return x >> 6;
}
constexpr int bit_of(int x) {
    return x & 63;
}

// Bit i set when at[i] equals the border, for the 64 bytes from at.
uint64_t border_bits(const uint8_t* at, uint8_t border) {
    uint64_t bits = 0;
    for (int i = 0; i < 64; ++i) {
        bits |= uint64_t{at[i] == border} << i;
    }
    return bits;
}

struct fill_job {
    const uint8_t* pixels;
    uint8_t border;
    uint64_t* visited;

    uint64_t open_word(int y, int word) const {
        return ~border_bits(pixels + y * width + word * 64, border) &
               ~visited[y * words_per_row + word];
    }
    bool is_visited(int x, int y) const {
        return (visited[y * words_per_row + word_of(x)] >> bit_of(x)) & 1;
    }

    // The first pixel of the open run that holds x in row y.
    int run_left(int y, int x) const {
        if (x == 0) {
            return 0;
        }
        int word = word_of(x);
        uint64_t closed = ~open_word(y, word) & (all_ones >> (63 - bit_of(x)));
        while (closed == 0) {
            if (--word < 0) {
                return 0;
            }
            closed = ~open_word(y, word);
        }
        return word * 64 + 64 - std::countl_zero(closed);
    }

    // The last pixel of the open run that holds x in row y.
    int run_right(int y, int x) const {
        if (x == width - 1) {
            return x;
        }
        int word = word_of(x);
        uint64_t closed = ~open_word(y, word) & (all_ones << bit_of(x));
        while (closed == 0) {
            if (++word == words_per_row) {
                return width - 1;
            }
            closed = ~open_word(y, word);
        }
        return word * 64 + std::countr_zero(closed) - 1;
    }

    void mark(int y, int left, int right) const {
        uint64_t* row = visited + y * words_per_row;
        const int first_word = word_of(left), last_word = word_of(right);
        if (first_word == last_word) {
            row[first_word] |= (all_ones << bit_of(left)) & (all_ones >> (63 - bit_of(right)));
            return;
        }
        row[first_word] |= all_ones << bit_of(left);
        std::fill(row + first_word + 1, row + last_word, all_ones);
        row[last_word] |= all_ones >> (63 - bit_of(right));
    }
};

// A run of open pixels found in row y from a span in row y - dy, which covered parent_left to
// parent_right. That parent row needs scanning only outside the parent span, which is visited.
struct pending_run {
    int16_t y, first, last;
    int16_t parent_left, parent_right;
    int8_t dy;
};

// Pushes each open run in row y between x_from and x_to, clipped to that range. Each word's
// open mask is built once; runs are walked in it by bit scans.
void push_runs(fill_job job, int y, int x_from, int x_to, int dy, int parent_left, int parent_right,
               std::vector<pending_run>& pending) {
    if (y < 0 || y >= height || x_from > x_to) {
        return;
    }
    const auto push = [&](int first, int last) {
        pending.push_back({static_cast<int16_t>(y), static_cast<int16_t>(first),
                           static_cast<int16_t>(last), static_cast<int16_t>(parent_left),
                           static_cast<int16_t>(parent_right), static_cast<int8_t>(dy)});
    };
    // The masks first, in a loop of their own that keeps everything in registers.
    const int first_word = word_of(x_from), last_word = word_of(x_to);
    std::array<uint64_t, words_per_row> open;
    for (int word = first_word; word <= last_word; ++word) {
        open[static_cast<size_t>(word)] = job.open_word(y, word);
    }
    open[static_cast<size_t>(first_word)] &= all_ones << bit_of(x_from);
    open[static_cast<size_t>(last_word)] &= all_ones >> (63 - bit_of(x_to));

    int run_first = -1; // the start of a run still open at the end of the last word
    for (int word = first_word; word <= last_word; ++word) {
        uint64_t bits = open[static_cast<size_t>(word)];
        while (true) {
            if (run_first < 0) {
                if (bits == 0) {
                    break;
                }
                const int start_bit = std::countr_zero(bits);
                run_first = word * 64 + start_bit;
                // Setting the bits below the start lets the next scan find the run's end.
                bits |= (uint64_t{1} << start_bit) - 1;
            }
            if (bits == all_ones) {
                break; // the run goes on into the next word
            }
            const int end_bit = std::countr_zero(~bits);
            push(run_first, word * 64 + end_bit - 1);
            run_first = -1;
            bits &= all_ones << end_bit;
        }
    }
    if (run_first >= 0) {
        push(run_first, x_to);
    }
}

// The fills' scratch, kept from one fill to the next: the pending runs keep their room, and
// the mask, all clear between fills, stays off the stack.
visited_mask fill_visited{};
std::vector<pending_run> fill_pending;

} // namespace

void floodfill(int x, int y, int border) {
    require_graphics();
    if (x < 0 || y < 0 || x >= width || y >= height) {
        return;
    }
    uint8_t* const pixels = graphics_screen.pixels.data();
    const fill_job job{pixels, static_cast<uint8_t>(border & 15), fill_visited.data()};
    if (pixels[y * width + x] == job.border) {
        return;
    }
    const auto colour = static_cast<uint8_t>(current_graphics_settings.fill_colour);
    int top = y, bottom = y;

    fill_pending.clear();
    // The seed's run is pushed whole. It has no parent span: an empty one makes both rows beside
    // it scanned in full.
    fill_pending.push_back({static_cast<int16_t>(y), static_cast<int16_t>(job.run_left(y, x)),
                            static_cast<int16_t>(job.run_right(y, x)), 0, -1, 1});
    while (!fill_pending.empty()) {
        const pending_run run = fill_pending.back();
        fill_pending.pop_back();
        // A run lies within one run of non-border pixels, and a span covers such a run whole,
        // so one visited pixel means the run was filled already.
        if (job.is_visited(run.first, run.y)) {
            continue;
        }
        // A run found from a span ends at a border pixel, unless it reaches an end of that span:
        // only there can it go on.
        const int left = run.first == run.parent_left ? job.run_left(run.y, run.first) : run.first;
        const int right = run.last == run.parent_right ? job.run_right(run.y, run.last) : run.last;
        job.mark(run.y, left, right);
        std::memset(pixels + run.y * width + left, colour, static_cast<size_t>(right - left + 1));
        top = std::min<int>(top, run.y);
        bottom = std::max<int>(bottom, run.y);
        push_runs(job, run.y + run.dy, left, right, run.dy, left, right, fill_pending);
        // Back towards the parent row only where the span reaches past the parent span.
        const int back_y = run.y - run.dy;
        if (left < run.parent_left) {
            push_runs(job, back_y, left, std::min(right, run.parent_left - 1), -run.dy, left, right,
                      fill_pending);
        }
        if (right > run.parent_right) {
            push_runs(job, back_y, std::max(left, run.parent_right + 1), right, -run.dy, left,
                      right, fill_pending);
        }
    }
    std::fill(fill_visited.begin() + top * words_per_row,
              fill_visited.begin() + (bottom + 1) * words_per_row, 0);
    graphics_screen.changed = true;
}
