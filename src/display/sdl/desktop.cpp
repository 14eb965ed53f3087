// SPDX-License-Identifier: MIT
#include "display/sdl/desktop.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <optional>

#include "display/display.h"

namespace {

// Asks the X server what SDL does not report, and keeps a full-screen window as large as the
// desktop. The functions taking an SDL window get its X handles through x_window_of, whose
// nullopt, for a null window or another driver, makes them fall back or do nothing. Root window
// changes arrive as SDL system events only after hear_desktop_size_changes has run.
struct x_window {
    Display* display;
    Window window;
};

std::optional<x_window> x_window_of(SDL_Window* window) {
    SDL_SysWMinfo system{};
    // SDL reads this version to know the struct's layout, so it must be filled in before the call.
    SDL_VERSION(&system.version);
    if (!window || SDL_GetWindowWMInfo(window, &system) != SDL_TRUE ||
        system.subsystem != SDL_SYSWM_X11) {
        return std::nullopt;
    }
    return x_window{system.info.x11.display, system.info.x11.window};
}

} // namespace

bool is_unmanaged_x_desktop(SDL_Window* window) {
    const auto x = x_window_of(window);
    return x && is_unmanaged_x_display(x->display);
}

bool is_unmanaged_x_display(Display* display) {
    // A window manager that follows the desktop standards names its own window here.
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    // With only-if-exists set, None means that no client has created this atom on the server.
    if (check == None) {
        return true;
    }
    Atom type = None;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* value = nullptr;
    // Success alone proves nothing: a missing property also returns it, with count 0.
    const bool named =
        XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW,
                           &type, &format, &count, &left, &value) == Success &&
        count == 1;
    if (value) {
        XFree(value);
    }
    return !named;
}

SDL_Rect desktop_bounds(SDL_Window* window) {
    // The frame's size stands in if SDL cannot tell the display's bounds.
    SDL_Rect bounds{0, 0, display::frame_width_px, display::frame_height_px};
    SDL_GetDisplayBounds(window ? SDL_GetWindowDisplayIndex(window) : 0, &bounds);
    const auto x = x_window_of(window);
    // The root window spans all displays: two of 1920 side by side would give 3840, too wide for
    // one.
    if (!x || SDL_GetNumVideoDisplays() != 1) {
        return bounds;
    }
    XWindowAttributes root{};
    if (XGetWindowAttributes(x->display, DefaultRootWindow(x->display), &root) == 0) {
        return bounds;
    }
    return {0, 0, root.width, root.height};
}

void hear_desktop_size_changes(SDL_Window* window) {
    const auto x = x_window_of(window);
    if (!x) {
        return;
    }
    // The root window's size is the desktop's. SDL listens to the root window too: its events
    // stay, this one is added.
    const Window root = DefaultRootWindow(x->display);
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(x->display, root, &attributes) == 0) {
        return;
    }
    // XSelectInput replaces this client's whole mask on the root window, so the current one is
    // merged in.
    XSelectInput(x->display, root, attributes.your_event_mask | StructureNotifyMask);
    // SDL leaves system events off by default.
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

void take_in_system_event(const SDL_SysWMmsg& message, SDL_Window* window) {
    if (message.subsystem != SDL_SYSWM_X11) {
        return;
    }
    const XEvent& event = message.msg.x11.event;
    const auto x = x_window_of(window);
    if (!x || event.type != ConfigureNotify ||
        event.xconfigure.window != DefaultRootWindow(x->display) ||
        (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) == 0) {
        return;
    }
    const SDL_Rect bounds = desktop_bounds(window);
    XMoveResizeWindow(x->display, x->window, bounds.x, bounds.y, static_cast<unsigned>(bounds.w),
                      static_cast<unsigned>(bounds.h));
    XFlush(x->display);
}
