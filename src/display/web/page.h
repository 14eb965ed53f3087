// SPDX-License-Identifier: MIT
#pragma once
// The page's half of the web display, written in JavaScript (page_library.js) and linked in as
// emscripten imports (docs/web.md). The C++ half keeps everything the lesson knows: the key
// table, the frame's colours and the clocks.

#include <cstdint>

// A key as the page took it from keydown; page_library.js writes these fields by their offsets.
struct page_key {
    enum kind_code : int32_t { text = 0, named = 1, letter = 2 };
    int32_t kind;
    // text: the code point; named: the index in the key names; letter: 'a'–'z'.
    int32_t value;
    uint8_t shift, ctrl, alt, repeat;
};
static_assert(sizeof(page_key) == 12, "page_library.js writes the fields at 0, 4 and 8 to 11");

extern "C" {

// Takes the page's picture and starts listening for keys on its screen. key_names is the DOM
// names of the named keys (KeyboardEvent.key), separated by spaces, in the order of the key
// table. Returns 0 when the page has no 2D canvas. Opening again keeps the canvas and the keys.
int page_open(const char* key_names);

// Draws 640×480 RGBA pixels on the page's picture at once, and shows it scaled (docs/web.md).
void page_present(const uint32_t* rgba);

// The keys typed and not yet taken.
int page_keys_waiting();

// Takes the oldest key typed into *key. Only when page_keys_waiting().
void page_take_key(page_key* key);

// What the program waits for now: a display::waiting_for, 0 time, 1 key, 2 line.
void page_waiting_for(int waiting);

// Blocks the program (through ASYNCIFY) until a key is typed or performance.now() reaches
// deadline_ms; an infinite deadline waits for a key alone. No polling: a key handler or one
// timer wakes it.
void page_wait(double deadline_ms);
}
