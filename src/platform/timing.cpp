// SPDX-License-Identifier: MIT
#include "platform/timing.h"

#include "display/display.h"
#include "platform/internal/event_pump.h"
#include "platform/internal/screen.h"
#include "platform/internal/spoken_words.h"

void pause_ms(uint32_t duration_ms) {
    present_if_changed();
    const uint64_t deadline_ms = display::now_ms() + duration_ms;
    while (display::now_ms() < deadline_ms) {
        pump_next_event(deadline_ms, waiting_for::time);
    }
    // With speech on, the words drawn before the pause are said before it ends.
    while (words_unsaid()) {
        pump_next_event(next_look_at_voice_ms(), waiting_for::time);
    }
}

int64_t calendar_time_s() {
    return display::calendar_time_s();
}
