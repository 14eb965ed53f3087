// SPDX-License-Identifier: MIT
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "lesson_screen.h"
#include "map/show_map.h"
#include "platform/graphics.h"

// The map picture: its five strips drawn by putimage beside a memcpy of the same block bytes,
// and show_map as the lesson calls it beside reading the whole file.

namespace {

size_t total_bytes(const std::vector<std::vector<uint8_t>>& strips) {
    size_t bytes = 0;
    for (const std::vector<uint8_t>& strip : strips) {
        bytes += strip.size();
    }
    return bytes;
}

void map_strips_putimage(benchmark::State& state) {
    const std::vector<std::vector<uint8_t>> strips = read_map_strips();
    const int rows_per_strip = (map_header.max_y + 1) / 5 + 1;
    for (auto _ : state) {
        int top = 0;
        for (const std::vector<uint8_t>& strip : strips) {
            putimage(0, top, strip.data(), COPY_PUT);
            top += rows_per_strip;
        }
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * total_bytes(strips)));
}

void map_strips_putimage_floor(benchmark::State& state) {
    const std::vector<std::vector<uint8_t>> strips = read_map_strips();
    std::vector<uint8_t> copy(total_bytes(strips));
    for (auto _ : state) {
        uint8_t* into = copy.data();
        for (const std::vector<uint8_t>& strip : strips) {
            std::memcpy(into, strip.data(), strip.size());
            into += strip.size();
        }
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * copy.size()));
}

void show_map_whole(benchmark::State& state) {
    show_lesson_map();
    for (auto _ : state) {
        show_map();
        benchmark::ClobberMemory();
    }
}

// Opening the file, one read of all of it, closing it: what show_map cannot do without.
void show_map_whole_floor(benchmark::State& state) {
    std::vector<uint8_t> contents(1 << 20);
    size_t length = 0;
    for (auto _ : state) {
        std::FILE* file = std::fopen(map_file_path(), "rb");
        if (!file) {
            state.SkipWithError("the map file cannot be opened");
            return;
        }
        length = std::fread(contents.data(), 1, contents.size(), file);
        std::fclose(file);
        benchmark::DoNotOptimize(contents.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * length));
}

} // namespace

BENCHMARK(map_strips_putimage);
BENCHMARK(map_strips_putimage_floor);
BENCHMARK(show_map_whole);
BENCHMARK(show_map_whole_floor);
