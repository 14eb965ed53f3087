// SPDX-License-Identifier: MIT
// The clock of the SDL backend's tests, in place of the real one: each reading is a minute after
// the one before, so that every pause of a lesson is over as soon as it starts and a whole run
// takes no time. The calendar stands at 0, which fixes the quiz's questions.

#include <atomic>

#include "display/display.h"

namespace {

constexpr uint64_t step_ms = 60'000;
std::atomic<uint64_t> readings{0};

} // namespace

namespace display {

uint64_t now_ms() {
    return ++readings * step_ms;
}

int64_t calendar_time_s() {
    return 0;
}

} // namespace display
