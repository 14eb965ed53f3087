// SPDX-License-Identifier: MIT
#pragma once
// Alt as the X server saw it when a key went down. SDL keeps a modifier state of its own: when
// the window loses the keyboard it empties it, and when the window gets it back it fills it
// from the keyboard as it is then. A key pressed with Alt while the window changed hands, and
// still queued, so comes out of SDL without Alt once Alt is up again. The X server puts the
// modifiers held into each key press itself, and SDL hands the press on (SDL_SYSWMEVENT) right
// before its own key event.

#include <SDL.h>
#include <SDL_syswm.h>

// Keeps Alt of an X key press for the event that SDL queues behind it; other messages change
// nothing.
void note_x_key_press(const SDL_SysWMmsg& message);

// Whether the X key press noted last had Alt held, once: each press answers for the one event
// taken after it. False when none was noted since (another video driver, or a press that an
// input method took, which SDL hands on without its message).
bool take_x_alt_of_key();
