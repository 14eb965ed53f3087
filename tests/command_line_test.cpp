// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command_line.h"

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
