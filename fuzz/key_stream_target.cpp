// SPDX-License-Identifier: MIT
// Arbitrary keys and window closes through a whole headless run, from the title to the end.
// Whatever is typed, the run ends as a lesson can end: at its end, on Esc, quit or the window's
// close (graphics then left), or waiting for keys after the script ran out.

#include <cstdio>
#include <cstdlib>

#include "display/headless/headless.h"
#include "harness/headless_program.h"
#include "key_script.h"
#include "platform/internal/screen.h"

namespace {

[[noreturn]] void fault(const char* what, int status) {
    std::fprintf(stderr, "key stream run: %s (status %d)\n", what, status);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    reset_program();
    type_key_script(data, size);
    const int status = run_whole_lesson();
    if (status == headless::script_exhausted_status) {
        return 0;
    }
    if (status != 0 && status != 1) {
        fault("ended with a status keys cannot cause", status);
    }
    if (graphics_screen.graphics_on) {
        fault("ended with graphics still on", status);
    }
    return 0;
}
