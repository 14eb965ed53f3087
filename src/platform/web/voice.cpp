// SPDX-License-Identifier: MIT
#include "platform/internal/voice.h"

// The page has no voice of its own yet, and its command line never asks for one.

bool open_voice() {
    return false;
}

bool start_saying(const char* /*words*/) {
    return false;
}

bool voice_busy() {
    return false;
}
