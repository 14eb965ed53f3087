// SPDX-License-Identifier: MIT
// The text calls' UTF-8: how texts are decoded, measured and drawn, malformed ones included.

#include <algorithm>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "lesson_harness.h"
#include "platform/graphics.h"
#include "platform/internal/screen.h"
#include "platform/internal/utf8_decoding.h"

namespace {

using text_encoding_test = lesson_test;

constexpr char32_t bad = replacement_character;

std::vector<char32_t> decoded(const char* text) {
    std::vector<char32_t> code_points;
    while (*text) {
        const decoded_code_point next = decode_utf8(text);
        code_points.push_back(next.code_point);
        text += next.length_bytes;
    }
    return code_points;
}

struct decoding_case {
    const char* what;
    const char* text;
    std::vector<char32_t> expected;
};

const decoding_case valid_cases[] = {
    {"ASCII", "Asia", {U'A', U's', U'i', U'a'}},
    {"two bytes", "é", {0xE9}},
    {"two bytes of Latin Extended-A", "Ł", {0x141}},
    {"three bytes", "…", {0x2026}},
    {"four bytes", "\xF0\x9F\x98\x80", {0x1F600}},
    {"the largest", "\xF4\x8F\xBF\xBF", {0x10FFFF}},
};

// Each byte outside a whole, valid sequence stands alone for U+FFFD, and the decoding goes on
// with the byte after it.
const decoding_case malformed_cases[] = {
    {"a stray continuation byte", "\x80Z", {bad, U'Z'}},
    {"a lead byte cut short by a letter", "\xC3Z", {bad, U'Z'}},
    {"a three-byte sequence cut short", "\xE2\x80Z", {bad, bad, U'Z'}},
    {"a lead byte at the end", "A\xC3", {U'A', bad}},
    {"an overlong slash", "\xC0\xAF", {bad, bad}},
    {"an overlong three-byte form", "\xE0\x80\xAF", {bad, bad, bad}},
    {"a surrogate", "\xED\xA0\x80", {bad, bad, bad}},
    {"past U+10FFFF", "\xF4\x90\x80\x80", {bad, bad, bad, bad}},
    {"bytes that start nothing", "\xF8\xFF", {bad, bad}},
};

TEST(utf8_decoding, each_bad_byte_counts_alone_as_the_replacement_character) {
    using cases = std::span<const decoding_case>;
    for (const cases table : {cases(valid_cases), cases(malformed_cases)}) {
        for (const decoding_case& c : table) {
            EXPECT_EQ(decoded(c.text), c.expected) << c.what;
        }
    }
}

// A text's own bytes in a heap block of exactly their size with the NUL, so that a read past
// the NUL is a read past the block, which the sanitizer build reports.
std::unique_ptr<char[]> exact_copy(const char* text) {
    const size_t size = std::strlen(text) + 1;
    auto copy = std::make_unique<char[]>(size);
    std::memcpy(copy.get(), text, size);
    return copy;
}

std::vector<uint8_t> screen_pixels() {
    return std::vector<uint8_t>(graphics_screen.pixels.begin(), graphics_screen.pixels.end());
}

// The pixels of a text drawn alone in colour 15 at (50, 100).
std::vector<uint8_t> drawn_alone(int font, int size, const char* text) {
    clearviewport();
    setcolor(15);
    settextstyle(font, HORIZ_DIR, size);
    outtextxy(50, 100, text);
    return screen_pixels();
}

// A malformed text is drawn and measured as the characters it decodes to: in the 8×8 font each
// bad byte leaves its cell blank, in the stroked font it takes no room, and the letters keep
// their places among them. The text ends its heap block, so that no byte past it is read.
TEST_F(text_encoding_test, malformed_texts_draw_what_they_decode_to) {
    for (const decoding_case& c : malformed_cases) {
        const auto text = exact_copy((std::string(c.text) + "W").c_str());
        const std::vector<char32_t> characters = decoded(text.get());
        std::string letters;
        clearviewport();
        settextstyle(DEFAULT_FONT, HORIZ_DIR, 2);
        for (size_t i = 0; i < characters.size(); ++i) {
            if (characters[i] != bad) {
                const char letter[] = {static_cast<char>(characters[i]), '\0'};
                letters += letter;
                outtextxy(50 + 16 * static_cast<int>(i), 100, letter);
            }
        }
        const std::vector<uint8_t> letters_in_their_cells = screen_pixels();
        EXPECT_EQ(drawn_alone(DEFAULT_FONT, 2, text.get()), letters_in_their_cells) << c.what;
        EXPECT_EQ(textwidth(text.get()), 16 * static_cast<int>(characters.size())) << c.what;
        EXPECT_EQ(drawn_alone(SMALL_FONT, 7, text.get()),
                  drawn_alone(SMALL_FONT, 7, letters.c_str()))
            << c.what;
        EXPECT_EQ(textwidth(text.get()), textwidth(letters.c_str())) << c.what;
    }
}

// An accented letter is one character wide: its UTF-8 bytes are not counted one by one, and
// its mark takes no room of its own.
TEST_F(text_encoding_test, a_letter_of_several_bytes_is_measured_as_one) {
    struct width_case {
        const char* accented;
        const char* plain;
    };
    const width_case cases[] = {
        {"Amérique", "Amerique"}, {"Ça", "Ca"},       {"Łódź", "Lodz"}, {"Ñuño", "Nuno"},
        {"İstanbul", "Istanbul"}, {"Åland", "Aland"},
    };
    for (const width_case& c : cases) {
        settextstyle(DEFAULT_FONT, HORIZ_DIR, 3);
        EXPECT_EQ(textwidth(c.accented), 24 * static_cast<int>(std::strlen(c.plain))) << c.plain;
        settextstyle(SMALL_FONT, HORIZ_DIR, 7);
        EXPECT_EQ(textwidth(c.accented), textwidth(c.plain)) << c.plain;
    }
}

} // namespace
