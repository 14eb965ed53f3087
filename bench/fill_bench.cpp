// SPDX-License-Identifier: MIT
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "continents/continent_table.h"
#include "language/language_in_use.h"
#include "lesson_screen.h"
#include "platform/graphics.h"
#include "platform/internal/screen.h"

// Flood fills beside a memset of as many bytes as they paint. Each pass paints every pixel
// again, alternating two colours, so no pass finds its work already done.

namespace {

constexpr int land_colour = 1;
constexpr int highlight_colour = 11;
constexpr int outline_colour = 0;

void fill_seeds_of(int continent, int colour) {
    setfillstyle(SOLID_FILL, colour);
    for (const screen_point seed : fill_seeds[continent]) {
        floodfill(seed.x, seed.y, outline_colour);
    }
}

int count_colour(int colour) {
    int count = 0;
    for (const uint8_t pixel : graphics_screen.pixels) {
        count += pixel == colour;
    }
    return count;
}

struct continent_area {
    int continent;
    int pixels;
};

// The continent whose fills paint the most pixels on the lesson's map.
continent_area largest_continent() {
    static const continent_area largest = [] {
        show_lesson_map();
        continent_area found{0, 0};
        for (int continent = 0; continent < continent_count; ++continent) {
            const int before = count_colour(highlight_colour);
            fill_seeds_of(continent, highlight_colour);
            const int pixels = count_colour(highlight_colour) - before;
            if (pixels > found.pixels) {
                found = {continent, pixels};
            }
            fill_seeds_of(continent, land_colour);
        }
        return found;
    }();
    return largest;
}

void report_pixels(benchmark::State& state, int pixels) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * pixels);
    state.counters["pixels"] = pixels;
}

void memset_pixels(benchmark::State& state, int pixels) {
    std::vector<uint8_t> buffer(static_cast<size_t>(pixels));
    uint8_t colour = highlight_colour;
    for (auto _ : state) {
        std::memset(buffer.data(), colour, buffer.size());
        benchmark::DoNotOptimize(buffer.data());
        benchmark::ClobberMemory();
        colour ^= highlight_colour ^ land_colour;
    }
    report_pixels(state, pixels);
}

void fill_largest_continent(benchmark::State& state) {
    const continent_area largest = largest_continent();
    show_lesson_map();
    int colour = highlight_colour;
    for (auto _ : state) {
        fill_seeds_of(largest.continent, colour);
        benchmark::ClobberMemory();
        colour ^= highlight_colour ^ land_colour;
    }
    state.SetLabel(lesson_texts_in_use().answer_names[largest.continent]);
    report_pixels(state, largest.pixels);
}

void fill_largest_continent_floor(benchmark::State& state) {
    memset_pixels(state, largest_continent().pixels);
}

// A blank screen holds no border pixel, so one fill paints all of it.
void fill_whole_screen(benchmark::State& state) {
    start_headless_graphics();
    int colour = highlight_colour;
    for (auto _ : state) {
        setfillstyle(SOLID_FILL, colour);
        floodfill(0, 0, 15);
        benchmark::ClobberMemory();
        colour ^= highlight_colour ^ land_colour;
    }
    report_pixels(state, screen_width_px * screen_height_px);
}

void fill_whole_screen_floor(benchmark::State& state) {
    memset_pixels(state, screen_width_px * screen_height_px);
}

} // namespace

BENCHMARK(fill_largest_continent);
BENCHMARK(fill_largest_continent_floor);
BENCHMARK(fill_whole_screen);
BENCHMARK(fill_whole_screen_floor);
