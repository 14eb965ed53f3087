// SPDX-License-Identifier: MIT
#include "display/sdl/lost_display.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <dlfcn.h>
#include <poll.h>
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

constexpr const char* lost_connection = "the display connection was lost";

// How long an X error may come before the server closes the connection and still be part of
// its going: a compositor that ends takes its Xwayland down with it, and the window first.
constexpr int closing_grace_ms = 500;

int on_lost_connection(Display*) {
    end_with_graphics_error(lost_connection);
}

// Whether the server closes the connection: the socket hangs up, though Xlib may not have read
// all that came before.
bool is_connection_closing(Display* display) {
    pollfd connection{ConnectionNumber(display), POLLRDHUP, 0};
    return poll(&connection, 1, closing_grace_ms) == 1 &&
           (connection.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
}

int on_failed_request(Display* display, XErrorEvent* error) {
    if (is_connection_closing(display)) {
        end_with_graphics_error(lost_connection);
    }
    char reason[256] = "";
    XGetErrorText(display, error->error_code, reason, sizeof reason);
    end_with_graphics_error(reason);
}

// libwayland-client's own word on the connection: nonzero once it has broken. SDL loads the
// library itself; it is asked only when SDL has done so, never loaded for this.
bool is_wayland_connection_broken(wl_display* display) {
    void* library = dlopen("libwayland-client.so.0", RTLD_LAZY | RTLD_NOLOAD);
    if (!library) {
        return false;
    }
    using error_query = int (*)(wl_display*);
    const auto display_error =
        reinterpret_cast<error_query>(dlsym(library, "wl_display_get_error"));
    const bool broken = display_error && display_error(display) != 0;
    dlclose(library);
    return broken;
}

// The handlers found when the program's were set: Xlib's, and SDL's safety net, which puts back
// display modes that SDL changed and then calls the one it found at its start: Xlib's, which
// ends the program with status 1, but for the time of SDL's video let_failed_request_pass.
// The program changes no display mode, so its handlers take their place rather than call them.
struct kept_handlers {
    bool replaced = false;
    XIOErrorHandler lost_connection = nullptr;
    XErrorHandler failed_request = nullptr;
};

constinit kept_handlers found_handlers;

// The handler that SDL finds at its start (pass_failed_requests_as_sdl_leaves), and the one
// that was there before it.
int let_failed_request_pass(Display*, XErrorEvent*) {
    return 0;
}

constinit XErrorHandler handler_before_sdl = nullptr;

} // namespace

void end_if_display_lost(SDL_Window* window) {
    SDL_SysWMinfo system{};
    SDL_VERSION(&system.version);
    if (!window || SDL_GetWindowWMInfo(window, &system) != SDL_TRUE) {
        return;
    }
    if (system.subsystem == SDL_SYSWM_WAYLAND &&
        is_wayland_connection_broken(system.info.wl.display)) {
        end_with_graphics_error(lost_connection);
    }
}

void end_on_lost_display() {
    if (found_handlers.replaced || SDL_strcmp(SDL_GetCurrentVideoDriver(), "x11") != 0) {
        return;
    }
    found_handlers.lost_connection = XSetIOErrorHandler(on_lost_connection);
    found_handlers.failed_request = XSetErrorHandler(on_failed_request);
    found_handlers.replaced = true;
}

void stop_ending_on_lost_display() {
    if (!found_handlers.replaced) {
        return;
    }
    XSetIOErrorHandler(found_handlers.lost_connection);
    XSetErrorHandler(found_handlers.failed_request);
    found_handlers = {};
}

void pass_failed_requests_as_sdl_leaves() {
    handler_before_sdl = XSetErrorHandler(let_failed_request_pass);
}

void stop_passing_failed_requests() {
    XSetErrorHandler(handler_before_sdl);
    handler_before_sdl = nullptr;
}
