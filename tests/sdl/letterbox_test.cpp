// SPDX-License-Identifier: MIT
#include "display/sdl/letterbox.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using display::scaling;

struct letterbox_case {
    std::string window;
    int width_px, height_px;
    scaling rule;
    letterbox expected;
};

// The cases are those of tests/fixtures/letterbox_cases.txt, which the page's fill shares
// (tests/web/fit_picture_test.mjs): the case, the rule, the window's size and the window's box,
// split at '|'; the page's box, last, is not the window's.
std::vector<std::string> columns_of(const std::string& line) {
    std::vector<std::string> columns;
    std::istringstream row(line);
    std::string column;
    while (std::getline(row, column, '|')) {
        columns.push_back(column);
    }
    return columns;
}

bool read_case(const std::string& line, letterbox_case& read) {
    const std::vector<std::string> columns = columns_of(line);
    if (columns.size() != 5) {
        return false;
    }
    std::istringstream name(columns[0]);
    std::getline(name >> std::ws, read.window);
    read.window.erase(read.window.find_last_not_of(' ') + 1);
    std::string rule;
    std::istringstream(columns[1]) >> rule;
    if (rule != "fill" && rule != "whole_number") {
        return false;
    }
    read.rule = rule == "fill" ? scaling::fill : scaling::whole_number;
    std::istringstream size(columns[2]);
    std::istringstream box(columns[3]);
    letterbox& expected = read.expected;
    return static_cast<bool>(size >> read.width_px >> read.height_px) &&
           static_cast<bool>(box >> expected.x_px >> expected.y_px >> expected.width_px >>
                             expected.height_px);
}

std::vector<letterbox_case> read_letterbox_cases() {
    std::ifstream file(LETTERBOX_CASES_PATH);
    std::vector<letterbox_case> cases;
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        letterbox_case read;
        if (read_case(line, read)) {
            cases.push_back(read);
        } else {
            ADD_FAILURE() << "not a case of " << LETTERBOX_CASES_PATH << ": " << line;
        }
    }
    return cases;
}

TEST(letterbox, fills_keeping_the_shape_or_takes_the_largest_whole_scale_and_centres) {
    const std::vector<letterbox_case> letterbox_cases = read_letterbox_cases();
    ASSERT_FALSE(letterbox_cases.empty()) << "no cases in " << LETTERBOX_CASES_PATH;
    for (const letterbox_case& c : letterbox_cases) {
        const letterbox box = fit_letterbox(c.width_px, c.height_px, c.rule);
        EXPECT_EQ(box.x_px, c.expected.x_px) << c.window;
        EXPECT_EQ(box.y_px, c.expected.y_px) << c.window;
        EXPECT_EQ(box.width_px, c.expected.width_px) << c.window;
        EXPECT_EQ(box.height_px, c.expected.height_px) << c.window;
    }
}

} // namespace
