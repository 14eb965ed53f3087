// SPDX-License-Identifier: MIT
#pragma once
// Which SDL keys are the display's named keys (docs/display.md).

#include <SDL.h>

#include <optional>

#include "platform/display.h"

// The named key an SDL key is, or nothing for keys that type characters or that the lesson
// does not use.
std::optional<display::key> named_key_for(SDL_Keycode keycode);
