// SPDX-License-Identifier: MIT
#include <algorithm>

#include "display/sdl/frame_drawing.h"
#include "display/sdl/sdl_display.h"

// The surface is fetched anew each time: SDL replaces it when the window's size changes.
void show_kept_frame() {
    sdl_display& state = sdl_state();
    if (!state.window)
        return;
    SDL_Surface* surface = SDL_GetWindowSurface(state.window);
    if (!surface)
        return;
    draw_frame(surface, state.frame.data(), state.colours, chosen_scaling());
    SDL_UpdateWindowSurface(state.window);
}

namespace display {

void present(const uint8_t* indices, const std::array<rgb, 16>& colours) {
    sdl_display& state = sdl_state();
    std::copy_n(indices, state.frame.size(), state.frame.begin());
    state.colours = colours;
    show_kept_frame();
}

} // namespace display
