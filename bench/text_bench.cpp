// SPDX-License-Identifier: MIT
#include <benchmark/benchmark.h>

#include <cstring>

#include "lesson_screen.h"
#include "platform/graphics.h"

// Text in each font and size the lesson uses, timed per character: the lines are the title
// screen's, which fit the screen at these sizes, so every character is drawn.

namespace {

constexpr const char* title_line = "CONTINENTS";
constexpr const char* sentence_line = "Continents and their names will appear in YELLOW.";

void draw_text(benchmark::State& state, int font, const char* text) {
    start_headless_graphics();
    settextstyle(font, HORIZ_DIR, static_cast<int>(state.range(0)));
    int colour = 14;
    for (auto _ : state) {
        setcolor(colour);
        outtextxy(50, 200, text);
        benchmark::ClobberMemory();
        colour ^= 14 ^ 12;
    }
    const auto characters = static_cast<double>(std::strlen(text));
    state.counters["per_character"] = benchmark::Counter(
        characters, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void bitmap_text(benchmark::State& state) {
    draw_text(state, DEFAULT_FONT, title_line);
}

void stroked_text(benchmark::State& state) {
    draw_text(state, SMALL_FONT, sentence_line);
}

} // namespace

BENCHMARK(bitmap_text)->Arg(2)->Arg(4)->Arg(6);
BENCHMARK(stroked_text)->Arg(6)->Arg(7);
