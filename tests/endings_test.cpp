// SPDX-License-Identifier: MIT
// Endings from outside the lesson: signals at a wait and elsewhere, a closed pipe for the map's
// error, a FIFO swapped in under the map's name, and an allocation refused anywhere in a whole
// run. Runs that end by a signal, or could hang, run in a child process.

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <new>
#include <thread>

#include "language/language_in_use.h"
#include "language/languages.h"
#include "lesson_harness.h"
#include "map/show_map.h"
#include "platform/files.h"
#include "platform/internal/screen.h"
#include "platform/process.h"
#include "shared/run_state.h"
#include "support/allocation_watch.h"
#include "support/output_capture.h"
#include "support/scratch_directory.h"

namespace {

// Runs body in a child process with the program's signal endings; its exit status, or minus
// the signal that ended it. A child that hangs is ended by SIGALRM after 10 s. A signal
// ignored_from_start is ignored before the endings are installed, as nohup does.
int status_in_child(const std::function<int()>& body, int ignored_from_start = 0) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        alarm(10);
        if (ignored_from_start != 0) {
            signal(ignored_from_start, SIG_IGN);
        }
        install_signal_endings();
        _exit(body());
    }
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, 0), child);
    return WIFSIGNALED(status) ? -WTERMSIG(status) : WEXITSTATUS(status);
}

// The title key: the intro pause and the label pauses follow, then the first tour prompt.
const std::string to_the_tour = "t";

} // namespace

class endings_test : public lesson_test {};

// At a wait the signal ends the lesson as closing the window does; elsewhere the signal
// itself ends it. A signal ignored from the start (nohup) stays ignored.
TEST_F(endings_test, signals_end_the_run_at_once) {
    struct row {
        const char* where;
        int signal_number;
        bool at_pause, ignored_at_start;
        int status;
    };
    const row rows[] = {
        {"SIGTERM at a key wait", SIGTERM, false, false, 1},
        {"SIGINT at a key wait", SIGINT, false, false, 1},
        {"SIGHUP at a key wait", SIGHUP, false, false, 1},
        {"SIGTERM at a pause", SIGTERM, true, false, 1},
        {"SIGHUP ignored from the start, at a key wait", SIGHUP, false, true,
         headless::script_exhausted_status},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.where);
        start_fresh_run();
        headless::type(to_the_tour);
        bool sent = false;
        auto send = [&] {
            if (!sent) {
                raise(r.signal_number);
            }
            sent = true;
        };
        if (r.at_pause) {
            headless::on_pause([&](uint32_t) { send(); });
        } else {
            headless::on_key_wait(send);
        }
        EXPECT_EQ(status_in_child(run_whole_lesson, r.ignored_at_start ? r.signal_number : 0),
                  r.status);
    }
    for (const int signal_number : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal_number);
        EXPECT_EQ(status_in_child([signal_number] {
                      raise(signal_number);
                      return 0;
                  }),
                  -signal_number)
            << "outside a wait";
    }
}

// The map's error to a standard error whose reader has gone: the message is lost, the status
// stays.
TEST_F(endings_test, map_error_to_a_closed_pipe_ends_with_status_2) {
    const scratch_directory scratch;
    const std::filesystem::path& empty = scratch.path;
    headless::type(to_the_tour);
    const int status = status_in_child([&] {
        int ends[2];
        if (pipe(ends) != 0) {
            return 100;
        }
        close(ends[0]);
        dup2(ends[1], STDERR_FILENO);
        std::filesystem::current_path(empty);
        test_hook::use_data_directory(empty.string());
        return run_whole_lesson();
    });
    EXPECT_EQ(status, 2);
}

// A FIFO put under the map's name, again and again, while the map is being opened: each
// opening passes over it to the data directory's map at once, never waiting for a writer.
TEST_F(endings_test, fifo_swapped_in_under_the_map_never_blocks_its_opening) {
    const scratch_directory scratch;
    const std::filesystem::path& here = scratch.path;
    const std::filesystem::path fifo = here / "fifo", regular = here / "regular",
                                staged = here / "staged", map = here / map_file_name;
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::copy_file(std::filesystem::path(TEST_DATA_DIR) / map_file_name, regular);
    const int status = status_in_child([&] {
        std::filesystem::current_path(here);
        test_hook::use_data_directory(TEST_DATA_DIR);
        std::atomic<bool> done{false};
        std::thread swapper([&] {
            while (!done) {
                for (const std::filesystem::path& next : {fifo, regular}) {
                    link(next.c_str(), staged.c_str());
                    rename(staged.c_str(), map.c_str());
                }
            }
        });
        int faults = 0;
        for (int i = 0; i < 20000; ++i) {
            std::string path;
            std::FILE* file = open_data_file(map_file_name, &path);
            struct stat opened {};
            if (!file || fstat(fileno(file), &opened) != 0 || !S_ISREG(opened.st_mode)) {
                ++faults;
            }
            if (file) {
                close_file(file);
            }
        }
        done = true;
        swapper.join();
        return faults;
    });
    EXPECT_EQ(status, 0) << "minus a signal: the opening hung; else the openings that failed";
}

// Every allocation a whole run makes, refused in turn, alone or with all after it: each run ends
// with the out-of-memory message and status, graphics closed, and never with an abort.
TEST_F(endings_test, each_allocation_of_a_whole_run_refused_ends_with_out_of_memory) {
    // Title, tour, quiz, results, replay, its quiz and results: every screen of the lesson.
    const std::string script = "t12345678c" + seed_0_answers(7) + "cry" + seed_0_answers(4) + "cr";
    auto watched_run = [&script](long refused, bool refusing_after = false) {
        start_fresh_run();
        headless::type(script);
        const output_capture unwanted_stdout(stdout);
        output_capture captured_stderr(stderr);
        watched_allocations().count = 0;
        watched_allocations().refused_allocation = refused;
        watched_allocations().refusing_after = refusing_after;
        watched_allocations().watching = true;
        const int status = run_whole_lesson();
        watched_allocations().watching = false;
        const long made = watched_allocations().count;
        return std::tuple{status, captured_stderr.take(), made};
    };
    // The second run counts: the first also makes what the process keeps for later runs.
    watched_run(-1);
    const auto [whole_status, whole_stderr, allocation_count] = watched_run(-1);
    ASSERT_EQ(whole_status, 0) << whole_stderr;
    ASSERT_GT(allocation_count, 0);
    for (const bool refusing_after : {false, true}) {
        for (long refused = 0; refused < allocation_count; ++refused) {
            SCOPED_TRACE("allocation " + std::to_string(refused) + " of " +
                         std::to_string(allocation_count) +
                         (refusing_after ? " and all after it" : " alone"));
            const auto [status, stderr_text, made] = watched_run(refused, refusing_after);
            EXPECT_EQ(status, out_of_memory_status);
            EXPECT_EQ(stderr_text, "out of memory\n");
            // Unless the memory for keeping the words was refused too.
            if (!refusing_after) {
                EXPECT_EQ(headless::errors_shown(), std::vector<std::string>{"out of memory"});
            }
            EXPECT_FALSE(graphics_screen.graphics_on);
            if (HasFailure()) {
                return;
            }
        }
    }
}

// The lack of memory is told in the lesson's language, as the lesson's other endings are.
TEST_F(endings_test, out_of_memory_is_told_in_the_lessons_language) {
    use_language(*held_language("de"));
    headless::type("t12345678c");
    const output_capture unwanted_stdout(stdout);
    output_capture captured_stderr(stderr);
    watched_allocations().count = 0;
    watched_allocations().refused_allocation = 0;
    watched_allocations().refusing_after = false;
    watched_allocations().watching = true;
    const int status = run_whole_lesson();
    watched_allocations().watching = false;
    EXPECT_EQ(status, out_of_memory_status);
    EXPECT_EQ(captured_stderr.take(), "nicht genügend Speicher\n");
    EXPECT_EQ(headless::errors_shown(), std::vector<std::string>{"nicht genügend Speicher"});
}
