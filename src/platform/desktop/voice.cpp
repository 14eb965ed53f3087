// SPDX-License-Identifier: MIT
#include "platform/internal/voice.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

// The desktop's voice is a speech program of its own, run once for each text: speech-
// dispatcher's spd-say, or espeak-ng where that is the one installed. Each is a program apart,
// never linked in (espeak-ng is under the GPL). The words go to it as one argument, after the
// end of its options, so that nothing in them is ever taken for an option, a path or a shell's
// command.

extern char** environ;

namespace {

constexpr size_t most_options = 2;

struct speech_program {
    const char* name;
    // Its options, up to the end of options; the words follow them.
    const char* options[most_options];
};

// spd-say hands its words to the speech server and by itself ends at once: --wait keeps it
// until they are said, so that its end tells when they are.
constexpr speech_program spd_say = {"spd-say", {"--wait", "--"}};
constexpr speech_program espeak_ng = {"espeak-ng", {"--", nullptr}};

const speech_program* voice_program = nullptr;
pid_t saying_child = 0;

// As posix_spawnp looks for a program: in each directory of PATH, or of the system's default
// path when PATH is unset; an empty one is the current directory.
bool is_on_path(const char* name) {
    const char* path = std::getenv("PATH");
    std::string_view directories = path ? path : "/bin:/usr/bin";
    for (;;) {
        const size_t end = directories.find(':');
        const std::string_view directory = directories.substr(0, end);
        const std::string candidate =
            (directory.empty() ? std::string(".") : std::string(directory)) + "/" + name;
        struct stat found {};
        if (stat(candidate.c_str(), &found) == 0 && S_ISREG(found.st_mode) &&
            access(candidate.c_str(), X_OK) == 0) {
            return true;
        }
        if (end == std::string_view::npos) {
            return false;
        }
        directories.remove_prefix(end + 1);
    }
}

// What the child has open: /dev/null for its input, so that it reads none of the lesson's keys,
// and the lesson's output and error, but none of its files or its display's connection.
class child_files {
  public:
    child_files() {
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    }
    ~child_files() { posix_spawn_file_actions_destroy(&actions); }
    child_files(const child_files&) = delete;
    child_files& operator=(const child_files&) = delete;

    posix_spawn_file_actions_t actions;
};

// The child's signals as a program is started with them: none blocked, and SIGPIPE, which the
// lesson ignores, back to its default.
class child_signals {
  public:
    child_signals() {
        posix_spawnattr_init(&attributes);
        sigset_t none, pipe_signal;
        sigemptyset(&none);
        sigemptyset(&pipe_signal);
        sigaddset(&pipe_signal, SIGPIPE);
        posix_spawnattr_setsigmask(&attributes, &none);
        posix_spawnattr_setsigdefault(&attributes, &pipe_signal);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    }
    ~child_signals() { posix_spawnattr_destroy(&attributes); }
    child_signals(const child_signals&) = delete;
    child_signals& operator=(const child_signals&) = delete;

    posix_spawnattr_t attributes;
};

// The program's name, its options and the words, as C's argument vector of pointers to char;
// the program changes its own copy of them, never these.
std::array<char*, 1 + most_options + 2> arguments_of(const speech_program& program,
                                                     const char* words) {
    std::array<char*, 1 + most_options + 2> arguments{};
    size_t count = 0;
    arguments[count++] = const_cast<char*>(program.name);
    for (const char* option : program.options) {
        if (option) {
            arguments[count++] = const_cast<char*>(option);
        }
    }
    arguments[count] = const_cast<char*>(words);
    return arguments;
}

bool spawn_program(const speech_program& program, const char* words) {
    const child_files files;
    const child_signals signals;
    const int error = posix_spawnp(&saying_child, program.name, &files.actions, &signals.attributes,
                                   arguments_of(program, words).data(), environ);
    if (error != 0) {
        saying_child = 0;
        std::fprintf(stderr,
                     "continents: %s cannot be started (%s); the lesson goes on without "
                     "speech\n",
                     program.name, std::strerror(error));
        return false;
    }
    return true;
}

} // namespace

bool open_voice() {
    for (const speech_program* program : {&spd_say, &espeak_ng}) {
        if (is_on_path(program->name)) {
            voice_program = program;
            return true;
        }
    }
    std::fputs("continents: --speak needs spd-say or espeak-ng; the lesson goes on without "
               "speech\n",
               stderr);
    return false;
}

bool start_saying(const char* words) {
    if (!voice_program) {
        return false;
    }
    if (!spawn_program(*voice_program, words)) {
        voice_program = nullptr;
        return false;
    }
    return true;
}

bool voice_busy() {
    if (saying_child == 0) {
        return false;
    }
    int status = 0;
    const pid_t ended = waitpid(saying_child, &status, WNOHANG);
    if (ended == 0 || (ended == -1 && errno == EINTR)) {
        return true;
    }
    saying_child = 0;
    return false;
}
