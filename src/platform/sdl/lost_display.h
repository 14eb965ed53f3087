// SPDX-License-Identifier: MIT
#pragma once
// The X display going away under the window: the server ended, or another client killed the
// program's connection (xkill).

// From here on, a lost connection to the X display ends the program with "graphics error: the
// display connection was lost" on the standard error and status 255. Does nothing when SDL
// does not run on X.
void end_on_lost_display();
