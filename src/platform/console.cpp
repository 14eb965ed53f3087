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
#include "platform/internal/utf8_encoding.h"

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

namespace {

// How a line keeps what is typed into it.
enum class line_encoding : uint8_t {
    latin1, // each character as its key code, one byte
    utf8,   // each character as itself, in UTF-8
};

// The character that a code puts into a line: in Latin-1 its code; in UTF-8 the character its
// key typed when the echo draws it, else its code too, so that a character the echo has no
// glyph for comes as '?' in either.
char32_t line_character(const queued_code& typed, line_encoding encoding) {
    if (encoding == line_encoding::utf8 && echo_glyph(typed.character)) {
        return typed.character;
    }
    return typed.code;
}

// A line as it is typed: its characters at the text cursor, one cell each, and their bytes in
// the buffer, which stays terminated.
class typed_line {
  public:
    typed_line(char* buffer, size_t capacity, line_encoding encoding)
        : text(buffer), kept_as(encoding),
          most_characters(capacity == 0 ? 0 : (capacity - 1) / bytes_per_character(encoding)),
          x0((line_cursor.column - 1) * cell_width_px), y((line_cursor.row - 1) * cell_height_px) {
        if (capacity > 0) {
            text[0] = '\0';
        }
    }

    // A character is taken only when its cell lies wholly on the screen: the echo never wraps,
    // and every character kept is seen, so each Backspace visibly takes one back.
    void add(char32_t character) {
        const uint8_t* glyph = echo_glyph(character);
        if (!glyph || characters == most_characters || !cell_fits(characters)) {
            return;
        }
        draw_cell(cell_x(characters), y, glyph);
        if (kept_as == line_encoding::latin1) {
            text[bytes++] = static_cast<char>(character);
        } else {
            bytes += encode_utf8(character, text + bytes);
        }
        text[bytes] = '\0';
        ++characters;
    }

    // The last character, all its bytes.
    void take_back() {
        if (characters == 0) {
            return;
        }
        --characters;
        draw_cell(cell_x(characters), y, nullptr);
        do {
            --bytes;
        } while (kept_as == line_encoding::utf8 && is_continuation_byte(text[bytes]));
        text[bytes] = '\0';
    }

  private:
    static size_t bytes_per_character(line_encoding encoding) {
        return encoding == line_encoding::latin1 ? 1 : utf8_line_bytes_per_character;
    }
    static bool is_continuation_byte(char byte) {
        return (static_cast<uint8_t>(byte) & 0xC0) == 0x80;
    }
    int cell_x(size_t index) const { return x0 + static_cast<int>(index) * cell_width_px; }
    bool cell_fits(size_t index) const {
        return cell_x(index) >= 0 && cell_x(index) + cell_width_px <= screen_width_px;
    }

    char* text;
    line_encoding kept_as;
    size_t most_characters;
    int x0, y;
    size_t characters = 0, bytes = 0;
};

void read_typed_line(char* buffer, size_t capacity, line_encoding encoding) {
    require_graphics();
    typed_line line(buffer, capacity, encoding);
    for (;;) {
        const queued_code next = next_code(waiting_for::line);
        // A held Enter gives its line once.
        if (next.repeat && next.code == key_enter) {
            continue;
        }
        if (next.code == key_enter) {
            return;
        }
        if (next.code == key_backspace) {
            line.take_back();
        } else {
            line.add(line_character(next, encoding));
        }
    }
}

} // namespace

void read_line(char* buffer, size_t capacity) {
    read_typed_line(buffer, capacity, line_encoding::latin1);
}

void read_utf8_line(char* buffer, size_t capacity) {
    read_typed_line(buffer, capacity, line_encoding::utf8);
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
