// SPDX-License-Identifier: MIT
#include <cstdio>

#include "command_line.h"
#include "display/display.h"
#include "flow/run_sequence.h"
#include "language/language_in_use.h"
#include "language/languages.h"
#include "language/locale_language.h"
#include "platform/internal/spoken_words.h"
#include "platform/process.h"

// The quiz seed is taken once, before the lesson starts, as the program's start-up does.
[[maybe_unused]] static const bool start_time_recorded = (record_start_time(), true);

// The command line's language, else the one the locale names.
static const lesson_language& chosen_language(const command_line& options) {
    if (options.language) {
        return *options.language;
    }
    return language_of_locale(messages_locale(environment_locale()), held_languages());
}

int main(int argc, char** argv) {
    open_standard_streams();
    install_signal_endings();
    const command_line options = parse_command_line(argc, argv);
    switch (options.asked) {
    case command_line::request::help:
        print_usage(stdout);
        return finish_writing(stdout);
    case command_line::request::version:
        print_version(stdout);
        return finish_writing(stdout);
    case command_line::request::usage_error:
        print_usage(stderr);
        return usage_error_status;
    case command_line::request::lesson:
        break;
    }
    display::choose_window_mode(options.mode);
    display::choose_scaling(options.scaling);
    use_language(chosen_language(options));
    if (options.speak) {
        start_saying_shown_words();
    }
    return run_lesson();
}
