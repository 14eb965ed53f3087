// SPDX-License-Identifier: MIT
#pragma once
// The lesson's window, as the events need it: the window itself, its kept frame shown again,
// and the full-screen switch that Alt+Enter asks for (docs/display.md).

#include <SDL.h>

// The window open now; nullptr before the first open and after a release.
SDL_Window* lesson_sdl_window();

// Draws the kept frame into the window's surface again and shows it, as an expose or a size
// change needs. Does nothing without a window.
void show_kept_frame();

// Alt+Enter pressed: a switch between full screen and a window waits to be made. Pressed again
// before it is made, the switch is taken back.
void note_full_screen_switch_key();

// Makes the switch that Alt+Enter asked for, once SDL has nothing more queued.
void switch_full_screen_when_idle();

// Destroys the window and leaves SDL's video, without allocating; the next open makes a new
// window. Does nothing when there is no window.
void close_window();

namespace test_hook {

// Full screen to a window and back at once, without waiting for SDL's queue to be empty.
void switch_full_screen_now();

} // namespace test_hook
