// SPDX-License-Identifier: MIT
#include "platform/console.h"

#include <pthread.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>

#include "platform/graphics.h"
#include "platform/internal/bitmap_fonts.h"
#include "platform/internal/event_pump.h"
#include "platform/internal/graphics_settings.h"
#include "platform/internal/screen.h"
#include "platform/internal/signal_endings.h"

namespace {

constexpr int cell_width_px = 8;
constexpr int cell_height_px = 16;
constexpr int echo_colour = 15;

struct text_cursor {
    int column = 1, row = 1;
};

// Where read_line echoes.
text_cursor line_cursor;

// Draws one 8×16 cell in the echo colour on colour 0; no glyph blanks it.
void draw_cell(int x, int y, const uint8_t* glyph) {
    for (int row = 0; row < cell_height_px; ++row) {
        const uint8_t bits = glyph ? glyph[row] : 0;
        for (int column = 0; column < cell_width_px; ++column) {
            plot_screen_pixel(x + column, y + row, (bits & (0x80 >> column)) ? echo_colour : 0);
        }
    }
}

// The next code, a held key's repeats included, once what has been drawn so far is shown.
queued_code next_code(waiting_for waiting) {
    present_if_changed();
    while (!code_queued()) {
        pump_next_event(display::wait_forever, waiting);
    }
    return take_queued_code();
}

} // namespace

// A prompt is answered by a press: a held key's repeats pass by.
int read_key() {
    for (;;) {
        const queued_code next = next_code(waiting_for::key);
        if (!next.repeat) {
            return next.code;
        }
    }
}

void place_cursor(int column, int row) {
    line_cursor = {column, row};
}

void read_line(char* buffer, size_t capacity) {
    require_graphics();
    const int x0 = (line_cursor.column - 1) * cell_width_px;
    const int y = (line_cursor.row - 1) * cell_height_px;
    size_t length = 0;
    // A character is taken only when its cell lies wholly on the screen: the echo never wraps,
    // and every character kept is seen, so each Backspace visibly takes one back.
    auto cell_x = [&](size_t index) { return x0 + static_cast<int>(index) * cell_width_px; };
    auto cell_fits = [&](size_t index) {
        return cell_x(index) >= 0 && cell_x(index) + cell_width_px <= screen_width_px;
    };
    for (;;) {
        const queued_code next = next_code(waiting_for::line);
        const uint8_t code = next.code;
        // A held Enter gives its line once.
        if (next.repeat && code == key_enter) {
            continue;
        }
        if (code == key_enter) {
            break;
        }
        if (code == key_backspace) {
            if (length == 0) {
                continue;
            }
            --length;
            draw_cell(cell_x(length), y, nullptr);
        } else if (const uint8_t* glyph = echo_glyph(code);
                   glyph && length + 1 < capacity && cell_fits(length)) {
            draw_cell(cell_x(length), y, glyph);
            buffer[length++] = static_cast<char>(code);
        }
    }
    if (capacity > 0) {
        buffer[length] = '\0';
    }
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

// The terminal's modes while read_terminal_key has changed them; kept for good, as the signal
// handler may read them until they are back.
termios terminal_modes_saved{};

} // namespace

int read_terminal_key() {
    // The window that graphics left would hide the terminal and take the keys.
    display::release();
    const terminal_job_signals_blocked blocked;
    if (!is_terminal_in_foreground()) {
        return -1;
    }
    if (tcgetattr(STDIN_FILENO, &terminal_modes_saved) != 0) {
        return -1;
    }
    termios raw = terminal_modes_saved;
    // Ctrl-C, Ctrl-Z and Ctrl-\ are keys here too: as signals they would stop the program
    // before the terminal's modes are put back, and leave the shell without echo.
    raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ISIG);
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    // A signal from outside while the key is awaited puts the modes back before it ends the
    // program.
    keep_terminal_modes_for_signals(&terminal_modes_saved);
    tcsetattr(STDIN_FILENO, TCSANOW, &raw);
    unsigned char key = 0;
    const ssize_t got = read(STDIN_FILENO, &key, 1);
    tcsetattr(STDIN_FILENO, TCSANOW, &terminal_modes_saved);
    keep_terminal_modes_for_signals(nullptr);
    return got == 1 ? key : -1;
}
