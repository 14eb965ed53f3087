// SPDX-License-Identifier: MIT
#pragma once
// The desktop around the window: whether a window manager runs there, the desktop's size as it
// is now, and the full screen following it when it changes (a projector plugged in, xrandr).
// SDL 2.26 on X learns a display's size once, when its video starts: it misses later changes,
// and with no window manager nobody else resizes a full-screen window.

#include <SDL.h>

// Xlib's display connection, as Xlib declares it.
struct _XDisplay;

// Whether an X server runs no window manager (a kiosk, Xvfb): nobody else then places a window
// or gives it the keyboard. False on other drivers, whose desktops always do.
bool is_unmanaged_x_desktop(SDL_Window* window);
bool is_unmanaged_x_display(_XDisplay* display);

// Where the window's display lies on the desktop now. On X with one display, the root window's
// size, which follows every change; else what SDL knows.
SDL_Rect desktop_bounds(SDL_Window* window);

// From here on the desktop's size changes reach take_in_system_event. Does nothing when SDL
// does not run on X.
void hear_desktop_size_changes(SDL_Window* window);

// A change of the desktop's size puts the full-screen window over the whole of it again; the
// window's size change then draws the picture fitted to it. A window manager does the same
// itself, and a window that is not full screen stays as it is.
void take_in_system_event(const SDL_SysWMmsg& message, SDL_Window* window);
