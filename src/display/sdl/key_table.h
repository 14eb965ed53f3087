// SPDX-License-Identifier: MIT
#pragma once
// Which SDL keys are the display's named keys (docs/display.md).

#include <SDL.h>

#include <optional>

#include "display/display.h"

// The named key an SDL key is, or nothing for keys that type characters or that the lesson
// does not use. The keypad's digit keys are named keys only with NumLock off; with it on, they
// type their digits.
std::optional<display::key> named_key_for(const SDL_Keysym& keysym, bool num_lock);
