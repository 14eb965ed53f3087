// SPDX-License-Identifier: MIT
#pragma once
// What the signal endings of install_signal_endings (process.h) need to know of the program's
// state: whether it waits for the window's events, and which terminal modes to put back. For
// the platform's waits; the lesson never needs them.

struct termios;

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
