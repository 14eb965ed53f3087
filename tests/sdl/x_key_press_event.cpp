// SPDX-License-Identifier: MIT
#include "sdl/x_key_press_event.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

// SDL's queue keeps a copy of the message.
void push_x_key_press(x_alt alt) {
    SDL_SysWMmsg message{};
    message.subsystem = SDL_SYSWM_X11;
    message.msg.x11.event.type = KeyPress;
    message.msg.x11.event.xkey.state = alt == x_alt::held ? Mod1Mask : 0;
    SDL_Event event{};
    event.type = SDL_SYSWMEVENT;
    event.syswm.msg = &message;
    SDL_PushEvent(&event);
}
