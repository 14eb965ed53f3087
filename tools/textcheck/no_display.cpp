// SPDX-License-Identifier: MIT
// The display seam with nothing behind it: the checker measures texts with the real graphics,
// which need a display open, and shows nothing.
#include "display/display.h"

namespace display {

void choose_window_mode(window_mode /*mode*/) {}

void choose_scaling(scaling /*rule*/) {}

bool open(std::string& /*reason*/) {
    return true;
}

void release() {}

void present(const uint8_t* /*indices*/, const std::array<rgb, 16>& /*colours*/) {}

event wait_event(uint64_t /*deadline_ms*/, waiting_for /*waiting*/) {
    return {};
}

void show_error(const char* /*words*/) noexcept {}

uint64_t now_ms() {
    return 0;
}

int64_t calendar_time_s() {
    return 0;
}

} // namespace display
