// SPDX-License-Identifier: MIT
#pragma once
// Ending the run. The program can end from deep inside a wait; end_program unwinds to main,
// which returns the status, so the tests can run the program and observe how it ended.
//
// The endings by signal and by lack of memory are listed with the exit statuses in docs/usage.md.

struct program_end {
    int status;
};

[[noreturn]] void end_program(int status);

// The ending at the user's request to close the window, as the event pump hears of it: graphics
// are left, then the program ends with status 1.
[[noreturn]] void end_program_at_close_request();

// Shows the words of an ending's message, written to the standard error or the standard output
// already, to a learner who may have no terminal (display::show_error). Never throws, so that
// it also serves an ending for lack of memory.
void show_ending_message(const char* words) noexcept;

// The status of a run that found no memory for what it needed.
inline constexpr int out_of_memory_status = 12;

// Opens each of the standard input, output and error that is closed on /dev/null, so that the
// descriptors the program opens later (the display's connection, the map) never become one of
// them: a line for a closed stream is then dropped, never written into the display's
// connection. Called first in main, before anything opens a descriptor.
void open_standard_streams();

// From here on SIGTERM, SIGINT and SIGHUP end the program at once wherever it is: with status 1
// during a wait for the window's events, as closing the window does, and elsewhere by the
// signal itself (the shell reports 128 + its number), after putting back terminal modes
// changed by the program. A signal the program was started with ignored (nohup) stays ignored.
// SIGPIPE is ignored: a message to a closed pipe is lost, and the status stays the same.
void install_signal_endings();

// The locale variables that name the language of messages, each null when unset: on the
// desktop the environment's LC_ALL, LC_MESSAGES and LANG. A page has none: its language comes
// on its command line.
struct locale_variables {
    const char* lc_all = nullptr;
    const char* lc_messages = nullptr;
    const char* lang = nullptr;
};
locale_variables environment_locale();
