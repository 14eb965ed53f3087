// SPDX-License-Identifier: MIT
// Whole runs that go wrong on the learner's or the machine's side: the window closed at each
// kind of wait, the heap refusing a strip of the map, the graphics failing to start, the
// stroked font missing, and the out-of-heap key read from a real terminal. Each run must end
// as the program's endings say.

#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <thread>

#include "continents/continent_table.h"
#include "language/language_in_use.h"
#include "lesson_harness.h"
#include "map/show_map.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/internal/screen.h"
#include "platform/memory.h"
#include "platform/process.h"
#include "screen_difference.h"
#include "shared/run_state.h"
#include "support/output_capture.h"
#include "support/scratch_directory.h"

namespace {

// Title key, the eight tour prompts, the continue prompt before the name column.
const std::string up_to_quiz = "t12345678c";

// The first quiz with 7 right, the continue prompt after it: the results screen waits next.
const std::string first_quiz = up_to_quiz + seed_0_answers(7) + "c";

struct run_output {
    int status;
    std::string stdout_text, stderr_text;
};

run_output run_capturing_output() {
    output_capture captured_stdout(stdout);
    output_capture captured_stderr(stderr);
    const int status = run_whole_lesson();
    return {status, captured_stdout.take(), captured_stderr.take()};
}

const char* const out_of_heap_lines =
    "Mapview> Out of heap space.\nMapview> Press any key to abort";

} // namespace

class fault_runs_test : public lesson_test {};

// The close comes at the first wait after the keys have been read and `pauses_to_let_pass`
// further pauses have gone by; the pause count at the end shows it came at the wait named.
TEST_F(fault_runs_test, closing_the_window_at_each_wait_ends_with_status_1) {
    struct row {
        const char* wait;
        std::string keys;
        int pauses_to_let_pass;
        size_t pauses_before;
    };
    const std::vector<row> rows = {
        {"the title prompt", "", 0, 0},
        {"the pause after the intro line", "t", 0, 0},
        {"the third label pause", "t", 3, 3},
        {"the first tour prompt", "t", 8, 8},
        {"the last tour prompt", "t1234567", 0, 8},
        {"the continue prompt before the name column", "t12345678", 0, 8},
        {"the first question's line read, nothing typed", up_to_quiz, 0, 8},
        {"the second question's line read, half typed", up_to_quiz + "North America\nEur", 0, 9},
        {"a feedback pause", up_to_quiz + "North America\n", 0, 8},
        {"the continue prompt after the quiz", up_to_quiz + seed_0_answers(7), 1, 18},
        {"the results prompt", first_quiz, 0, 18},
        {"the results prompt after quit", up_to_quiz + "quit\n", 0, 8},
        {"the replay question", first_quiz + "r", 0, 18},
        {"the replay question after keys it ignores", first_quiz + "rx\x1b\n", 0, 18},
        {"the continue prompt after N", first_quiz + "rn", 0, 18},
        {"the results prompt after N", first_quiz + "rna", 0, 18},
        {"a line read of the replayed quiz", first_quiz + "ry" + "Eu", 0, 18},
        {"a feedback pause of the replayed quiz", first_quiz + "ry" + "no\n", 0, 18},
        {"the continue prompt after the replayed quiz", first_quiz + "ry" + seed_0_answers(4), 1,
         28},
        {"the results prompt after the replayed quiz", first_quiz + "ry" + seed_0_answers(4) + "c",
         0, 28},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.wait);
        start_fresh_run();
        headless::type(r.keys);
        int pauses_after_keys = 0;
        if (r.pauses_to_let_pass == 0) {
            headless::close_window();
        } else {
            headless::on_pause([&pauses_after_keys, &r](uint32_t) {
                if (headless::pending_events() == 0 &&
                    ++pauses_after_keys == r.pauses_to_let_pass) {
                    headless::close_window();
                }
            });
        }
        const run_output run = run_capturing_output();
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(headless::pending_events(), 0u) << "every key and the close were taken";
        EXPECT_EQ(headless::pauses().size(), r.pauses_before);
        EXPECT_FALSE(graphics_screen.graphics_on);
        EXPECT_EQ(run.stdout_text, "");
        EXPECT_EQ(run.stderr_text, "");
    }
}

// The shipped map comes in five strips of 97 rows. Whichever strip the heap refuses, at the
// first reading or at the replay's, the strips before it stand in the screen buffer when
// graphics close and the rows below are still blank; the run ends with status 12 without
// waiting for a key, as the standard input is no terminal.
TEST_F(fault_runs_test, heap_refusing_each_strip_ends_with_status_12) {
    show_map();
    const screen_copy whole_map = copy_screen();
    const screen_copy blank_screen = {std::vector<uint8_t>(whole_map.pixels.size(), 0), {}};
    constexpr int strip_rows = 97;
    for (const bool at_replay : {false, true}) {
        for (unsigned strip = 0; strip < 5; ++strip) {
            SCOPED_TRACE(std::string(at_replay ? "replay's reading" : "first reading") +
                         ", strip " + std::to_string(strip));
            start_fresh_run();
            test_hook::heap_limit_allocations((at_replay ? 5 : 0) + strip);
            headless::type(at_replay ? first_quiz + "ry" : "t");
            headless::type("z"); // a key the ending must not wait for
            const run_output run = run_capturing_output();
            EXPECT_EQ(run.status, 12);
            EXPECT_EQ(run.stdout_text, out_of_heap_lines);
            EXPECT_EQ(run.stderr_text, "");
            EXPECT_EQ(headless::errors_shown(),
                      std::vector<std::string>{"Mapview> Out of heap space."});
            EXPECT_EQ(headless::pending_events(), 1u);
            EXPECT_FALSE(graphics_screen.graphics_on);
            EXPECT_EQ(headless::pauses().size(), at_replay ? 18u : 0u);
            const int refused_top = static_cast<int>(strip) * strip_rows;
            const screen_copy shown = copy_screen();
            EXPECT_TRUE(same_pixels(shown, whole_map, {0, 0, whole_screen.right, refused_top - 1}))
                << "the strips before the refused one are drawn";
            EXPECT_TRUE(same_pixels(shown, blank_screen,
                                    {0, refused_top, whole_screen.right, whole_screen.bottom}))
                << "nothing is drawn from the refused strip on";
        }
    }
}

// A failed start is found at the first drawing call, which reports the graphics layer's
// reason and ends with status 255 before any key is read.
TEST_F(fault_runs_test, graphics_failing_to_start_ends_with_status_255) {
    struct row {
        const char* when;
        std::string keys_read, keys_unread;
    };
    const row rows[] = {
        {"at the start", "", "t"},
        {"at the restart for the replay, results dismissed with another key", first_quiz + "r",
         "y"},
        {"at the restart for the replay, results dismissed with y", first_quiz + "y",
         seed_0_answers(4)},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.when);
        start_fresh_run();
        headless::type(r.keys_read + r.keys_unread);
        // No display opens from the last key read on.
        if (r.keys_read.empty()) {
            headless::fail_display_open(true);
        }
        headless::on_key_wait([&r] {
            if (headless::pending_events() == r.keys_unread.size() + 1) {
                headless::fail_display_open(true);
            }
        });
        const run_output run = run_capturing_output();
        EXPECT_EQ(run.status, 255);
        EXPECT_EQ(run.stderr_text, "graphics error: no display available\n");
        EXPECT_EQ(headless::errors_shown(),
                  std::vector<std::string>{"graphics error: no display available"});
        EXPECT_EQ(run.stdout_text, "");
        EXPECT_EQ(headless::pending_events(), r.keys_unread.size());
        EXPECT_FALSE(graphics_screen.graphics_on);
    }
}

namespace {

// A directory of its own as the current one and as the data directory, holding the map and
// whatever font file a case puts there; everything goes back as it was afterwards.
class own_data_directory {
  public:
    own_data_directory() {
        previous = std::filesystem::current_path();
        std::filesystem::copy_file(std::filesystem::path(TEST_DATA_DIR) / map_file_name,
                                   directory / map_file_name);
        std::filesystem::current_path(directory);
        test_hook::use_data_directory(directory.string());
    }
    ~own_data_directory() {
        std::filesystem::current_path(previous);
        test_hook::use_data_directory("");
    }
    own_data_directory(const own_data_directory&) = delete;
    own_data_directory& operator=(const own_data_directory&) = delete;

    const scratch_directory scratch;
    const std::filesystem::path& directory = scratch.path;
    std::filesystem::path previous;
};

std::string real_font_text() {
    std::ifstream file(std::filesystem::path(TEST_DATA_DIR) / "futural.jhf", std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// The screen indices a text covers when drawn alone.
std::vector<size_t> pixels_of_text(int font, int size, int x, int y, const std::string& text) {
    clearviewport();
    setcolor(15);
    settextstyle(font, HORIZ_DIR, size);
    outtextxy(x, y, text.c_str());
    std::vector<size_t> covered;
    for (size_t i = 0; i < graphics_screen.pixels.size(); ++i) {
        if (graphics_screen.pixels[i] == 15) {
            covered.push_back(i);
        }
    }
    return covered;
}

} // namespace

// Without a usable stroked font every text of that font falls back to the 8×8 font at size 1,
// also after the replay's graphics restart, and the lesson runs to its end; the texts of the
// 8×8 font are as ever.
TEST_F(fault_runs_test, lesson_runs_to_its_end_without_a_usable_stroked_font) {
    const std::string script = first_quiz + "ry" + seed_0_answers(4) + "cr";
    const size_t results_key = first_quiz.size(), replay_key = results_key + 1;
    struct text_row {
        const char* text;
        bool at_pause;
        size_t wait; // index of the key read or of the pause
        int font, size, x, y;
        std::string shown;
        int colour;
    };
    const std::vector<text_row> texts = {
        {"title", false, 0, DEFAULT_FONT, 6, 100, 133, "CONTINENTS", 14},
        {"title line", false, 0, DEFAULT_FONT, 1, 50, 250,
         "Continents and their names will appear in YELLOW.", 15},
        {"continue prompt", false, 0, DEFAULT_FONT, 1, 75, 450,
         "Press any key to continue or ESC to exit.", 15},
        {"intro line", true, 0, DEFAULT_FONT, 1, 0, 320,
         "The EARTH has 7 main land masses called continents.", 15},
        {"last label of the row", true, 7, DEFAULT_FONT, 1, label_positions[6].x,
         label_positions[6].y, lesson_texts_in_use().label_names[6], 15},
        {"tour prompt", false, 1, DEFAULT_FONT, 1, 70, 450,
         "PRESS A KEY TO SHOW AND NAME A CONTINENT.", 15},
        {"question", false, up_to_quiz.size(), DEFAULT_FONT, 1, 50, 360,
         "Name this continent:", 15},
        {"quit hint", false, up_to_quiz.size(), DEFAULT_FONT, 1, 175, 30, "Type quit to exit.", 11},
        {"score box", false, up_to_quiz.size(), DEFAULT_FONT, 1, 490, 25, "SCORE = 0", 14},
        {"last name of the column", false, up_to_quiz.size(), DEFAULT_FONT, 1, 500, 240,
         "Antarctica", 15},
        {"feedback", true, 8, DEFAULT_FONT, 4, 200, 400, "CORRECT", 10},
        {"results", false, results_key, DEFAULT_FONT, 2, 100, 100, "YOU GOT 7 QUESTIONS CORRECT.",
         14},
        {"replay question", false, replay_key, DEFAULT_FONT, 1, 50, 360,
         "Do you want to try the QUIZ again? (Y or N)", 15},
        {"question of the replayed quiz", false, replay_key + 1, DEFAULT_FONT, 1, 50, 360,
         "Name this continent:", 15},
    };
    struct font_row {
        const char* font_file;
        std::optional<std::string> text; // nothing: no file at all
    };
    const std::string real_font = real_font_text();
    ASSERT_GT(real_font.size(), 1000u);
    const font_row fonts[] = {
        {"no font file", std::nullopt},
        {"an empty font file", ""},
        {"a font file cut off halfway", real_font.substr(0, real_font.size() / 2)},
        {"a file that is no font", "not a font\n"},
    };
    for (const font_row& f : fonts) {
        SCOPED_TRACE(f.font_file);
        start_fresh_run();
        own_data_directory data;
        if (f.text) {
            write_file(data.directory / "futural.jhf", *f.text);
        }
        std::vector<std::vector<size_t>> covered;
        for (const text_row& t : texts) {
            covered.push_back(pixels_of_text(t.font, t.size, t.x, t.y, t.shown));
        }
        std::map<std::pair<bool, size_t>, screen_copy> seen;
        for (const text_row& t : texts) {
            seen[{t.at_pause, t.wait}] = {};
        }
        auto look = [&seen](bool at_pause, size_t wait) {
            if (auto at = seen.find({at_pause, wait}); at != seen.end()) {
                at->second = copy_screen();
            }
        };
        size_t key_reads = 0;
        headless::on_key_wait([&] { look(false, key_reads++); });
        headless::on_pause([&](uint32_t) { look(true, headless::pauses().size()); });
        headless::type(script);
        const run_output run = run_capturing_output();
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(headless::pending_events(), 0u);
        EXPECT_EQ(run.stdout_text + run.stderr_text, "");
        for (size_t i = 0; i < texts.size(); ++i) {
            const text_row& t = texts[i];
            const screen_copy& at_wait = seen[{t.at_pause, t.wait}];
            ASSERT_FALSE(at_wait.pixels.empty()) << t.text;
            EXPECT_FALSE(covered[i].empty()) << t.text;
            EXPECT_TRUE(std::all_of(covered[i].begin(), covered[i].end(),
                                    [&](size_t p) { return at_wait.pixels[p] == t.colour; }))
                << t.text << " stands in the 8x8 font";
        }
    }
}

namespace {

// A pseudo-terminal: the learner types at the controller side, the program reads the terminal
// side.
class pseudo_terminal {
  public:
    pseudo_terminal() { opened = openpty(&controller, &terminal, nullptr, nullptr, nullptr) == 0; }
    ~pseudo_terminal() {
        hang_up();
        if (terminal >= 0) {
            close(terminal);
        }
    }
    pseudo_terminal(const pseudo_terminal&) = delete;
    pseudo_terminal& operator=(const pseudo_terminal&) = delete;

    void type(const std::string& keys) const {
        EXPECT_EQ(write(controller, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
    }
    void hang_up() {
        if (controller >= 0) {
            close(controller);
        }
        controller = -1;
    }

    bool opened = false;
    int controller = -1, terminal = -1;
};

// The status a background job's run reports when it was stopped by the terminal.
constexpr int stopped_by_the_terminal = 99;

// A lesson started as a background job from the shell of the session (`continents &`): in a
// process group of its own, not the terminal's foreground one. A job stopped by the terminal
// is ended, and reported as stopped_by_the_terminal.
int run_as_background_job() {
    const pid_t job = fork();
    if (job == 0) {
        setpgid(0, 0);
        _exit(run_whole_lesson());
    }
    setpgid(job, job);
    int status = 0;
    waitpid(job, &status, WUNTRACED);
    if (WIFSTOPPED(status)) {
        kill(job, SIGKILL);
        waitpid(job, &status, 0);
        return stopped_by_the_terminal;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Runs the scripted lesson in a child process whose controlling terminal and standard input
// are the terminal, as when the learner starts the program from a shell there, with the
// program's signal endings.
pid_t start_lesson_at(const pseudo_terminal& pty, bool in_background = false) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        setsid();
        ioctl(pty.terminal, TIOCSCTTY, 0);
        dup2(pty.terminal, STDIN_FILENO);
        install_signal_endings();
        _exit(in_background ? run_as_background_job() : run_whole_lesson());
    }
    return child;
}

// Waits until the lesson has changed the terminal's modes to read its key, or has ended.
void wait_for_key_read(const pseudo_terminal& pty, const termios& before, pid_t child) {
    termios now{};
    siginfo_t ended{};
    while (tcgetattr(pty.terminal, &now) == 0 && now.c_lflag == before.c_lflag) {
        if (waitid(P_PID, static_cast<id_t>(child), &ended, WEXITED | WNOHANG | WNOWAIT) == 0 &&
            ended.si_pid == child) {
            return;
        }
        std::this_thread::yield();
    }
}

// The child's exit status, or minus the signal that ended it.
int exit_status_of(pid_t child) {
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, 0), child);
    return WIFSIGNALED(status) ? -WTERMSIG(status) : WEXITSTATUS(status);
}

bool same_settings(const termios& a, const termios& b) {
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
           a.c_lflag == b.c_lflag && std::equal(a.c_cc, a.c_cc + NCCS, b.c_cc);
}

} // namespace

// The out-of-heap ending reads its one key from the terminal, whatever key it is, and gives
// the terminal back in the modes it found it in.
TEST_F(fault_runs_test, out_of_heap_key_comes_from_the_terminal_which_is_left_as_it_was) {
    struct row {
        const char* key;
        tcflag_t modes_off; // taken out of the terminal's usual line mode before the run
        std::string typed;
        bool typed_ahead;
        int unread_bytes;
    };
    const row rows[] = {
        {"a key typed ahead, terminal in line mode", 0, "k\n", true, 1},
        {"a key typed ahead, terminal already without echo", ICANON | ECHO, "k\n", true, 1},
        {"a key typed at the prompt", 0, "k", false, 0},
        {"Ctrl-C typed at the prompt", 0, "\x03", false, 0},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.key);
        start_fresh_run();
        pseudo_terminal pty;
        if (!pty.opened) {
            GTEST_SKIP() << "no pseudo-terminal to be had here";
        }
        termios before{};
        ASSERT_EQ(tcgetattr(pty.terminal, &before), 0);
        before.c_lflag &= ~r.modes_off;
        ASSERT_EQ(tcsetattr(pty.terminal, TCSANOW, &before), 0);
        ASSERT_EQ(tcgetattr(pty.terminal, &before), 0);
        test_hook::heap_limit_allocations(2);
        headless::type("t");
        if (r.typed_ahead) {
            pty.type(r.typed);
        }
        output_capture captured_stdout(stdout);
        const pid_t child = start_lesson_at(pty);
        if (!r.typed_ahead) {
            wait_for_key_read(pty, before, child);
            pty.type(r.typed);
        }
        const int status = exit_status_of(child);
        EXPECT_EQ(captured_stdout.take(), out_of_heap_lines);
        EXPECT_EQ(status, 12);
        termios after{};
        ASSERT_EQ(tcgetattr(pty.terminal, &after), 0);
        EXPECT_TRUE(same_settings(before, after)) << "the terminal is left as it was";
        int unread_bytes = -1;
        EXPECT_EQ(ioctl(pty.terminal, FIONREAD, &unread_bytes), 0);
        EXPECT_EQ(unread_bytes, r.unread_bytes) << "one key was read";
    }
}

// A terminal that goes away before the key is typed must not hold the program up.
TEST_F(fault_runs_test, out_of_heap_ending_does_not_wait_on_a_terminal_that_hung_up) {
    pseudo_terminal pty;
    if (!pty.opened) {
        GTEST_SKIP() << "no pseudo-terminal to be had here";
    }
    pty.hang_up();
    test_hook::heap_limit_allocations(0);
    headless::type("t");
    output_capture captured_stdout(stdout);
    const int status = exit_status_of(start_lesson_at(pty));
    EXPECT_EQ(captured_stdout.take(), out_of_heap_lines);
    EXPECT_EQ(status, 12);
}

// A signal from outside while the key is awaited ends the program by that signal, with the
// terminal back in the modes it was found in.
TEST_F(fault_runs_test, signal_at_the_out_of_heap_key_leaves_the_terminal_as_it_was) {
    for (const int signal_number : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal_number);
        start_fresh_run();
        pseudo_terminal pty;
        if (!pty.opened) {
            GTEST_SKIP() << "no pseudo-terminal to be had here";
        }
        termios before{};
        ASSERT_EQ(tcgetattr(pty.terminal, &before), 0);
        test_hook::heap_limit_allocations(0);
        headless::type("t");
        output_capture captured_stdout(stdout);
        const pid_t child = start_lesson_at(pty);
        wait_for_key_read(pty, before, child);
        kill(child, signal_number);
        EXPECT_EQ(exit_status_of(child), -signal_number);
        EXPECT_EQ(captured_stdout.take(), out_of_heap_lines);
        termios after{};
        ASSERT_EQ(tcgetattr(pty.terminal, &after), 0);
        EXPECT_TRUE(same_settings(before, after)) << "the terminal is left as it was";
    }
}

// A background job does not wait for the key, which belongs to the shell in the foreground,
// and leaves the terminal alone: it ends with status 12 at once.
TEST_F(fault_runs_test, out_of_heap_ending_of_a_background_job_does_not_wait) {
    pseudo_terminal pty;
    if (!pty.opened) {
        GTEST_SKIP() << "no pseudo-terminal to be had here";
    }
    termios before{};
    ASSERT_EQ(tcgetattr(pty.terminal, &before), 0);
    pty.type("k\n");
    test_hook::heap_limit_allocations(0);
    headless::type("t");
    output_capture captured_stdout(stdout);
    const int status = exit_status_of(start_lesson_at(pty, true));
    EXPECT_EQ(captured_stdout.take(), out_of_heap_lines);
    EXPECT_EQ(status, 12);
    termios after{};
    ASSERT_EQ(tcgetattr(pty.terminal, &after), 0);
    EXPECT_TRUE(same_settings(before, after));
    int unread_bytes = -1;
    EXPECT_EQ(ioctl(pty.terminal, FIONREAD, &unread_bytes), 0);
    EXPECT_EQ(unread_bytes, 2) << "the shell's line is left to it";
}
