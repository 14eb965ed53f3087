// SPDX-License-Identifier: MIT
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "display/sdl/frame_drawing.h"
#include "lesson_screen.h"
#include "platform/internal/screen.h"

// The SDL backend's conversion of a frame of colour indices into a 32-bit window surface,
// beside a memcpy of the surface's bytes. The frame is the lesson's map. By whole numbers: the
// picture's own size and two full screens that show it at 2x with black bars. The fill: the
// two commonest screens, where it is no whole multiple and the seams are blended.

namespace {

std::array<display::rgb, 16> screen_colours() {
    std::array<display::rgb, 16> colours{};
    for (size_t i = 0; i < colours.size(); ++i) {
        colours[i] = rgb_of_palette_value(graphics_screen.palette[i]);
    }
    return colours;
}

SDL_Surface* make_surface(benchmark::State& state) {
    return SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(state.range(0)),
                                          static_cast<int>(state.range(1)), 32,
                                          SDL_PIXELFORMAT_RGB888);
}

size_t surface_bytes(const SDL_Surface* surface) {
    return static_cast<size_t>(surface->pitch) * static_cast<size_t>(surface->h);
}

void convert_frame(benchmark::State& state, display::scaling rule) {
    show_lesson_map();
    const std::array<display::rgb, 16> colours = screen_colours();
    SDL_Surface* surface = make_surface(state);
    for (auto _ : state) {
        draw_frame(surface, graphics_screen.pixels.data(), colours, rule);
        benchmark::DoNotOptimize(surface->pixels);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * surface_bytes(surface)));
    SDL_FreeSurface(surface);
}

void frame_to_rgb(benchmark::State& state) {
    convert_frame(state, display::scaling::whole_number);
}

void frame_fill_to_rgb(benchmark::State& state) {
    convert_frame(state, display::scaling::fill);
}

void copy_surface(benchmark::State& state) {
    SDL_Surface* surface = make_surface(state);
    std::vector<uint8_t> frame(surface_bytes(surface), 0x55);
    for (auto _ : state) {
        std::memcpy(surface->pixels, frame.data(), frame.size());
        benchmark::DoNotOptimize(surface->pixels);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * frame.size()));
    SDL_FreeSurface(surface);
}

void frame_to_rgb_floor(benchmark::State& state) {
    copy_surface(state);
}

void frame_fill_to_rgb_floor(benchmark::State& state) {
    copy_surface(state);
}

void surface_sizes(benchmark::internal::Benchmark* bench) {
    bench->Args({640, 480})->Args({1280, 1024})->Args({1920, 1080});
}

void fill_sizes(benchmark::internal::Benchmark* bench) {
    bench->Args({1366, 768})->Args({1920, 1080});
}

} // namespace

BENCHMARK(frame_to_rgb)->Apply(surface_sizes);
BENCHMARK(frame_to_rgb_floor)->Apply(surface_sizes);
BENCHMARK(frame_fill_to_rgb)->Apply(fill_sizes);
BENCHMARK(frame_fill_to_rgb_floor)->Apply(fill_sizes);
