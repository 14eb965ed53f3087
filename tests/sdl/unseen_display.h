// SPDX-License-Identifier: MIT
#pragma once
// The tests run the window on SDL's offscreen driver, which draws into memory only: the
// program opens such a display only when CONTINENTS_TEST_UNSEEN_DISPLAY says that it is wanted.

#include <SDL.h>

inline void use_unseen_display() {
    SDL_setenv("CONTINENTS_TEST_UNSEEN_DISPLAY", "1", 1);
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
}
