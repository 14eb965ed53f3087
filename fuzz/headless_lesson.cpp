// SPDX-License-Identifier: MIT
#include "headless_lesson.h"

#include "flow/run_sequence.h"
#include "platform/graphics.h"
#include "platform/headless/headless.h"
#include "platform/process.h"
#include "shared/run_state.h"

void reset_headless_program() {
    closegraph();
    reset_run_state();
    headless::reset();
}

int ending_of(void (*body)()) {
    try {
        body();
    } catch (const program_end& end) {
        return end.status;
    }
    return -1;
}

int run_lesson_to_end() {
    record_start_time();
    const int status = ending_of(run_sequence);
    return status == -1 ? 0 : status;
}
