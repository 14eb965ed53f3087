// SPDX-License-Identifier: MIT
#pragma once
// Ending the run. The program can end from deep inside a wait; end_program unwinds to main,
// which returns the status, so the tests can run the program and observe how it ended.
//
// The endings by signal and by lack of memory are listed with the exit statuses in docs/usage.md.

#include <termios.h>

struct program_end {
    int status;
};

[[noreturn]] void end_program(int status);

// Runs the program's body and returns the status it ends with: 0 when it returns, the status
// of end_program, or out_of_memory_status after "out of memory" on the standard error, with
// graphics closed, when an allocation fails anywhere.
inline constexpr int out_of_memory_status = 12;
int run_to_end(void (*body)());

// From here on SIGTERM, SIGINT and SIGHUP end the program at once wherever it is: with status 1
// during a wait for the window's events, as closing the window does, and elsewhere by the
// signal itself (the shell reports 128 + its number), after putting back terminal modes
// changed by the program. A signal the program was started with ignored (nohup) stays ignored.
// SIGPIPE is ignored: a message to a closed pipe is lost, and the status stays the same.
void install_signal_endings();

// Marks a wait for the window's events for as long as it lives.
class signal_ending_wait {
  public:
    signal_ending_wait();
    ~signal_ending_wait();
    signal_ending_wait(const signal_ending_wait&) = delete;
    signal_ending_wait& operator=(const signal_ending_wait&) = delete;
};

// The standard input's terminal modes, as they must be left when a signal ends the program
// while they are changed; nullptr once they are back. The record must outlive that time.
void keep_terminal_modes_for_signals(const termios* modes);
