// SPDX-License-Identifier: MIT
#pragma once
// The console: keys from the keyboard, a typed line with echo on the graphics screen, and text
// on the standard output. Keys typed ahead are queued by the event pump (up to
// queued_code_capacity codes, internal/event_pump.h) and reach the next read; none is
// discarded while there is room.
//
// Key codes are those of the classic PC console, one per key: a character gives its Latin-1
// code (one outside Latin-1 gives '?'), Enter 13, Esc 27, Backspace 8, Tab 9, Ctrl with a
// letter 1–26; a key without a character, and Alt with a letter, give 0. docs/keys.md has the
// table.

#include <cstddef>

#include "platform/control_codes.h"

// Waits for one key and returns its code, 0–255, without echo. Closing the window while it
// waits ends the program with status 1.
int read_key();

// Places the text cursor of read_line: 1-based column and row of 8×16 cells (80 × 30).
void place_cursor(int column, int row);

// Reads one line with echo at the text cursor, into buffer, zero-terminated, without the line
// end: each character as its key code, one byte. Keeps at most capacity - 1 characters and
// refuses further ones. Backspace removes the last character and blanks its cell. The echo
// never wraps and never leaves the screen.
void read_line(char* buffer, size_t capacity);

// A line of read_utf8_line takes up to this many bytes a character.
inline constexpr size_t utf8_line_bytes_per_character = 4;

// Reads one line as read_line does, but keeps each character as the key typed it, in UTF-8:
// every character the echo draws, those beyond Latin-1 too (ł, ş, ı, ő), for which a key's code
// is '?'; a character without a glyph comes as '?' all the same. Keeps at most
// (capacity - 1) / utf8_line_bytes_per_character characters, and Backspace takes back the last
// one, all its bytes.
void read_utf8_line(char* buffer, size_t capacity);

// Writes text to the standard output and flushes it.
void write_stdout(const char* text);

// After graphics are closed: one key from the terminal without echo when the standard input is
// a terminal and the program is in its foreground; returns at once with -1 when it is not (a
// background job, `continents &`), or when the key cannot be read.
int read_terminal_key();
