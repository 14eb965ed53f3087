// SPDX-License-Identifier: MIT
#include "flow/run_sequence.h"
#include "platform/process.h"

// The quiz seed is taken once, before the lesson starts, as the program's start-up does.
[[maybe_unused]] static const bool start_time_recorded = (record_start_time(), true);

int main() {
    try {
        run_sequence();
    } catch (const program_end& end) {
        return end.status;
    }
    return 0;
}
