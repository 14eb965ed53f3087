// SPDX-License-Identifier: MIT
#include "display/sdl/utf8.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<char32_t> decode_utf8(std::string_view text) {
    std::vector<char32_t> code_points;
    while (const auto code_point = take_code_point(text)) {
        code_points.push_back(*code_point);
    }
    return code_points;
}

struct utf8_case {
    const char* text;
    std::vector<char32_t> expected;
    const char* what;
};

const utf8_case utf8_cases[] = {
    {"a", {U'a'}, "ASCII"},
    {"a\xC3\xA9", {U'a', 0xE9}, "two-byte e acute"},
    {"\xD0\x96", {0x416}, "Cyrillic"},
    {"\xE2\x82\xAC", {0x20AC}, "three-byte euro"},
    {"\xF0\x9F\x98\x80", {0x1F600}, "four-byte emoji"},
    {"\x80"
     "a",
     {U'a'},
     "stray continuation"},
    {"\xC0\xAF", {}, "overlong slash"},
    {"\xED\xA0\x80", {}, "surrogate"},
    {"\xF4\x90\x80\x80", {}, "past U+10FFFF"},
    {"\xE2\x82"
     "b",
     {U'b'},
     "sequence broken by a character"},
    {"a\xE2\x82", {U'a'}, "sequence cut off at the end"},
};

TEST(utf8, decodes_code_points_and_skips_malformed_bytes) {
    for (const utf8_case& c : utf8_cases) {
        EXPECT_EQ(decode_utf8(c.text), c.expected) << c.what;
    }
}

} // namespace
