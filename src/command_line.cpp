// SPDX-License-Identifier: MIT
#include "command_line.h"

#include <cerrno>
#include <cstring>
#include <string>

#include <getopt.h>

#include "language/languages.h"

namespace {

enum option_id : int {
    help_option = 1,
    version_option,
    window_option,
    fullscreen_option,
    integer_scale_option,
    speak_option,
    language_option,
};

constexpr option long_options[] = {
    {"help", no_argument, nullptr, help_option},
    {"version", no_argument, nullptr, version_option},
    {"window", no_argument, nullptr, window_option},
    {"fullscreen", no_argument, nullptr, fullscreen_option},
    {"integer-scale", no_argument, nullptr, integer_scale_option},
    {"speak", no_argument, nullptr, speak_option},
    {"language", required_argument, nullptr, language_option},
    {nullptr, 0, nullptr, 0},
};

// "de, en, fr": the codes a list of languages shows, the pseudo-language's not among them.
std::string listed_codes() {
    std::string codes;
    for (int i = 0; i < lesson_language_count; ++i) {
        if (lesson_languages[i].listed) {
            codes += (codes.empty() ? "" : ", ") + std::string(lesson_languages[i].code);
        }
    }
    return codes;
}

// The held language of --language's code; nullptr, said on the standard error, for none.
const lesson_language* chosen_language(const char* program, const char* code) {
    const lesson_language* language = held_language(code);
    if (!language) {
        std::fprintf(stderr, "%s: --language: no language '%s'; the lesson's languages are %s\n",
                     program, code, listed_codes().c_str());
    }
    return language;
}

} // namespace

command_line parse_command_line(int argc, char** argv) {
    command_line result;
    bool help = false;
    bool version = false;
    bool wrong = false;
    // 0 starts getopt afresh, so that a second parse (the tests) does not carry the first's place.
    optind = 0;
    // "+": stop at the first argument that is no option, rather than moving it to the end.
    for (int id; (id = getopt_long(argc, argv, "+", long_options, nullptr)) != -1;) {
        switch (id) {
        case help_option:
            help = true;
            break;
        case version_option:
            version = true;
            break;
        case window_option:
            result.mode = display::window_mode::windowed;
            break;
        case fullscreen_option:
            result.mode = display::window_mode::full_screen;
            break;
        case integer_scale_option:
            result.scaling = display::scaling::whole_number;
            break;
        case speak_option:
            result.speak = true;
            break;
        case language_option:
            result.language = chosen_language(argv[0], optarg);
            wrong = wrong || !result.language;
            break;
        default:
            wrong = true;
            break;
        }
    }
    if (optind < argc) {
        std::fprintf(stderr, "%s: unexpected argument '%s'\n", argv[0], argv[optind]);
        wrong = true;
    }
    if (wrong) {
        result.asked = command_line::request::usage_error;
    } else if (help) {
        result.asked = command_line::request::help;
    } else if (version) {
        result.asked = command_line::request::version;
    }
    return result;
}

void print_usage(std::FILE* to) {
    std::fputs("Usage: continents [--window | --fullscreen] [--integer-scale]\n"
               "                  [--language=CODE] [--speak]\n"
               "       continents --help | --version\n"
               "A geography lesson: a map tour of the seven continents, then a quiz of their "
               "names.\n"
               "\n"
               "  --window         start in a window, twice the picture's size if there is room\n"
               "  --fullscreen     start full screen (the default)\n"
               "  --integer-scale  scale the picture by whole numbers only, in wider black\n"
               "                   borders, rather than fill the screen\n"
               "  --speak          say the words the lesson shows aloud, through spd-say or\n"
               "                   espeak-ng\n"
               "  --language=CODE  the lesson in this language, rather than the locale's\n"
               "                   (LC_ALL, LC_MESSAGES, LANG) or English\n"
               "  --help           show this help and end\n"
               "  --version        show the version and the credits, and end\n"
               "\n",
               to);
    std::fprintf(to, "CODE is one of: %s.\n\n", listed_codes().c_str());
    std::fputs("Alt+Enter switches between full screen and a window; Esc at a prompt ends the\n"
               "lesson. The manual page, continents(1), lists the keys and the exit statuses.\n"
               "\n"
               "Report bugs to: " CONTINENTS_BUG_ADDRESS "\n"
               "Continents home page: <" CONTINENTS_HOMEPAGE ">\n",
               to);
}

void print_version(std::FILE* to) {
    // The lines GNU's version_etc gives, with the MIT licence in place of the GPL.
    std::fputs("Continents " CONTINENTS_VERSION "\n"
               "Copyright (C) 2026 The Continents developers.\n"
               "License MIT: <https://spdx.org/licenses/MIT.html>.\n"
               "This is free software: you are free to change and redistribute it.\n"
               "There is NO WARRANTY, to the extent permitted by law.\n"
               "\n"
               "Map from Natural Earth (public domain) via world-atlas; Hershey letters by "
               "Dr. A. V. Hershey.\n",
               to);
}

int finish_writing(std::FILE* to) {
    if (std::fflush(to) == 0 && !std::ferror(to)) {
        return 0;
    }
    // A failed write earlier in the text set the error flag and errno; the flush may have
    // found nothing left to write.
    const int error = errno;
    if (error != 0) {
        std::fprintf(stderr, "continents: write error: %s\n", std::strerror(error));
    } else {
        std::fputs("continents: write error\n", stderr);
    }
    return output_error_status;
}
