// SPDX-License-Identifier: MIT
#pragma once
// The program's own message box on X, for the words of an error that ends it (error_box.cpp).
// The program draws it itself, in its own process, so that it goes with the program whatever
// ends it; in black and white, which every X display shows, whatever its depth; and it takes
// the keyboard itself where no window manager gives it (docs/display.md).

// Shows the words (UTF-8, one line) in a box titled "Continents: error" with an OK button, and
// returns once it is answered: Return, Enter, Esc or space, a click on OK, or the window's close
// button. Returns at once when no X display can be reached, and as soon as the display goes
// away or another client destroys the box. Allocates nothing itself.
void show_x_message_box(const char* words);
