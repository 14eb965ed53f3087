// SPDX-License-Identifier: MIT
#include <algorithm>
#include <climits>
#include <optional>

#include "platform/sdl/key_table.h"
#include "platform/sdl/sdl_display.h"
#include "platform/sdl/utf8.h"

// What reaches the console and what stays inside: docs/display.md.

namespace {

constexpr Uint32 unused_event_types[] = {SDL_KEYUP, SDL_MOUSEMOTION, SDL_MOUSEBUTTONDOWN,
                                         SDL_MOUSEBUTTONUP, SDL_MOUSEWHEEL};

display::event close_event() {
    return {.type = display::event::kind::close};
}

display::event text_event(char32_t code_point) {
    return {.type = display::event::kind::text, .code_point = code_point};
}

display::event named_key_event(display::key named) {
    return {.type = display::event::kind::named_key, .named = named};
}

bool is_full_screen_switch(const SDL_Keysym& keysym) {
    return (keysym.sym == SDLK_RETURN || keysym.sym == SDLK_KP_ENTER) && (keysym.mod & KMOD_ALT);
}

std::optional<display::event> take_in_window_event(const SDL_WindowEvent& window) {
    switch (window.event) {
    case SDL_WINDOWEVENT_CLOSE:
        return close_event();
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        show_kept_frame();
        break;
    default:
        break;
    }
    return std::nullopt;
}

// Held keys repeat, as on a PC keyboard; a held Alt+Enter switches only once.
std::optional<display::event> take_in_key(const SDL_KeyboardEvent& key) {
    if (is_full_screen_switch(key.keysym)) {
        if (!key.repeat)
            toggle_full_screen();
        return std::nullopt;
    }
    if (const auto named = named_key_for(key.keysym.sym))
        return named_key_event(*named);
    return std::nullopt;
}

// The console's share of an SDL event; housekeeping is done here and reports nothing.
std::optional<display::event> take_in(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        return close_event();
    case SDL_WINDOWEVENT:
        return take_in_window_event(event.window);
    case SDL_KEYDOWN:
        return take_in_key(event.key);
    case SDL_TEXTINPUT:
        for (char32_t code_point : decode_utf8(event.text.text))
            sdl_state().pending_text.push_back(code_point);
        break;
    default:
        break;
    }
    return std::nullopt;
}

// Blocks in SDL until an event comes or the deadline passes; false when none came.
bool next_sdl_event(SDL_Event& event, uint64_t deadline_ms) {
    if (deadline_ms == display::wait_forever)
        return SDL_WaitEvent(&event) == 1;
    const uint64_t now_ms = SDL_GetTicks64();
    const uint64_t left_ms = deadline_ms > now_ms ? deadline_ms - now_ms : 0;
    return SDL_WaitEventTimeout(&event, static_cast<int>(std::min<uint64_t>(left_ms, INT_MAX))) ==
           1;
}

} // namespace

void ignore_unused_events() {
    for (Uint32 type : unused_event_types)
        SDL_EventState(type, SDL_IGNORE);
}

namespace display {

event wait_event(uint64_t deadline_ms) {
    std::deque<char32_t>& pending_text = sdl_state().pending_text;
    for (;;) {
        if (!pending_text.empty()) {
            const char32_t code_point = pending_text.front();
            pending_text.pop_front();
            return text_event(code_point);
        }
        SDL_Event sdl_event;
        if (!next_sdl_event(sdl_event, deadline_ms)) {
            // An endless wait only fails when SDL has lost the window.
            if (deadline_ms == wait_forever)
                return close_event();
            if (SDL_GetTicks64() >= deadline_ms)
                return {};
            continue;
        }
        if (const auto taken = take_in(sdl_event))
            return *taken;
    }
}

} // namespace display
