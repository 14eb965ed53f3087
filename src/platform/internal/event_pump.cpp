// SPDX-License-Identifier: MIT
#include "platform/internal/event_pump.h"

#include <array>

#include "display/display.h"
#include "platform/graphics.h"
#include "platform/internal/pc_key_codes.h"
#include "platform/internal/signal_endings.h"
#include "platform/process.h"

namespace {

struct ring {
    std::array<queued_code, key_queue_capacity> codes{};
    size_t first = 0;
    size_t count = 0;
};

// The codes typed ahead, oldest first.
ring typed_ahead;

// A key of two codes goes in whole or not at all, so no read ever sees half of one.
void push(const key_codes& key, bool repeat) {
    if (typed_ahead.count + static_cast<size_t>(key.count) > typed_ahead.codes.size()) {
        return;
    }
    for (int i = 0; i < key.count; ++i) {
        typed_ahead.codes[(typed_ahead.first + typed_ahead.count) % typed_ahead.codes.size()] = {
            key.codes[i], repeat};
        ++typed_ahead.count;
    }
}

// A signal during the wait ends the program as closing the window does.
display::event wait_for_window(uint64_t deadline_ms, waiting_for waiting) {
    const signal_ending_wait signal_ends_it;
    return display::wait_event(deadline_ms, waiting);
}

} // namespace

void take_next_event(uint64_t deadline_ms, waiting_for waiting) {
    const display::event event = wait_for_window(deadline_ms, waiting);
    if (event.type == display::event::kind::close) {
        closegraph();
        end_program(1);
    }
    if (event.repeat && (waiting == waiting_for::time || key_waiting())) {
        return;
    }
    push(codes_for_event(event), event.repeat);
}

bool key_waiting() {
    return typed_ahead.count > 0;
}

queued_code take_key() {
    const queued_code code = typed_ahead.codes[typed_ahead.first];
    typed_ahead.first = (typed_ahead.first + 1) % typed_ahead.codes.size();
    --typed_ahead.count;
    return code;
}

void discard_keys() {
    typed_ahead = {};
}
