// SPDX-License-Identifier: MIT
#include "platform/sdl/lost_display.h"

#include <SDL.h>
#include <X11/Xlib.h>
#include <unistd.h>

namespace {

// Xlib ends the program itself if this returns. Nothing can be drawn or closed any more; the
// terminal was not touched while the window was open.
int on_lost_display(Display*) {
    constexpr char message[] = "graphics error: the display connection was lost\n";
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, message, sizeof message - 1);
    _exit(255);
}

} // namespace

void end_on_lost_display() {
    if (SDL_strcmp(SDL_GetCurrentVideoDriver(), "x11") == 0)
        XSetIOErrorHandler(on_lost_display);
}
