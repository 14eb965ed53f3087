// SPDX-License-Identifier: MIT
#include "display/sdl/x_key_press.h"

#include <X11/Xlib.h>

namespace {

// Alt is the first modifier on X, in every keyboard layout that X comes with.
constinit bool last_x_press_had_alt = false;

} // namespace

void note_x_key_press(const SDL_SysWMmsg& message) {
    if (message.subsystem != SDL_SYSWM_X11 || message.msg.x11.event.type != KeyPress) {
        return;
    }
    last_x_press_had_alt = (message.msg.x11.event.xkey.state & Mod1Mask) != 0;
}

bool take_x_alt_of_key() {
    const bool had_alt = last_x_press_had_alt;
    last_x_press_had_alt = false;
    return had_alt;
}
