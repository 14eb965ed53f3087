// SPDX-License-Identifier: MIT
#include "platform/timing.h"

#include "display/display.h"
#include "platform/internal/event_pump.h"
#include "platform/internal/screen.h"

void pause_ms(uint32_t duration_ms) {
    present_if_changed();
    const uint64_t deadline_ms = display::now_ms() + duration_ms;
    while (display::now_ms() < deadline_ms) {
        pump_next_event(deadline_ms, waiting_for::time);
    }
}

int64_t calendar_time_s() {
    return display::calendar_time_s();
}
