// SPDX-License-Identifier: MIT
#include "platform/console.h"

#include <pthread.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>

#include "platform/bitmap_fonts.h"
#include "platform/graphics.h"
#include "platform/graphics_settings.h"
#include "platform/key_queue.h"
#include "platform/process.h"
#include "platform/screen.h"

// Key codes: docs/keys.md.

namespace {

constexpr int cell_width_px = 8;
constexpr int cell_height_px = 16;
constexpr int echo_colour = 15;

struct scan_code {
    display::key key;
    uint8_t code;
};

// Keys without a character arrive as 0 and the PC keyboard's scan code.
constexpr scan_code scan_codes[] = {
    {display::key::f1, 59},   {display::key::f2, 60},        {display::key::f3, 61},
    {display::key::f4, 62},   {display::key::f5, 63},        {display::key::f6, 64},
    {display::key::f7, 65},   {display::key::f8, 66},        {display::key::f9, 67},
    {display::key::f10, 68},  {display::key::f11, 133},      {display::key::f12, 134},
    {display::key::home, 71}, {display::key::up, 72},        {display::key::page_up, 73},
    {display::key::left, 75}, {display::key::right, 77},     {display::key::end, 79},
    {display::key::down, 80}, {display::key::page_down, 81}, {display::key::insert, 82},
    {display::key::del, 83},
};

key_codes one_code(uint8_t code) {
    return {1, {code, 0}};
}

key_codes codes_for_named_key(display::key key) {
    switch (key) {
    case display::key::enter:
        return one_code(key_enter);
    case display::key::escape:
        return one_code(key_escape);
    case display::key::backspace:
        return one_code(key_backspace);
    case display::key::tab:
        return one_code(9);
    default:
        break;
    }
    for (const scan_code& entry : scan_codes)
        if (entry.key == key)
            return {2, {0, entry.code}};
    return {};
}

struct text_cursor {
    int column = 1, row = 1;
};

text_cursor& cursor() {
    static text_cursor at;
    return at;
}

// Draws one 8×16 cell, glyph in the echo colour on colour 0; code 0 blanks it.
void draw_cell(int x, int y, unsigned char code) {
    const bool has_glyph = code >= bitmap_font_first_code && code <= bitmap_font_last_code;
    for (int row = 0; row < cell_height_px; ++row) {
        const uint8_t bits = has_glyph ? font8x16_glyphs[code - bitmap_font_first_code][row] : 0;
        for (int column = 0; column < cell_width_px; ++column)
            plot(x + column, y + row, (bits & (0x80 >> column)) ? echo_colour : 0);
    }
}

} // namespace

key_codes codes_for_event(const display::event& event) {
    switch (event.type) {
    case display::event::kind::text:
        if (event.code_point <= 0xFF)
            return one_code(static_cast<uint8_t>(event.code_point));
        return {};
    case display::event::kind::named_key:
        return codes_for_named_key(event.named);
    case display::event::kind::raw_code:
        return one_code(event.code);
    default:
        return {};
    }
}

int read_key() {
    present_if_changed();
    while (!key_waiting())
        take_next_event(display::wait_forever);
    return take_key();
}

void place_cursor(int column, int row) {
    cursor() = {column, row};
}

void read_line(char* buffer, size_t capacity) {
    require_graphics();
    const int x0 = (cursor().column - 1) * cell_width_px;
    const int y = (cursor().row - 1) * cell_height_px;
    size_t length = 0;
    // Only cells that lie wholly on the screen are echoed: the echo never wraps.
    auto cell_x = [&](size_t index) { return x0 + static_cast<int>(index) * cell_width_px; };
    auto cell_fits = [&](size_t index) {
        return cell_x(index) >= 0 && cell_x(index) + cell_width_px <= screen_width_px;
    };
    for (;;) {
        const int code = read_key();
        if (code == key_enter)
            break;
        if (code == 0) {
            read_key(); // the scan code of a key without a character
        } else if (code == key_backspace) {
            if (length == 0)
                continue;
            --length;
            if (cell_fits(length))
                draw_cell(cell_x(length), y, 0);
        } else if (code >= 32 && code != 127 && length + 1 < capacity) {
            if (cell_fits(length))
                draw_cell(cell_x(length), y, static_cast<unsigned char>(code));
            buffer[length++] = static_cast<char>(code);
        }
    }
    if (capacity > 0)
        buffer[length] = '\0';
}

void write_stdout(const char* text) {
    std::fputs(text, stdout);
    std::fflush(stdout);
}

namespace {

// While the key is read, a job moved to the background gets an error instead of being stopped.
class terminal_job_signals_blocked {
  public:
    terminal_job_signals_blocked() {
        sigset_t job_signals{};
        sigemptyset(&job_signals);
        sigaddset(&job_signals, SIGTTIN);
        sigaddset(&job_signals, SIGTTOU);
        pthread_sigmask(SIG_BLOCK, &job_signals, &saved);
    }
    ~terminal_job_signals_blocked() { pthread_sigmask(SIG_SETMASK, &saved, nullptr); }
    terminal_job_signals_blocked(const terminal_job_signals_blocked&) = delete;
    terminal_job_signals_blocked& operator=(const terminal_job_signals_blocked&) = delete;

  private:
    sigset_t saved{};
};

// A background job (`continents &`) must not wait for a key: it would be stopped, and the key
// belongs to the shell in the foreground.
bool is_terminal_in_foreground() {
    return isatty(STDIN_FILENO) && tcgetpgrp(STDIN_FILENO) == getpgrp();
}

} // namespace

int read_terminal_key() {
    const terminal_job_signals_blocked blocked;
    if (!is_terminal_in_foreground())
        return -1;
    // Static, as the signal handler may read it until the modes are back.
    static termios saved{};
    if (tcgetattr(STDIN_FILENO, &saved) != 0)
        return -1;
    termios raw = saved;
    // Ctrl-C, Ctrl-Z and Ctrl-\ are keys here too: as signals they would stop the program
    // before the terminal's modes are put back, and leave the shell without echo.
    raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ISIG);
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    // A signal from outside while the key is awaited puts the modes back before it ends the
    // program.
    keep_terminal_modes_for_signals(&saved);
    tcsetattr(STDIN_FILENO, TCSANOW, &raw);
    unsigned char key = 0;
    const ssize_t got = read(STDIN_FILENO, &key, 1);
    tcsetattr(STDIN_FILENO, TCSANOW, &saved);
    keep_terminal_modes_for_signals(nullptr);
    return got == 1 ? key : -1;
}
