// SPDX-License-Identifier: MIT
#pragma once
// The SDL window behind the display seam, shared by the files of this backend
// (docs/display.md).

#include <SDL.h>

#include <array>
#include <cstdint>
#include <string_view>

#include "display/display.h"

struct sdl_display {
    SDL_Window* window = nullptr;
    // The size the window has when not full screen.
    SDL_Point windowed_size_px{display::frame_width_px, display::frame_height_px};
    // The last frame presented, shown again whenever the window needs it; black until the first.
    std::array<uint8_t, display::frame_width_px * display::frame_height_px> frame{};
    std::array<display::rgb, 16> colours{};
};

// What the user typed, kept apart from the window so that it outlives a close and an open. It
// is held in place: nothing in the window's waits allocates, and nothing before main.
struct sdl_typing {
    // The rest of one typed text, whose characters are handed out one per wait.
    char text[SDL_TEXTINPUTEVENT_TEXT_SIZE] = "";
    std::string_view untaken;
    bool repeat = false;
    // Alt+Enter typed an odd number of times since the last switch: a switch waits to be made.
    bool full_screen_switch_asked = false;
};

sdl_display& sdl_state();
sdl_typing& typing();

// How the frame is scaled, as the program's start-up chose it; the fill until it does.
display::scaling chosen_scaling();

// Draws the kept frame into the window's surface again and shows it.
void show_kept_frame();

// Full screen to a window and back, as Alt+Enter asks.
void toggle_full_screen();

// Stops SDL from queuing events the lesson has no use for, so they never wake a wait.
void ignore_unused_events();
