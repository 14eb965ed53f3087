// SPDX-License-Identifier: MIT
#include <benchmark/benchmark.h>

#include <string>

#include "continents/continent_table.h"
#include "display/headless/headless.h"
#include "harness/headless_program.h"
#include "language/language_in_use.h"

// The whole lesson on the headless backend, title to end, on the virtual clock: a learner who
// goes through the tour, answers the ten questions and declines the replay.

namespace {

// The quiz's continents when the calendar reads 0, as the headless reset sets it.
constexpr int seed_0_continents[10] = {0, 3, 4, 6, 5, 1, 5, 4, 3, 2};

std::string learner_keys() {
    std::string keys = "t12345678c";
    for (int q = 0; q < 10; ++q) {
        keys += (q < 7 ? lesson_texts_in_use().answer_names[seed_0_continents[q]] : "no") +
                std::string("\n");
    }
    return keys + "crnab";
}

void whole_headless_run(benchmark::State& state) {
    const std::string keys = learner_keys();
    for (auto _ : state) {
        reset_program();
        headless::type(keys);
        if (run_whole_lesson() != 0 || headless::pending_events() != 0) {
            state.SkipWithError("the lesson did not end as the keys lead it to");
            return;
        }
    }
}

} // namespace

BENCHMARK(whole_headless_run)->Unit(benchmark::kMillisecond);
