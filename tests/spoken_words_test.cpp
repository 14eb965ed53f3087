// SPDX-License-Identifier: MIT
// --speak: the words the lesson shows, handed to a speech program. The program is a stand-in
// that the test writes into a scratch directory; each run of the lesson goes in a process of
// its own, forked from the test's, with PATH naming that directory alone, so that the test's
// own environment and state stay as they were. Waits are on the virtual clock; the real one
// only waits for the speech programs to end.

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "lesson_harness.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/internal/spoken_words.h"
#include "platform/timing.h"
#include "shared/run_state.h"
#include "support/scratch_directory.h"

namespace {

namespace fs = std::filesystem;

// Each run of a speech program: its arguments after its name.
using program_runs = std::vector<std::vector<std::string>>;

// A scratch directory to be the lesson's whole PATH, with stand-ins for the speech programs
// that write their arguments into the file said: a line for each run, each argument followed
// by '|'.
class speech_path {
  public:
    void add_stand_in(const char* name, const std::string& before_its_end = "") const {
        const fs::path program =
            scratch.write(name, "#!/bin/sh\n" + before_its_end +
                                    "for word in \"$@\"; do printf '%s|' \"$word\"; "
                                    "done >> '" +
                                    said().string() + "'\necho >> '" + said().string() + "'\n");
        fs::permissions(program, fs::perms::owner_exec, fs::perm_options::add);
    }

    fs::path directory() const { return scratch.path; }
    fs::path said() const { return scratch.path / "said"; }
    fs::path standard_error() const { return scratch.path / "stderr"; }

    program_runs runs() const {
        program_runs runs;
        std::ifstream file(said());
        for (std::string line; std::getline(file, line);) {
            std::vector<std::string> arguments;
            for (size_t end; (end = line.find('|')) != std::string::npos; line.erase(0, end + 1)) {
                arguments.push_back(line.substr(0, end));
            }
            runs.push_back(arguments);
        }
        return runs;
    }

    std::string standard_error_text() const {
        std::ifstream file(standard_error());
        return {std::istreambuf_iterator<char>(file), {}};
    }

  private:
    scratch_directory scratch;
};

// Runs body in a process of its own with PATH set to the directory alone and the standard error
// in a file of it, and returns body's status. The process waits for the speech programs it
// started before it ends, so that all their runs are written down.
int run_apart(const speech_path& path, const std::function<int()>& body) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        setenv("PATH", path.directory().c_str(), 1);
        const int errors = open(path.standard_error().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(errors, STDERR_FILENO);
        const int status = body();
        while (waitpid(-1, nullptr, 0) > 0) {
        }
        std::fflush(nullptr);
        _exit(status);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The lesson as main runs it with --speak, on a script typed first.
std::function<int()> speaking_lesson(const std::string& typed) {
    return [typed] {
        reset_program();
        start_saying_shown_words();
        headless::type(typed);
        return run_whole_lesson();
    };
}

std::vector<std::string> spd_say(const std::string& words) {
    return {"--wait", "--", words};
}

const char* const title = "CONTINENTS";
const char* const title_line = "Continents and their names will appear in YELLOW.";
const char* const continue_prompt = "Press any key to continue or ESC to exit.";

// The keys of a whole lesson: every answer right, N at the replay question.
const std::string whole_lesson = "t12345678c" + seed_0_answers(10) + "crnab";

} // namespace

// The title screen's words, its shadow once, then the prompt; nothing more before its key.
TEST(spoken_words_test, the_title_screen_is_said_to_spd_say_its_prompt_last) {
    const speech_path path;
    path.add_stand_in("spd-say");
    path.add_stand_in("espeak-ng");
    EXPECT_EQ(run_apart(path, speaking_lesson("")), headless::script_exhausted_status);
    EXPECT_EQ(path.runs(),
              (program_runs{spd_say(title), spd_say(title_line), spd_say(continue_prompt)}));
    EXPECT_EQ(path.standard_error_text(), "");
}

TEST(spoken_words_test, espeak_ng_says_them_where_it_is_the_one_installed) {
    const speech_path path;
    path.add_stand_in("espeak-ng");
    EXPECT_EQ(run_apart(path, speaking_lesson("")), headless::script_exhausted_status);
    EXPECT_EQ(path.runs(),
              (program_runs{{"--", title}, {"--", title_line}, {"--", continue_prompt}}));
}

TEST(spoken_words_test, without_a_speech_program_one_line_says_so_and_the_lesson_runs) {
    const speech_path path;
    EXPECT_EQ(run_apart(path,
                        [] {
                            const int status = speaking_lesson(whole_lesson)();
                            return status == 0 && score == 10 ? 0 : 3;
                        }),
              0);
    EXPECT_EQ(path.standard_error_text(),
              "continents: --speak needs spd-say or espeak-ng; the lesson goes on without "
              "speech\n");
}

TEST(spoken_words_test, without_speak_no_program_is_started) {
    const speech_path path;
    path.add_stand_in("spd-say");
    path.add_stand_in("espeak-ng");
    EXPECT_EQ(run_apart(path,
                        [] {
                            reset_program();
                            headless::type(whole_lesson);
                            return run_whole_lesson();
                        }),
              0);
    EXPECT_FALSE(fs::exists(path.said()));
    EXPECT_EQ(path.standard_error_text(), "");
}

namespace {

// Graphics started with speech on, the drawing done, and a pause for the words to be said.
std::function<int()> speaking_drawing(const std::function<void()>& draw) {
    return [draw] {
        reset_program();
        start_saying_shown_words();
        start_graphics();
        draw();
        pause_ms(1);
        return 0;
    };
}

void text_at(int x, int y, int colour, const char* text) {
    setcolor(colour);
    outtextxy(x, y, text);
}

} // namespace

// Which drawings are new words and which are the same words again.
TEST(spoken_words_test, a_text_is_said_once_while_it_stays_on_the_screen) {
    struct row {
        const char* name;
        std::function<void()> draw;
        std::vector<std::string> said;
    };
    const std::vector<row> rows = {
        {"the title and its shadow 3 px off",
         [] {
             settextstyle(DEFAULT_FONT, HORIZ_DIR, 6);
             text_at(103, 130, 12, "CONTINENTS");
             text_at(100, 133, 14, "CONTINENTS");
         },
         {"CONTINENTS"}},
        {"a label lit in its place before it is shown, then put back",
         [] {
             settextstyle(SMALL_FONT, HORIZ_DIR, 7);
             text_at(0, 360, 15, "EUROPE");
             text_at(0, 360, 11, "EUROPE");
             text_at(0, 360, 15, "EUROPE");
         },
         {"EUROPE"}},
        {"a label lit once shown, as the tour lights it, then put back",
         [] {
             settextstyle(SMALL_FONT, HORIZ_DIR, 7);
             text_at(0, 360, 15, "EUROPE");
             pause_ms(1);
             text_at(0, 360, 14, "EUROPE");
             pause_ms(1);
             text_at(0, 360, 15, "EUROPE");
             pause_ms(1);
         },
         {"EUROPE", "EUROPE"}},
        {"erased in colour 0, then drawn again",
         [] {
             settextstyle(SMALL_FONT, HORIZ_DIR, 7);
             text_at(50, 360, 15, "Name this continent:");
             pause_ms(1);
             text_at(50, 360, 0, "Name this continent:");
             text_at(50, 360, 15, "Name this continent:");
         },
         {"Name this continent:", "Name this continent:"}},
        {"a cleared screen shown, then the same results again",
         [] {
             settextstyle(DEFAULT_FONT, HORIZ_DIR, 2);
             text_at(100, 100, 14, "YOU GOT 7 QUESTIONS CORRECT.");
             pause_ms(1);
             clearviewport();
             pause_ms(1);
             text_at(100, 100, 14, "YOU GOT 7 QUESTIONS CORRECT.");
         },
         {"YOU GOT 7 QUESTIONS CORRECT.", "YOU GOT 7 QUESTIONS CORRECT."}},
        {"a box blanked and its text drawn again before it is shown",
         [] {
             settextstyle(SMALL_FONT, HORIZ_DIR, 7);
             text_at(490, 25, 14, "SCORE = 1");
             pause_ms(1);
             clearviewport();
             text_at(490, 25, 14, "SCORE = 1");
             pause_ms(1);
             clearviewport();
             text_at(490, 25, 14, "SCORE = 2");
         },
         {"SCORE = 1", "SCORE = 2"}},
        {"the same words in another place",
         [] {
             settextstyle(DEFAULT_FONT, HORIZ_DIR, 2);
             text_at(335, 410, 14, "AFRICA");
             text_at(500, 100, 14, "AFRICA");
         },
         {"AFRICA", "AFRICA"}},
        {"words erased before their turn",
         [] {
             settextstyle(SMALL_FONT, HORIZ_DIR, 7);
             text_at(75, 450, 15, "Press any key to continue or ESC to exit.");
             text_at(70, 430, 15, "PRESS A KEY TO SHOW AND NAME A CONTINENT.");
             text_at(70, 430, 0, "PRESS A KEY TO SHOW AND NAME A CONTINENT.");
         },
         {"Press any key to continue or ESC to exit."}},
        {"a text in colour 0 alone",
         [] {
             settextstyle(SMALL_FONT, HORIZ_DIR, 7);
             text_at(0, 320, 0, "The EARTH has 7 main land masses called continents.");
         },
         {}},
        {"words that look like options come after the end of the options",
         [] { text_at(10, 10, 15, "--help -n"); },
         {"--help -n"}},
        {"a typed answer's echo",
         [] {
             headless::type("Asia\n");
             char line[82];
             place_cursor(36, 24);
             read_line(line, sizeof line);
         },
         {}},
    };
    for (const row& r : rows) {
        const speech_path path;
        path.add_stand_in("spd-say");
        EXPECT_EQ(run_apart(path, speaking_drawing(r.draw)), 0) << r.name;
        program_runs expected;
        for (const std::string& words : r.said) {
            expected.push_back(spd_say(words));
        }
        EXPECT_EQ(path.runs(), expected) << r.name;
    }
}

// A pause ends once its words are said: the stand-in has written them down by then.
TEST(spoken_words_test, a_pause_lasts_until_its_words_are_said) {
    const speech_path path;
    path.add_stand_in("spd-say");
    const fs::path said = path.said();
    EXPECT_EQ(run_apart(path,
                        [said] {
                            speaking_drawing([] {
                                settextstyle(DEFAULT_FONT, HORIZ_DIR, 4);
                                text_at(200, 400, 10, "CORRECT");
                            })();
                            pause_ms(2000);
                            return fs::exists(said) ? 0 : 3;
                        }),
              0);
    EXPECT_EQ(path.runs(), program_runs{spd_say("CORRECT")});
}

// A key answers its prompt while the words are still being said: the stand-in goes on until
// the key has been read, and only then is let go, through a named pipe.
TEST(spoken_words_test, a_key_is_read_while_the_words_are_being_said) {
    const speech_path path;
    const fs::path let_go = path.directory() / "let-go";
    ASSERT_EQ(mkfifo(let_go.c_str(), 0600), 0);
    path.add_stand_in("spd-say", "read line < '" + let_go.string() + "'\n");
    EXPECT_EQ(run_apart(path,
                        [let_go] {
                            reset_program();
                            start_saying_shown_words();
                            start_graphics();
                            text_at(75, 450, 15, continue_prompt);
                            headless::type("k");
                            const int key = read_key();
                            const bool still_saying = words_unsaid();
                            std::ofstream(let_go) << "go\n";
                            return key == 'k' && still_saying ? 0 : 3;
                        }),
              0);
    EXPECT_EQ(path.runs(), program_runs{spd_say(continue_prompt)});
}

// The whole lesson with a second quiz: the results are said after each quiz, though the second
// gives the same counts, and every question's prompt is said.
TEST(spoken_words_test, a_whole_lesson_says_each_screen_as_it_comes) {
    const speech_path path;
    path.add_stand_in("spd-say");
    const std::string twice = "t12345678c" + seed_0_answers(10) + "cry" + seed_0_answers(10) + "ab";
    EXPECT_EQ(run_apart(path, speaking_lesson(twice)), 0);
    int results = 0, questions = 0, replay_questions = 0;
    for (const std::vector<std::string>& run : path.runs()) {
        ASSERT_EQ(run.size(), 3u);
        results += run[2] == "YOU GOT 10 QUESTIONS CORRECT.";
        questions += run[2] == "Name this continent:";
        replay_questions += run[2] == "Do you want to try the QUIZ again? (Y or N)";
    }
    EXPECT_EQ(results, 2) << "after the first quiz and after the second";
    EXPECT_EQ(questions, 20);
    EXPECT_EQ(replay_questions, 1);
}
