// SPDX-License-Identifier: MIT
#include "platform/internal/event_pump.h"

#include <array>
#include <optional>

#include "display/display.h"
#include "platform/internal/pc_key_codes.h"
#include "platform/internal/signal_endings.h"
#include "platform/internal/spoken_words.h"
#include "platform/process.h"

namespace {

// The codes typed ahead and not yet read, oldest first, in a ring.
struct code_queue {
    std::array<queued_code, queued_code_capacity> codes{};
    size_t first = 0;
    size_t count = 0;
};

code_queue queued_codes;

// A full queue refuses the code.
void queue_code(const queued_code& code) {
    if (queued_codes.count == queued_codes.codes.size()) {
        return;
    }
    // One past the newest code, wrapped: with first at 1020 and 10 queued, the next goes to 1030 %
    // 1024 = 6.
    const size_t free_slot = (queued_codes.first + queued_codes.count) % queued_codes.codes.size();
    queued_codes.codes[free_slot] = code;
    ++queued_codes.count;
}

// A signal during the wait ends the program as closing the window does.
display::event wait_for_window(uint64_t deadline_ms, waiting_for waiting) {
    // Named so that it lives until wait_event has returned; an unnamed temporary would end its
    // mark before the wait began.
    const signal_ending_wait signal_ends_it;
    return display::wait_event(deadline_ms, waiting);
}

} // namespace

void pump_next_event(uint64_t deadline_ms, waiting_for waiting) {
    // Comes before the deadline is worked out: a text handed over here no longer counts as
    // waiting, so only those left shorten the wait.
    say_next_words();
    const display::event event = wait_for_window(deadline_for_words(deadline_ms), waiting);
    if (event.type == display::event::kind::close) {
        end_program_at_close_request();
    }
    // With one repeat queued, further ones are dropped until it is read.
    if (event.repeat && (waiting == waiting_for::time || code_queued())) {
        return;
    }
    if (const std::optional<uint8_t> code = code_for_event(event)) {
        queue_code({*code, character_for_event(event, *code), event.repeat});
    }
}

bool code_queued() {
    return queued_codes.count > 0;
}

queued_code take_queued_code() {
    const queued_code code = queued_codes.codes[queued_codes.first];
    queued_codes.first = (queued_codes.first + 1) % queued_codes.codes.size();
    // On an empty queue this would wrap round to the largest size_t, hence the need for
    // code_queued() first.
    --queued_codes.count;
    return code;
}

void test_hook::discard_queued_codes() {
    queued_codes = {};
}
