// SPDX-License-Identifier: MIT
#include "platform/process.h"

#include <fcntl.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include "display/display.h"
#include "platform/internal/screen.h"
#include "platform/internal/signal_endings.h"

namespace {

constexpr int ending_signals[] = {SIGTERM, SIGINT, SIGHUP};

// Read by the signal handler, so plain flags and a pointer that are set before they count.
volatile sig_atomic_t waiting_for_window = 0;
const termios* volatile modes_to_restore = nullptr;

// Only async-signal-safe calls: the signal may come in the middle of anything, even malloc.
void end_on_signal(int signal_number) {
    if (const termios* modes = modes_to_restore) {
        tcsetattr(STDIN_FILENO, TCSANOW, modes);
    }
    if (waiting_for_window) {
        _exit(1);
    }
    // The handler was reset by SA_RESETHAND; unblocked, the signal ends the program.
    sigset_t just_this{};
    sigemptyset(&just_this);
    sigaddset(&just_this, signal_number);
    raise(signal_number);
    sigprocmask(SIG_UNBLOCK, &just_this, nullptr);
}

bool is_ignored(int signal_number) {
    struct sigaction current {};
    return sigaction(signal_number, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

} // namespace

void end_program(int status) {
    throw program_end{status};
}

void end_program_at_close_request() {
    leave_graphics();
    end_program(1);
}

void open_standard_streams() {
    // open takes the lowest free descriptor: the closed stream's own, as those below it are
    // open by then. Without /dev/null the stream stays closed; there is nothing better to do.
    for (int stream = STDIN_FILENO; stream <= STDERR_FILENO; ++stream) {
        if (fcntl(stream, F_GETFD) == -1) {
            open("/dev/null", stream == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        }
    }
}

void install_signal_endings() {
    struct sigaction ending {};
    ending.sa_handler = end_on_signal;
    ending.sa_flags = SA_RESETHAND;
    sigfillset(&ending.sa_mask);
    for (int signal_number : ending_signals) {
        if (!is_ignored(signal_number)) {
            sigaction(signal_number, &ending, nullptr);
        }
    }
    signal(SIGPIPE, SIG_IGN);
}

signal_ending_wait::signal_ending_wait() {
    waiting_for_window = 1;
}

signal_ending_wait::~signal_ending_wait() {
    waiting_for_window = 0;
}

void keep_terminal_modes_for_signals(const termios* modes) {
    modes_to_restore = modes;
}

void show_ending_message(const char* words) noexcept {
    display::show_error(words);
}
