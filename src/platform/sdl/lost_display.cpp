// SPDX-License-Identifier: MIT
#include "platform/sdl/lost_display.h"

#include <SDL.h>
#include <X11/Xlib.h>
#include <unistd.h>

#include <string>

namespace {

// Both handlers run inside Xlib, which cannot be unwound through: they end the program there.
// They show no message box (display::show_error): every SDL call that could show one touches
// the lost connection again first, and then waits for it for ever.
// The terminal was not touched while the window was open, and the standard output is flushed
// at every write.
[[noreturn]] void end_with_graphics_error(const std::string& reason) {
    const std::string line = "graphics error: " + reason + "\n";
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, line.data(), line.size());
    _exit(255);
}

int on_lost_connection(Display*) {
    end_with_graphics_error("the display connection was lost");
}

int on_failed_request(Display* display, XErrorEvent* error) {
    char reason[256] = "";
    XGetErrorText(display, error->error_code, reason, sizeof reason);
    end_with_graphics_error(reason);
}

// The handlers found when the program's were set: Xlib's, and SDL's safety net, which puts back
// display modes that SDL changed and then calls Xlib's, which ends the program with status 1.
// The program changes no display mode, so its handlers take their place rather than call them.
struct kept_handlers {
    bool replaced = false;
    XIOErrorHandler lost_connection = nullptr;
    XErrorHandler failed_request = nullptr;
};

kept_handlers& kept() {
    static kept_handlers found;
    return found;
}

} // namespace

void end_on_lost_display() {
    if (kept().replaced || SDL_strcmp(SDL_GetCurrentVideoDriver(), "x11") != 0)
        return;
    kept().lost_connection = XSetIOErrorHandler(on_lost_connection);
    kept().failed_request = XSetErrorHandler(on_failed_request);
    kept().replaced = true;
}

void stop_ending_on_lost_display() {
    if (!kept().replaced)
        return;
    XSetIOErrorHandler(kept().lost_connection);
    XSetErrorHandler(kept().failed_request);
    kept() = {};
}
