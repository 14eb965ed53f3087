// SPDX-License-Identifier: MIT
#include <SDL.h>

#include <ctime>

#include "display/display.h"

namespace display {

// Reads two unrelated clocks: SDL's millisecond ticks, which wait_event's deadlines use, and
// calendar seconds.
uint64_t now_ms() {
    return SDL_GetTicks64();
}

int64_t calendar_time_s() {
    return static_cast<int64_t>(std::time(nullptr));
}

} // namespace display
