// SPDX-License-Identifier: MIT
#pragma once
// The seam between the program and a display backend: the SDL2 window, the web page's canvas,
// or the headless twin used by the tests. It is deliberately narrow: a frame goes out, events
// and time come in. Nothing above it knows which backend is linked, nothing above it includes
// SDL, and nothing above it knows that it may run in a page.

#include <array>
#include <cstdint>
#include <string>

namespace display {

// The frame: 640×480 colour indices, row after row from the top.
inline constexpr int frame_width_px = 640;
inline constexpr int frame_height_px = 480;

struct rgb {
    uint8_t r, g, b;
};

// Keys that carry no character. The console turns them into key codes. The keypad's keys with
// NumLock off are these keys too: keypad 8 is up, keypad 5 is centre. A new key goes last, and
// key_count counts from it.
enum class key : uint8_t {
    enter,
    escape,
    backspace,
    tab,
    f1,
    f2,
    f3,
    f4,
    f5,
    f6,
    f7,
    f8,
    f9,
    f10,
    f11,
    f12,
    up,
    down,
    left,
    right,
    home,
    end,
    page_up,
    page_down,
    insert,
    del,
    centre, // the keypad's 5
};
inline constexpr int key_count = static_cast<int>(key::centre) + 1;

// Shift, Ctrl and Alt held with a key. Alt is the left Alt key: the right one is AltGr on many
// keyboards, and types characters.
struct modifiers {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
};

struct event {
    enum class kind : uint8_t {
        timeout,    // the deadline passed with nothing to report
        text,       // a typed character, as a Unicode code point
        named_key,  // a key without a character
        letter_key, // a letter key held with Ctrl or Alt, which then types no character
        raw_code,   // a ready key code 0–255 (the headless script can type any code)
        close,      // the user asked to close the window
    };
    kind type = kind::timeout;
    // text: the character; letter_key: the key's letter, 'a'–'z'.
    char32_t code_point = 0;
    // named_key: which key.
    key named = key::enter;
    // raw_code: the code.
    uint8_t code = 0;
    // named_key and letter_key: the modifiers held with the key.
    modifiers held;
    // text, named_key, letter_key: typed by a key held down, not by a new press.
    bool repeat = false;
};

inline constexpr uint64_t wait_forever = UINT64_MAX;

// How a new window shows the frame. Full screen is the default.
enum class window_mode : uint8_t { full_screen, windowed };

// Chooses how the window that open makes shows; called by the program's start-up before the
// lesson, as its command line asks. A window that is there already keeps the way the user left
// it. A backend with only one way of showing ignores it.
void choose_window_mode(window_mode mode);

// How the frame is scaled to the window: to the largest size of its own 4:3 shape that fits,
// crisp (the default), or by the largest whole number that fits.
enum class scaling : uint8_t { fill, whole_number };

// Chooses the scaling, from the next frame shown on; called by the program's start-up before
// the lesson, as its command line asks. A backend that does not scale ignores it.
void choose_scaling(scaling rule);

// Opens the display for a frame, with a kept frame that is black until the first present.
// Called at every start of graphics: a window that is there already, from an earlier open, is
// taken again as the user left it, and the keys typed into it meanwhile, a close request
// included, still come out of wait_event, in order. The window stays until release or the end
// of the program. Returns false with a reason when the display cannot be opened.
bool open(std::string& reason);

// Takes away the window, for a program that turns to the terminal; keys typed into it are then
// lost, and the next open makes a new one. Safe at any time.
void release();

// Shows a frame of colour indices in the given colours. The backend keeps what it needs to
// show the frame again (on expose or a full-screen switch) without being asked.
void present(const uint8_t* indices, const std::array<rgb, 16>& colours);

// What the program waits for: a pause to pass, a single key (a prompt, a question answered by
// one key), or a line typed with echo. Events come the same way whatever it is; a backend may
// use it to offer the learner a way of answering that suits it, as a keyboard on the screen
// for a line.
enum class waiting_for : uint8_t { time, key, line };

// Waits until an event arrives or the clock reaches deadline_ms, whichever is first. Must block,
// never spin. Window housekeeping (expose, resize, full-screen switch) is handled inside and
// is never reported. Events come in the order the user typed them; none is dropped by an open,
// a full-screen switch or a resize.
event wait_event(uint64_t deadline_ms, waiting_for waiting);

// Shows the words of an error that ends the program, one line without its newline, to a user
// who may have no terminal to read them on, as after a start from the desktop's menu. The
// caller has written them to the standard error already, and left graphics. The window
// backend shows them in a small message box that waits for OK, but only when the standard
// error is no terminal, where a start from a terminal has them already; it returns at once
// when no display can be reached. The web page shows the standard error itself, so its backend
// does nothing; the headless twin keeps the words for the tests. Never throws.
void show_error(const char* words) noexcept;

// Milliseconds on the backend's clock: real for the window and the page, virtual for the
// headless twin.
uint64_t now_ms();

// Calendar time in seconds.
int64_t calendar_time_s();

} // namespace display
