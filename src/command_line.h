// SPDX-License-Identifier: MIT
#pragma once
// The program's command line: how the lesson starts, or a text instead of the lesson.

#include <cstdio>

#include "display/display.h"
#include "language/lesson_texts.h"

// The statuses of the command line's own endings; no other ending uses them.
// A command line the program does not take:
inline constexpr int usage_error_status = 64;
// The help or the version could not be written out:
inline constexpr int output_error_status = 74;

struct command_line {
    enum class request : uint8_t { lesson, help, version, usage_error };
    request asked = request::lesson;
    display::window_mode mode = display::window_mode::full_screen;
    display::scaling scaling = display::scaling::fill;
    // The lesson's words said aloud as they are shown.
    bool speak = false;
    // --language's, or nullptr for the one the locale names.
    const lesson_language* language = nullptr;
};

// Reads the options in argv. getopt_long writes its own line about a wrong option to the
// standard error; an argument that is no option is reported the same way, and so is a
// --language of no held language, with the codes of the listed ones. The last of --window and
// --fullscreen counts, and the last --language; a wrong option anywhere outweighs --help and
// --version.
command_line parse_command_line(int argc, char** argv);

// The usage, for --help on the standard output and after a wrong option on the standard error.
void print_usage(std::FILE* to);

// The version, the copyright, licence and warranty lines and the credits, for --version.
void print_version(std::FILE* to);

// Flushes a text written for --help or --version. When it did not reach its reader (a full
// disk, a closed pipe), says so on the standard error as GNU programs do,
// "continents: write error: No space left on device", and gives output_error_status; else 0.
int finish_writing(std::FILE* to);
