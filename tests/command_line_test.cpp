// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command_line.h"
#include "support/output_capture.h"

namespace {

using request = command_line::request;
using display::window_mode;

command_line parse(std::vector<std::string> words) {
    words.insert(words.begin(), "continents");
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    return parse_command_line(static_cast<int>(words.size()), argv.data());
}

} // namespace

TEST(command_line_test, each_command_line_asks_for_its_start) {
    struct row {
        std::vector<std::string> words;
        request asked;
        window_mode mode;
    };
    const std::vector<row> rows = {
        {{}, request::lesson, window_mode::full_screen},
        {{"--window"}, request::lesson, window_mode::windowed},
        {{"--fullscreen"}, request::lesson, window_mode::full_screen},
        {{"--window", "--fullscreen"}, request::lesson, window_mode::full_screen},
        {{"--fullscreen", "--window"}, request::lesson, window_mode::windowed},
        {{"--win"}, request::lesson, window_mode::windowed}, // getopt's unambiguous abbreviation
        {{"--help"}, request::help, window_mode::full_screen},
        {{"--window", "--help"}, request::help, window_mode::windowed},
        {{"--version"}, request::version, window_mode::full_screen},
        {{"--version", "--help"}, request::help, window_mode::full_screen},
        {{"--bogus"}, request::usage_error, window_mode::full_screen},
        {{"--help", "--bogus"}, request::usage_error, window_mode::full_screen},
        {{"--version", "-x"}, request::usage_error, window_mode::full_screen},
        {{"--help=yes"}, request::usage_error, window_mode::full_screen},
        {{"-"}, request::usage_error, window_mode::full_screen},
        {{"map.bgi"}, request::usage_error, window_mode::full_screen},
        {{"map.bgi", "--help"}, request::usage_error, window_mode::full_screen},
        {{"--window", "--", "--help"}, request::usage_error, window_mode::windowed},
    };
    for (const row& r : rows) {
        std::string line;
        for (const std::string& word : r.words)
            line += " " + word;
        const command_line parsed = parse(r.words);
        EXPECT_EQ(parsed.asked, r.asked) << "continents" << line;
        EXPECT_EQ(parsed.mode, r.mode) << "continents" << line;
    }
}

TEST(command_line_test, integer_scale_keeps_the_whole_number_scale_and_mixes_with_the_mode) {
    struct row {
        std::vector<std::string> words;
        display::scaling scaling;
        window_mode mode;
    };
    const std::vector<row> rows = {
        {{}, display::scaling::fill, window_mode::full_screen},
        {{"--integer-scale"}, display::scaling::whole_number, window_mode::full_screen},
        {{"--window", "--integer-scale"}, display::scaling::whole_number, window_mode::windowed},
        {{"--int", "--window"}, display::scaling::whole_number, window_mode::windowed},
    };
    for (const row& r : rows) {
        const command_line parsed = parse(r.words);
        EXPECT_EQ(parsed.asked, request::lesson) << r.words.size() << " words";
        EXPECT_EQ(parsed.scaling, r.scaling) << r.words.size() << " words";
        EXPECT_EQ(parsed.mode, r.mode) << r.words.size() << " words";
    }
}

TEST(command_line_test, language_chooses_a_held_language_by_its_exact_code) {
    struct row {
        std::vector<std::string> words;
        request asked;
        const char* code; // nullptr: none chosen, the locale's
    };
    const std::vector<row> rows = {
        {{}, request::lesson, nullptr},
        {{"--language=en"}, request::lesson, "en"},
        {{"--language", "en"}, request::lesson, "en"},
        {{"--lang=en"}, request::lesson, "en"},
        {{"--language=qps"}, request::lesson, "qps"}, // held, though no list shows it
        {{"--language=en", "--language=qps"}, request::lesson, "qps"},
        {{"--language=qps", "--help"}, request::help, "qps"},
        {{"--language"}, request::usage_error, nullptr},
        {{"--language="}, request::usage_error, nullptr},
        {{"--language=EN"}, request::usage_error, nullptr},
        {{"--language=en_GB.UTF-8"}, request::usage_error, nullptr},
        {{"--language=../../x"}, request::usage_error, nullptr},
        {{"--language=xx", "--help"}, request::usage_error, nullptr},
    };
    for (const row& r : rows) {
        std::string line;
        for (const std::string& word : r.words)
            line += " " + word;
        output_capture captured_stderr(stderr);
        const command_line parsed = parse(r.words);
        captured_stderr.take();
        EXPECT_EQ(parsed.asked, r.asked) << "continents" << line;
        const std::string chosen = parsed.language ? parsed.language->code : "";
        EXPECT_EQ(chosen, r.code ? r.code : "") << "continents" << line;
    }
}

TEST(command_line_test, an_unknown_language_is_named_with_the_listed_codes) {
    output_capture captured_stderr(stderr);
    const command_line parsed = parse({"--language=xx"});
    const std::string said = captured_stderr.take();
    EXPECT_EQ(parsed.asked, request::usage_error);
    EXPECT_TRUE(said.starts_with("continents: --language: no language 'xx'; the lesson's "
                                 "languages are en"))
        << said;
    EXPECT_EQ(said.find("qps"), std::string::npos) << said;
}

TEST(command_line_test, speak_asks_for_the_words_said_and_mixes_with_the_other_options) {
    struct row {
        std::vector<std::string> words;
        bool speak;
        window_mode mode;
    };
    const std::vector<row> rows = {
        {{}, false, window_mode::full_screen},
        {{"--speak"}, true, window_mode::full_screen},
        {{"--window", "--speak"}, true, window_mode::windowed},
        {{"--spe", "--integer-scale"}, true, window_mode::full_screen},
    };
    for (const row& r : rows) {
        const command_line parsed = parse(r.words);
        EXPECT_EQ(parsed.asked, request::lesson) << r.words.size() << " words";
        EXPECT_EQ(parsed.speak, r.speak) << r.words.size() << " words";
        EXPECT_EQ(parsed.mode, r.mode) << r.words.size() << " words";
    }
}

namespace {

// What a printer writes, read back from a temporary file.
std::string printed_by(void (*print)(std::FILE*)) {
    std::FILE* file = std::tmpfile();
    EXPECT_NE(file, nullptr);
    if (file == nullptr)
        return {};
    print(file);
    std::rewind(file);
    std::string text;
    for (int c; (c = std::fgetc(file)) != EOF;)
        text += static_cast<char>(c);
    std::fclose(file);
    return text;
}

} // namespace

// --help ends with where to report bugs; --version follows its first line with the copyright,
// the licence and the warranty, as GNU's programs do.
TEST(command_line_test, help_and_version_give_the_lines_of_gnu_programs) {
    const std::string help = printed_by(print_usage);
    EXPECT_TRUE(help.ends_with("\nReport bugs to: developers@continents.example.org\n"
                               "Continents home page: <https://continents.example.org/>\n"))
        << help;
    const std::string version = printed_by(print_version);
    EXPECT_TRUE(version.starts_with("Continents ")) << version;
    EXPECT_TRUE(version.substr(version.find('\n') + 1)
                    .starts_with("Copyright (C) 2026 The Continents developers.\n"
                                 "License MIT: <https://spdx.org/licenses/MIT.html>.\n"
                                 "This is free software: you are free to change and "
                                 "redistribute it.\n"
                                 "There is NO WARRANTY, to the extent permitted by law.\n"))
        << version;
}

TEST(command_line_test, a_text_that_cannot_be_written_is_reported_with_its_reason) {
    struct row {
        const char* path;
        int status;
        std::string on_stderr;
    };
    const std::vector<row> rows = {
        {"/dev/null", 0, ""},
        {"/dev/full", output_error_status, "continents: write error: No space left on device\n"},
    };
    for (const row& r : rows) {
        std::FILE* to = std::fopen(r.path, "w");
        ASSERT_NE(to, nullptr) << r.path;
        print_version(to);
        output_capture captured_stderr(stderr);
        const int status = finish_writing(to);
        const std::string said = captured_stderr.take();
        std::fclose(to);
        EXPECT_EQ(status, r.status) << r.path;
        EXPECT_EQ(said, r.on_stderr) << r.path;
    }
}
