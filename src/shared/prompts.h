// SPDX-License-Identifier: MIT
#pragma once

// "Press any key to continue or ESC to exit." at the foot of the screen; one key, then the
// line is erased. ESC ends the program with status 1.
void prompt_continue();

// The same for the tour's "PRESS A KEY TO SHOW AND NAME A CONTINENT.".
void prompt_show_next();
