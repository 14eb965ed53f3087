// SPDX-License-Identifier: MIT
#include "display/sdl/key_table.h"

namespace {

// Translates an SDL key press into the display's named key, or nullopt when the key has none. The
// keypad table is searched first, by physical place, and its match is final; other keys are then
// looked up by symbol. take_in_key relies on nullopt to go on to letters and typed text.
struct key_pair {
    SDL_Keycode sdl;
    display::key named;
};

constexpr key_pair key_pairs[] = {
    {SDLK_RETURN, display::key::enter},
    {SDLK_KP_ENTER, display::key::enter},
    {SDLK_ESCAPE, display::key::escape},
    {SDLK_BACKSPACE, display::key::backspace},
    {SDLK_TAB, display::key::tab},
    {SDLK_F1, display::key::f1},
    {SDLK_F2, display::key::f2},
    {SDLK_F3, display::key::f3},
    {SDLK_F4, display::key::f4},
    {SDLK_F5, display::key::f5},
    {SDLK_F6, display::key::f6},
    {SDLK_F7, display::key::f7},
    {SDLK_F8, display::key::f8},
    {SDLK_F9, display::key::f9},
    {SDLK_F10, display::key::f10},
    {SDLK_F11, display::key::f11},
    {SDLK_F12, display::key::f12},
    {SDLK_UP, display::key::up},
    {SDLK_DOWN, display::key::down},
    {SDLK_LEFT, display::key::left},
    {SDLK_RIGHT, display::key::right},
    {SDLK_HOME, display::key::home},
    {SDLK_END, display::key::end},
    {SDLK_PAGEUP, display::key::page_up},
    {SDLK_PAGEDOWN, display::key::page_down},
    {SDLK_INSERT, display::key::insert},
    {SDLK_DELETE, display::key::del},
};

// The keypad's keys that type digits and the decimal point with NumLock on, by place.
struct keypad_pair {
    SDL_Scancode sdl;
    display::key named;
};

// Enter is not among these, so NumLock has no bearing on it.
constexpr keypad_pair keypad_pairs[] = {
    {SDL_SCANCODE_KP_7, display::key::home},      {SDL_SCANCODE_KP_8, display::key::up},
    {SDL_SCANCODE_KP_9, display::key::page_up},   {SDL_SCANCODE_KP_4, display::key::left},
    {SDL_SCANCODE_KP_5, display::key::centre},    {SDL_SCANCODE_KP_6, display::key::right},
    {SDL_SCANCODE_KP_1, display::key::end},       {SDL_SCANCODE_KP_2, display::key::down},
    {SDL_SCANCODE_KP_3, display::key::page_down}, {SDL_SCANCODE_KP_0, display::key::insert},
    {SDL_SCANCODE_KP_PERIOD, display::key::del},
};

} // namespace

std::optional<display::key> named_key_for(const SDL_Keysym& keysym, bool num_lock) {
    for (const keypad_pair& pair : keypad_pairs) {
        if (pair.sdl == keysym.scancode) {
            // The keypad's 7 gives home with NumLock off. With it on the result is nullopt, and
            // the digit reaches the program as the text SDL reports for the key.
            return num_lock ? std::nullopt : std::optional{pair.named};
        }
    }
    for (const key_pair& pair : key_pairs) {
        // Compared by symbol, so these keys follow the keyboard layout, unlike the keypad's.
        if (pair.sdl == keysym.sym) {
            return pair.named;
        }
    }
    return std::nullopt;
}
