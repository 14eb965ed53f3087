// SPDX-License-Identifier: MIT
// The message box of an error that ends the program, for a learner who started the lesson from
// the desktop's menu and has no terminal to read the standard error on.
#include <unistd.h>

#include "display/display.h"
#include "display/sdl/message_box.h"

namespace display {

void show_error(const char* words) noexcept {
    // From a terminal the words are there already; a box would only stand in the way.
    if (isatty(STDERR_FILENO)) {
        return;
    }
    // The lesson's window goes first, so that the box stands alone and the last frame does not
    // look as if the lesson went on.
    release();
    show_x_message_box(words);
}

} // namespace display
