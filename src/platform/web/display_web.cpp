// SPDX-License-Identifier: MIT
#include <emscripten.h>

#include <array>
#include <ctime>
#include <limits>
#include <optional>

#include "platform/display.h"
#include "platform/web/key_table.h"
#include "platform/web/page.h"

// The display of the web page: a canvas, its keys and the browser's clocks (docs/web.md).

namespace {

using rgba_frame = std::array<uint32_t, display::frame_width_px * display::frame_height_px>;

// Bytes in memory order red, green, blue, alpha, as ImageData holds them.
uint32_t rgba_of(display::rgb colour) {
    return colour.r | colour.g << 8 | colour.b << 16 | 0xFFu << 24;
}

// As the window gives them: the modifiers only with a named key or a letter key. A named key
// the table does not hold gives nothing: any key it became might answer a question.
std::optional<display::event> event_of_key(const page_key& key) {
    display::event event;
    event.repeat = key.repeat != 0;
    if (key.kind == page_key::text) {
        event.type = display::event::kind::text;
        event.code_point = static_cast<char32_t>(key.value);
        return event;
    }
    event.held = {.shift = key.shift != 0, .ctrl = key.ctrl != 0, .alt = key.alt != 0};
    if (key.kind == page_key::named) {
        const std::optional<display::key> named = named_key_at(key.value);
        if (!named)
            return std::nullopt;
        event.type = display::event::kind::named_key;
        event.named = *named;
    } else {
        event.type = display::event::kind::letter_key;
        event.code_point = static_cast<char32_t>(key.value);
    }
    return event;
}

double page_deadline_ms(uint64_t deadline_ms) {
    if (deadline_ms == display::wait_forever)
        return std::numeric_limits<double>::infinity();
    return static_cast<double>(deadline_ms);
}

} // namespace

namespace display {

// A page has no command line, and the page around the canvas decides how it shows.
void choose_window_mode(window_mode /*mode*/) {}

// The page always fills its area with the picture (docs/web.md).
void choose_scaling(scaling /*rule*/) {}

bool open(std::string& reason) {
    if (page_open(named_key_names().c_str()) == 0) {
        reason = "no canvas to draw on";
        return false;
    }
    return true;
}

// The page is the program's only way to the learner: nothing to give up.
void release() {}

// The page shows what the program wrote on the standard error when it ends (docs/web.md).
void show_error(const char* /*words*/) noexcept {}

void present(const uint8_t* indices, const std::array<rgb, 16>& colours) {
    static rgba_frame frame;
    std::array<uint32_t, 16> rgba{};
    for (size_t i = 0; i < colours.size(); ++i)
        rgba[i] = rgba_of(colours[i]);
    for (size_t i = 0; i < frame.size(); ++i)
        frame[i] = rgba[indices[i] & 15];
    page_present(frame.data());
}

// The page queues only the lesson's keys, so a queued key is an event unless its index is out of
// the key table; the wait then goes on. The page hears what the lesson waits for: it offers its
// own keyboard where typing is needed.
event wait_event(uint64_t deadline_ms, waiting_for waiting) {
    page_waiting_for(static_cast<int>(waiting));
    for (;;) {
        while (page_keys_waiting() == 0) {
            if (now_ms() >= deadline_ms)
                return {};
            page_wait(page_deadline_ms(deadline_ms));
        }
        page_key key{};
        page_take_key(&key);
        if (const std::optional<event> typed = event_of_key(key))
            return *typed;
    }
}

uint64_t now_ms() {
    return static_cast<uint64_t>(emscripten_get_now());
}

int64_t calendar_time_s() {
    return static_cast<int64_t>(std::time(nullptr));
}

} // namespace display
