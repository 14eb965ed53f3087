// SPDX-License-Identifier: MIT
#pragma once
// The X key press that SDL hands on (SDL_SYSWMEVENT) before its own key event, as the X server
// made it: apart from the tests, whose Google Test names clash with Xlib's macros.

enum class x_alt : bool { up, held };

// Queues the message of an X key press with Alt held or not, as SDL does on X.
void push_x_key_press(x_alt alt);
