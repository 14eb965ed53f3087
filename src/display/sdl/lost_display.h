// SPDX-License-Identifier: MIT
#pragma once
// The display going away under the window: the X server or the Wayland compositor ended,
// another client killed the program's connection (xkill), or destroyed its window.

#include <SDL.h>

// From here on, a lost connection to the X display ends the program with "graphics error: the
// display connection was lost" on the standard error and status 255, and an X request that
// fails (a window destroyed by another client) with "graphics error: " and Xlib's reason, also
// status 255; an error that comes as the server closes the connection is the connection's
// loss. Xlib's own handlers would end it with status 1, as if Esc had been pressed. Does
// nothing when SDL does not run on X.
void end_on_lost_display();

// SDL reports a Wayland compositor that went away only as a quit, or as a wait that fails:
// when SDL has said either, this ends the program as a lost X connection does if the window's
// connection to its display has broken. Returns when it has not, when there is no window, or
// when SDL runs on X, whose loss ends the program as it happens.
void end_if_display_lost(SDL_Window* window);

// Puts back the handlers that end_on_lost_display found, SDL's own among them, for SDL's video
// to be left: SDL then puts back what it found itself. Nothing to do when none was replaced.
void stop_ending_on_lost_display();

// SDL puts back the X error handler it found at its start and then closes its connections,
// reading on each what the server still had to say. On the second connection, where SDL sends
// its window the message that wakes a wait, that may be the failure of a wakeup the server took
// only after the window had gone; Xlib's handler would end the program for it with status 1.
// From here until stop_passing_failed_requests, SDL finds at its start a handler that lets
// failed requests pass; the program's own replace it while the window is open.
void pass_failed_requests_as_sdl_leaves();

// Puts back the handler found by pass_failed_requests_as_sdl_leaves, once SDL's video is left.
void stop_passing_failed_requests();
