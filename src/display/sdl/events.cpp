// SPDX-License-Identifier: MIT
// The window's events and the text typed into it: what reaches the console and what stays
// inside (docs/display.md).
#include <SDL.h>

#include <algorithm>
#include <climits>
#include <optional>
#include <string_view>

#include "display/display.h"
#include "display/sdl/desktop.h"
#include "display/sdl/key_table.h"
#include "display/sdl/lost_display.h"
#include "display/sdl/utf8.h"
#include "display/sdl/window.h"
#include "display/sdl/x_key_press.h"

namespace {

// The text typed last, whose characters are handed out one per wait. It outlives a close and
// an open of graphics, which keep the window, and goes with the window at a release. It is
// held in place: nothing in the window's waits allocates.
struct typed_text {
    char text[SDL_TEXTINPUTEVENT_TEXT_SIZE] = "";
    std::string_view untaken;
    bool repeat = false;
};

// Made before main by the compiler, not at its first use: nothing runs before main, and
// release, which may come first, must not allocate.
constinit typed_text last_typed_text;

display::event event_of(display::event::kind type, bool repeat = false) {
    display::event event;
    event.type = type;
    event.repeat = repeat;
    return event;
}

display::event close_event() {
    return event_of(display::event::kind::close);
}

// Alt as SDL has it, or as the X server had it when the key went down: SDL may have lost it
// while the window changed hands (x_key_press.h).
bool is_full_screen_switch(const SDL_Keysym& keysym, bool x_alt) {
    return (keysym.sym == SDLK_RETURN || keysym.sym == SDLK_KP_ENTER) &&
           ((keysym.mod & KMOD_ALT) != 0 || x_alt);
}

// The right Alt key is AltGr on many keyboards: it types characters, so it is no Alt here.
display::modifiers modifiers_of(Uint16 mod) {
    return {.shift = (mod & KMOD_SHIFT) != 0,
            .ctrl = (mod & KMOD_CTRL) != 0,
            .alt = (mod & KMOD_LALT) != 0};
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

void keep_typed_text(const char* utf8, bool repeat) {
    SDL_strlcpy(last_typed_text.text, utf8, sizeof last_typed_text.text);
    last_typed_text.untaken = last_typed_text.text;
    last_typed_text.repeat = repeat;
}

// The next character of the text typed last, if any is left.
std::optional<display::event> take_typed_character() {
    const auto code_point = take_code_point(last_typed_text.untaken);
    if (!code_point) {
        return std::nullopt;
    }
    display::event event = event_of(display::event::kind::text, last_typed_text.repeat);
    event.code_point = *code_point;
    return event;
}

// The text that a key typed, when it is the next event: SDL queues it right behind the key's
// own. `typed` says which texts the key may have typed.
template <typename text_test> std::optional<SDL_TextInputEvent> take_text_of_key(text_test typed) {
    SDL_Event next;
    if (SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) != 1 ||
        next.type != SDL_TEXTINPUT || !typed(next.text.text)) {
        return std::nullopt;
    }
    SDL_PeepEvents(&next, 1, SDL_GETEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT);
    return next.text;
}

display::event letter_key_event(SDL_Keycode letter, display::modifiers held, bool repeat) {
    display::event event = event_of(display::event::kind::letter_key, repeat);
    event.code_point = static_cast<char32_t>(letter);
    event.held = held;
    // With Alt the letter types itself too; it counts once, as the key.
    take_text_of_key([letter](const char* text) {
        return text[1] == '\0' && SDL_tolower(static_cast<unsigned char>(text[0])) == letter;
    });
    return event;
}

// A held key's text is taken with its key, and marked as a repeat.
void keep_text_of_held_key() {
    if (const auto text = take_text_of_key([](const char*) { return true; })) {
        keep_typed_text(text->text, true);
    }
}

// The key itself, when the console has a code for it that its text cannot give: a key without
// a character, or a letter with Ctrl or Alt. Held keys repeat, as on a PC keyboard, and so does
// their text; a held Alt+Enter switches only once.
std::optional<display::event> take_in_key(const SDL_KeyboardEvent& key, bool x_alt) {
    const bool repeat = key.repeat != 0;
    if (is_full_screen_switch(key.keysym, x_alt)) {
        if (!repeat) {
            note_full_screen_switch_key();
        }
        return std::nullopt;
    }
    const display::modifiers held = modifiers_of(key.keysym.mod);
    if (const auto named = named_key_for(key.keysym, (key.keysym.mod & KMOD_NUM) != 0)) {
        display::event event = event_of(display::event::kind::named_key, repeat);
        event.named = *named;
        event.held = held;
        return event;
    }
    const bool letter = key.keysym.sym >= SDLK_a && key.keysym.sym <= SDLK_z;
    if (letter && (held.ctrl || held.alt)) {
        return letter_key_event(key.keysym.sym, held, repeat);
    }
    if (repeat) {
        keep_text_of_held_key();
    }
    return std::nullopt;
}

// The console's share of an SDL event; housekeeping is done here and reports nothing.
std::optional<display::event> take_in(const SDL_Event& event) {
    // An X key press belongs to the event right behind it, when that is a key's.
    const bool x_alt = take_x_alt_of_key();
    switch (event.type) {
    case SDL_QUIT:
        end_if_display_lost(lesson_sdl_window());
        return close_event();
    case SDL_WINDOWEVENT:
        return take_in_window_event(event.window);
    case SDL_KEYDOWN:
        return take_in_key(event.key, x_alt);
    case SDL_SYSWMEVENT:
        note_x_key_press(*event.syswm.msg);
        take_in_system_event(*event.syswm.msg, lesson_sdl_window());
        break;
    case SDL_TEXTINPUT:
        keep_typed_text(event.text.text, false); // a held key's text was taken with its key
        break;
    default:
        break;
    }
    return std::nullopt;
}

// Blocks in SDL until an event comes or the deadline passes; false when none came.
bool next_sdl_event(SDL_Event& event, uint64_t deadline_ms) {
    if (deadline_ms == display::wait_forever) {
        return SDL_WaitEvent(&event) == 1;
    }
    const uint64_t clock_ms = display::now_ms();
    const uint64_t left_ms = deadline_ms > clock_ms ? deadline_ms - clock_ms : 0;
    return SDL_WaitEventTimeout(&event, static_cast<int>(std::min<uint64_t>(left_ms, INT_MAX))) ==
           1;
}

} // namespace

namespace display {

// A window has the keyboard at hand, whatever the program waits for.
event wait_event(uint64_t deadline_ms, waiting_for /*waiting*/) {
    for (;;) {
        switch_full_screen_when_idle();
        if (const auto character = take_typed_character()) {
            return *character;
        }
        SDL_Event sdl_event;
        if (!next_sdl_event(sdl_event, deadline_ms)) {
            // An endless wait only fails when SDL has lost the window.
            if (deadline_ms == wait_forever) {
                end_if_display_lost(lesson_sdl_window());
                return close_event();
            }
            if (now_ms() >= deadline_ms) {
                return {};
            }
            continue;
        }
        if (const auto taken = take_in(sdl_event)) {
            switch_full_screen_when_idle();
            return *taken;
        }
    }
}

// The keys typed into the window go with it. Without allocating: the terminal is read also
// when memory has run out.
void release() {
    last_typed_text = {};
    close_window();
}

} // namespace display
