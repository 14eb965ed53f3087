// SPDX-License-Identifier: MIT
// The least an SDL2 program of the lesson's kind does to show a picture and take keys: the
// program's kind of window (desktop full screen, plain window surface, no GL) with the SDL
// settings the program's window has (hints, icon, pointer, events, text input), a frame whose
// picture is one colour, another colour at each key, the frame again on each expose, until it
// is asked to close. It stays up so that its memory can be read the same way as the program's.

#include <SDL.h>

#include <initializer_list>

namespace {

// The settings the program's window has (src/display/sdl/window.cpp, desktop.cpp).
void set_up_like_the_program(SDL_Window* window) {
    static uint8_t icon_rgb[32 * 32 * 3];
    SDL_Surface* icon =
        SDL_CreateRGBSurfaceWithFormatFrom(icon_rgb, 32, 32, 24, 32 * 3, SDL_PIXELFORMAT_RGB24);
    if (icon) {
        SDL_SetWindowIcon(window, icon);
        SDL_FreeSurface(icon);
    }
    SDL_ShowCursor(SDL_DISABLE);
    for (Uint32 type :
         {SDL_KEYUP, SDL_MOUSEMOTION, SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP, SDL_MOUSEWHEEL}) {
        SDL_EventState(type, SDL_IGNORE);
    }
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    SDL_StartTextInput();
}

// The picture as the program places it: the largest 4:3 box that fits, in the middle, black
// around it.
SDL_Rect picture_box(const SDL_Surface* surface) {
    const int width_px = SDL_min(surface->w, surface->h * 4 / 3);
    const int height_px = SDL_min(surface->h, surface->w * 3 / 4);
    return {(surface->w - width_px) / 2, (surface->h - height_px) / 2, width_px, height_px};
}

// The surface is fetched anew each time: SDL replaces it when the window's size changes.
void show_frame(SDL_Window* window, bool second_colour) {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (!surface) {
        return;
    }
    const Uint32 colour = second_colour ? SDL_MapRGB(surface->format, 0, 0, 170)
                                        : SDL_MapRGB(surface->format, 255, 255, 85);
    const SDL_Rect box = picture_box(surface);
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    SDL_FillRect(surface, &box, colour);
    SDL_UpdateWindowSurface(window);
}

bool needs_frame_again(const SDL_WindowEvent& window) {
    return window.event == SDL_WINDOWEVENT_EXPOSED || window.event == SDL_WINDOWEVENT_SIZE_CHANGED;
}

} // namespace

int main(int /*argc*/, char* /*argv*/[]) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        return 1;
    }
    SDL_Window* window =
        SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 960,
                         SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_RESIZABLE);
    if (!window || !SDL_GetWindowSurface(window)) {
        return 1;
    }
    set_up_like_the_program(window);
    bool second_colour = false;
    show_frame(window, second_colour);
    SDL_Event event;
    while (SDL_WaitEvent(&event) == 1 && event.type != SDL_QUIT) {
        if (event.type == SDL_KEYDOWN) {
            second_colour = !second_colour;
            show_frame(window, second_colour);
        } else if (event.type == SDL_WINDOWEVENT && needs_frame_again(event.window)) {
            show_frame(window, second_colour);
        }
    }
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
