// SPDX-License-Identifier: MIT
#include <emscripten.h>
#include <wasm_simd128.h>

#include <array>
#include <ctime>
#include <limits>
#include <optional>

#include "display/display.h"
#include "display/web/key_table.h"
#include "display/web/page.h"

// The display of the web page: a canvas, its keys and the browser's clocks (docs/web.md).

namespace {

using rgba_frame = std::array<uint32_t, display::frame_width_px * display::frame_height_px>;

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

// 16 pixels at a time with wasm SIMD: each channel of the 16 colours is one 16-byte table, which
// a swizzle indexes with 16 pixels at once, and the four channels are interleaved into RGBA.
// A first visit runs this in the browser's baseline compiler, where a pixel at a time costs a
// slow device most of a frame (docs/performance.md).
void present(const uint8_t* indices, const std::array<rgb, 16>& colours) {
    static rgba_frame frame;
    alignas(16) std::array<uint8_t, 16> reds{}, greens{}, blues{};
    for (size_t i = 0; i < colours.size(); ++i) {
        reds[i] = colours[i].r;
        greens[i] = colours[i].g;
        blues[i] = colours[i].b;
    }
    const v128_t red_table = wasm_v128_load(reds.data());
    const v128_t green_table = wasm_v128_load(greens.data());
    const v128_t blue_table = wasm_v128_load(blues.data());
    const v128_t opaque = wasm_i8x16_splat(-1);
    const v128_t low_nibbles = wasm_i8x16_splat(15);
    static_assert(rgba_frame().size() % 16 == 0);
    for (size_t i = 0; i < frame.size(); i += 16) {
        const v128_t colour = wasm_v128_and(wasm_v128_load(indices + i), low_nibbles);
        const v128_t red = wasm_i8x16_swizzle(red_table, colour);
        const v128_t green = wasm_i8x16_swizzle(green_table, colour);
        const v128_t blue = wasm_i8x16_swizzle(blue_table, colour);
        const v128_t red_green_low =
            wasm_i8x16_shuffle(red, green, 0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23);
        const v128_t red_green_high = wasm_i8x16_shuffle(red, green, 8, 24, 9, 25, 10, 26, 11, 27,
                                                         12, 28, 13, 29, 14, 30, 15, 31);
        const v128_t blue_alpha_low = wasm_i8x16_shuffle(blue, opaque, 0, 16, 1, 17, 2, 18, 3, 19,
                                                         4, 20, 5, 21, 6, 22, 7, 23);
        const v128_t blue_alpha_high = wasm_i8x16_shuffle(blue, opaque, 8, 24, 9, 25, 10, 26, 11,
                                                          27, 12, 28, 13, 29, 14, 30, 15, 31);
        uint32_t* out = frame.data() + i;
        wasm_v128_store(
            out, wasm_i16x8_shuffle(red_green_low, blue_alpha_low, 0, 8, 1, 9, 2, 10, 3, 11));
        wasm_v128_store(
            out + 4, wasm_i16x8_shuffle(red_green_low, blue_alpha_low, 4, 12, 5, 13, 6, 14, 7, 15));
        wasm_v128_store(
            out + 8, wasm_i16x8_shuffle(red_green_high, blue_alpha_high, 0, 8, 1, 9, 2, 10, 3, 11));
        wasm_v128_store(out + 12, wasm_i16x8_shuffle(red_green_high, blue_alpha_high, 4, 12, 5, 13,
                                                     6, 14, 7, 15));
    }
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
