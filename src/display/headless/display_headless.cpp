// SPDX-License-Identifier: MIT
#include <algorithm>
#include <deque>
#include <new>

#include "display/display.h"
#include "display/headless/headless.h"

// The display of the tests: presenting keeps a copy of the frame, as a window shows it; events
// come from a script, and time is a counter that waits move.

namespace {

struct backend_state {
    std::array<uint8_t, display::frame_width_px * display::frame_height_px> shown_indices{};
    std::array<display::rgb, 16> shown_colours{};
    std::deque<display::event> script;
    uint64_t now_ms = 0;
    int64_t calendar_s = 0;
    bool fail_open = false;
    unsigned frames = 0;
    std::vector<uint32_t> pauses;
    std::vector<display::waiting_for> waits;
    std::function<void()> key_wait_observer;
    std::function<void(uint32_t)> pause_observer;
    std::vector<std::string> errors_shown;
};

// What the backend has shown, heard and been told since its last reset.
backend_state headless_backend;

void append(display::event event) {
    headless_backend.script.push_back(event);
}

} // namespace

namespace display {

bool open(std::string& reason) {
    if (headless_backend.fail_open) {
        reason = "no display available";
        return false;
    }
    return true;
}

// An allocation that fails here loses the words, as a box that cannot be shown would.
void show_error(const char* words) noexcept {
    try {
        headless_backend.errors_shown.emplace_back(words);
    } catch (const std::bad_alloc&) {
    }
}

void release() {}

// The tests' screen has one size and no window around it.
void choose_window_mode(window_mode /*mode*/) {}
void choose_scaling(scaling /*rule*/) {}

void present(const uint8_t* indices, const std::array<rgb, 16>& colours) {
    std::copy_n(indices, headless_backend.shown_indices.size(),
                headless_backend.shown_indices.begin());
    headless_backend.shown_colours = colours;
    ++headless_backend.frames;
}

// Scripted keys are typed ahead: they wait for the next key read, so a pause only moves the
// clock. A scripted close comes at the next wait of any kind, as a click on the close button
// would.
event wait_event(uint64_t deadline_ms, waiting_for waiting) {
    headless_backend.waits.push_back(waiting);
    const bool close_next = !headless_backend.script.empty() &&
                            headless_backend.script.front().type == event::kind::close;
    if (deadline_ms != wait_forever && !close_next) {
        const auto duration_ms = static_cast<uint32_t>(deadline_ms - headless_backend.now_ms);
        if (headless_backend.pause_observer) {
            headless_backend.pause_observer(duration_ms);
        }
        headless_backend.pauses.push_back(duration_ms);
        headless_backend.now_ms = deadline_ms;
        return {};
    }
    if (deadline_ms == wait_forever && headless_backend.key_wait_observer) {
        headless_backend.key_wait_observer();
    }
    if (headless_backend.script.empty()) {
        throw headless::script_exhausted{};
    }
    const event next = headless_backend.script.front();
    headless_backend.script.pop_front();
    return next;
}

uint64_t now_ms() {
    return headless_backend.now_ms;
}

int64_t calendar_time_s() {
    return headless_backend.calendar_s;
}

} // namespace display

namespace headless {

void reset(int64_t calendar_s) {
    headless_backend = backend_state{};
    headless_backend.calendar_s = calendar_s;
}

void type(std::string_view text) {
    for (const char c : text) {
        display::event event;
        if (c == '\n') {
            event.type = display::event::kind::named_key;
            event.named = display::key::enter;
        } else if (c == '\x1b') {
            event.type = display::event::kind::named_key;
            event.named = display::key::escape;
        } else {
            event.type = display::event::kind::text;
            event.code_point = static_cast<unsigned char>(c);
        }
        append(event);
    }
}

void press(display::key named) {
    display::event event;
    event.type = display::event::kind::named_key;
    event.named = named;
    append(event);
}

void type_code(uint8_t code) {
    display::event event;
    event.type = display::event::kind::raw_code;
    event.code = code;
    append(event);
}

void close_window() {
    display::event event;
    event.type = display::event::kind::close;
    append(event);
}

void send_event(const display::event& event) {
    append(event);
}

void hold(unsigned repeats) {
    if (headless_backend.script.empty()) {
        return;
    }
    display::event repeat = headless_backend.script.back();
    repeat.repeat = true;
    for (unsigned i = 0; i < repeats; ++i) {
        append(repeat);
    }
}

size_t pending_events() {
    return headless_backend.script.size();
}

const std::vector<std::string>& errors_shown() {
    return headless_backend.errors_shown;
}

void fail_display_open(bool fail) {
    headless_backend.fail_open = fail;
}

void on_key_wait(std::function<void()> observer) {
    headless_backend.key_wait_observer = std::move(observer);
}

void on_pause(std::function<void(uint32_t)> observer) {
    headless_backend.pause_observer = std::move(observer);
}

const std::vector<uint32_t>& pauses() {
    return headless_backend.pauses;
}

const std::vector<display::waiting_for>& waits() {
    return headless_backend.waits;
}

unsigned frames_presented() {
    return headless_backend.frames;
}

rgb_image presented_image() {
    rgb_image image{display::frame_width_px, display::frame_height_px, {}};
    image.rgb.reserve(headless_backend.shown_indices.size() * 3);
    for (const uint8_t index : headless_backend.shown_indices) {
        const display::rgb colour = headless_backend.shown_colours[index & 15];
        image.rgb.insert(image.rgb.end(), {colour.r, colour.g, colour.b});
    }
    return image;
}

bool save_png(const char* path) {
    return write_rgb_png(path, presented_image());
}

} // namespace headless
