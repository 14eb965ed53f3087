// SPDX-License-Identifier: MIT
#include <SDL.h>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "display/display.h"
#include "flow/run_sequence.h"
#include "platform/graphics.h"
#include "platform/process.h"
#include "sdl/unseen_display.h"
#include "support/allocation_watch.h"

// Whole lessons on the SDL window, with every allocation of a run refused in turn, alone or with
// all after it: the window's opening, presents and waits are in the count, and each run ends
// with the out-of-memory message and status, never with an abort.

namespace {

// Every screen of the lesson, with every answer wrong: title, tour, quiz, results, replay, its
// quiz and results. Enter is a key, the rest typed text, as SDL reports them.
std::string whole_lesson_keys() {
    std::string answers;
    for (int question = 0; question < 10; ++question) {
        answers += "no\n";
    }
    return "t12345678c" + answers + "cry" + answers + "cr";
}

void type_into_window(const std::string& keys) {
    for (const char key : keys) {
        SDL_Event event{};
        if (key == '\n') {
            event.type = SDL_KEYDOWN;
            event.key.state = SDL_PRESSED;
            event.key.keysym.sym = SDLK_RETURN;
        } else {
            event.type = SDL_TEXTINPUT;
            event.text.text[0] = key;
        }
        ASSERT_EQ(SDL_PushEvent(&event), 1);
    }
}

struct run_ending {
    int status;
    std::string stderr_text;
    long allocations_made;
};

std::string read_all(int from) {
    std::string text;
    char chunk[256];
    for (ssize_t got; (got = read(from, chunk, sizeof chunk)) > 0;) {
        text.append(chunk, static_cast<size_t>(got));
    }
    close(from);
    return text;
}

// A whole run from the start-up's seed to the end in a process of its own, as the program
// makes it: whatever a first run allocates for good is in the count too. SDL's event queue is
// there before the run, to take the keys typed ahead; the window is the run's own.
run_ending watched_run(long refused, bool refusing_after = false) {
    int stderr_pipe[2], count_pipe[2];
    if (pipe(stderr_pipe) != 0 || pipe(count_pipe) != 0) {
        return {-1, "no pipe", 0};
    }
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        dup2(stderr_pipe[1], STDERR_FILENO);
        close(stderr_pipe[0]);
        close(count_pipe[0]);
        // The ending's message box would wait for a click on a desktop the test was started in.
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        use_unseen_display();
        display::choose_window_mode(display::window_mode::windowed);
        // Whole-number scaling keeps the picture at its own size in the window: the runs are
        // about allocations, and a blended frame at every present would make each of them slow.
        display::choose_scaling(display::scaling::whole_number);
        if (SDL_Init(SDL_INIT_EVENTS) != 0) {
            _exit(100);
        }
        type_into_window(whole_lesson_keys());
        record_start_time();
        allocation_watch& watch = watched_allocations();
        watch.refused_allocation = refused;
        watch.refusing_after = refusing_after;
        watch.watching = true;
        const int status = run_lesson();
        watch.watching = false;
        const long made = watch.count;
        if (write(count_pipe[1], &made, sizeof made) != sizeof made) {
            _exit(101);
        }
        _exit(status);
    }
    close(stderr_pipe[1]);
    close(count_pipe[1]);
    const std::string stderr_text = read_all(stderr_pipe[0]);
    long made = -1;
    const std::string count_bytes = read_all(count_pipe[0]);
    if (count_bytes.size() == sizeof made) {
        std::memcpy(&made, count_bytes.data(), sizeof made);
    }
    int wait_status = 0;
    waitpid(child, &wait_status, 0);
    const int status =
        WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : 128 + WTERMSIG(wait_status);
    return {status, stderr_text, made};
}

TEST(sdl_whole_run, each_allocation_of_a_run_in_the_window_refused_ends_with_out_of_memory) {
    const run_ending whole = watched_run(-1);
    ASSERT_EQ(whole.status, 0) << whole.stderr_text;
    ASSERT_GT(whole.allocations_made, 0);
    for (const bool refusing_after : {false, true}) {
        for (long refused = 0; refused < whole.allocations_made; ++refused) {
            SCOPED_TRACE("allocation " + std::to_string(refused) + " of " +
                         std::to_string(whole.allocations_made) +
                         (refusing_after ? " and all after it" : " alone"));
            const run_ending run = watched_run(refused, refusing_after);
            EXPECT_EQ(run.status, out_of_memory_status);
            EXPECT_EQ(run.stderr_text, "out of memory\n");
            if (HasFailure()) {
                return;
            }
        }
    }
}

} // namespace
