// SPDX-License-Identifier: MIT
#pragma once
// Ending the run. The program can end from deep inside a wait; end_program unwinds to main,
// which returns the status, so the tests can run the program and observe how it ended.

struct program_end {
    int status;
};

[[noreturn]] void end_program(int status);
