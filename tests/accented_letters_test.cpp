// SPDX-License-Identifier: MIT
// The accented letters and the signs beyond ASCII: where their marks stand, which characters
// each font holds, and that each of them is drawn and drawn as its own.

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "lesson_harness.h"
#include "platform/graphics.h"
#include "platform/internal/bitmap_fonts.h"
#include "platform/internal/font_coverage.h"
#include "platform/internal/screen.h"
#include "platform/internal/stroked_font.h"
#include "platform/internal/utf8_decoding.h"

namespace {

using accented_letters_test = lesson_test;

constexpr int text_x = 100, text_y = 100;

using ink = std::set<std::pair<int, int>>; // (y, x) of each lit pixel

// The pixels a text covers, drawn alone at (text_x, text_y) in colour 15; each text here stays
// within a few letters' room of that point.
ink ink_of(int font, int size, const std::string& text) {
    clearviewport();
    setcolor(15);
    settextstyle(font, HORIZ_DIR, size);
    outtextxy(text_x, text_y, text.c_str());
    ink lit;
    for (int y = text_y - 30; y < text_y + 50; ++y) {
        for (int x = text_x - 30; x < text_x + 150; ++x) {
            if (graphics_screen.pixels[static_cast<size_t>(y * screen_width_px + x)] == 15) {
                lit.insert({y, x});
            }
        }
    }
    EXPECT_EQ(static_cast<int>(lit.size()), count_pixels(15)) << text << " strays from its place";
    return lit;
}

std::string utf8(char32_t code_point) {
    auto byte = [](char32_t bits) { return static_cast<char>(bits); };
    if (code_point < 0x80) {
        return {byte(code_point)};
    }
    if (code_point < 0x800) {
        return {byte(0xC0 | code_point >> 6), byte(0x80 | (code_point & 0x3F))};
    }
    return {byte(0xE0 | code_point >> 12), byte(0x80 | (code_point >> 6 & 0x3F)),
            byte(0x80 | (code_point & 0x3F))};
}

enum class place { above, below, through };

struct mark_case {
    const char* accented;
    const char* bare;
    place where;
};

// The mark is added to the bare letter, which stays as it is, and stands above its top, below
// its foot or within its height.
void expect_mark_in_place(int font, int size, const mark_case& c) {
    const ink bare = ink_of(font, size, c.bare);
    const ink accented = ink_of(font, size, c.accented);
    ASSERT_FALSE(bare.empty()) << c.bare;
    EXPECT_TRUE(std::includes(accented.begin(), accented.end(), bare.begin(), bare.end()))
        << c.accented << " keeps " << c.bare;
    ink mark;
    std::set_difference(accented.begin(), accented.end(), bare.begin(), bare.end(),
                        std::inserter(mark, mark.end()));
    ASSERT_FALSE(mark.empty()) << c.accented << " has a mark";
    const int bare_top = bare.begin()->first, bare_foot = bare.rbegin()->first;
    for (const auto& [y, x] : mark) {
        if (c.where == place::above) {
            EXPECT_LT(y, bare_top) << c.accented;
        } else if (c.where == place::below) {
            EXPECT_GT(y, bare_foot) << c.accented;
        } else {
            EXPECT_TRUE(y >= bare_top && y <= bare_foot) << c.accented;
        }
    }
}

TEST_F(accented_letters_test, the_small_font_puts_each_mark_over_under_or_through_its_letter) {
    const mark_case cases[] = {
        {"É", "E", place::above},   {"é", "e", place::above},   {"Ñ", "N", place::above},
        {"ñ", "n", place::above},   {"Ö", "O", place::above},   {"ő", "o", place::above},
        {"ů", "u", place::above},   {"ğ", "g", place::above},   {"Ž", "Z", place::above},
        {"ì", "ı", place::above},   {"İ", "I", place::above},   {"ģ", "g", place::above},
        {"Ç", "C", place::below},   {"ş", "s", place::below},   {"ą", "a", place::below},
        {"Ę", "E", place::below},   {"ļ", "l", place::below},   {"Ł", "L", place::through},
        {"ł", "l", place::through}, {"đ", "d", place::through},
    };
    for (const int size : {6, 7}) {
        for (const mark_case& c : cases) {
            expect_mark_in_place(SMALL_FONT, size, c);
        }
    }
}

// The 8×8 font's small letters keep their shape under an accent on the two rows above them;
// the marks below take the descender row, under capitals too.
TEST_F(accented_letters_test, the_8x8_font_puts_marks_over_small_letters_and_under_all) {
    const mark_case cases[] = {
        {"é", "e", place::above}, {"ñ", "n", place::above}, {"ö", "o", place::above},
        {"ğ", "g", place::above}, {"ž", "z", place::above}, {"ï", "ı", place::above},
        {"ç", "c", place::below}, {"ą", "a", place::below}, {"Ç", "C", place::below},
        {"Ş", "S", place::below}, {"Ę", "E", place::below},
    };
    for (const mark_case& c : cases) {
        expect_mark_in_place(DEFAULT_FONT, 3, c);
    }
}

// A capital of the 8×8 font under an accent is shortened to make room: it still stands on the
// baseline and reaches the capitals' height, and it is not the bare capital.
TEST_F(accented_letters_test, the_8x8_font_shortens_a_capital_under_its_accent) {
    const std::pair<const char*, const char*> cases[] = {
        {"É", "E"}, {"Ö", "O"}, {"Ñ", "N"}, {"Å", "A"}, {"Ž", "Z"}, {"İ", "I"}, {"Ğ", "G"},
    };
    for (const auto& [accented, bare] : cases) {
        const ink with_accent = ink_of(DEFAULT_FONT, 3, accented);
        const ink without = ink_of(DEFAULT_FONT, 3, bare);
        EXPECT_EQ(with_accent.begin()->first, without.begin()->first) << accented;
        EXPECT_EQ(with_accent.rbegin()->first, without.rbegin()->first) << accented;
        EXPECT_NE(with_accent, without) << accented;
    }
}

// What font_has_glyph says, outtextxy does: a character it names draws within its own room,
// and a character it does not name draws nothing. The space and the no-break space are held
// and blank.
TEST_F(accented_letters_test, a_character_is_drawn_exactly_when_its_font_has_a_glyph) {
    std::vector<char32_t> code_points = {0xFFFD, 0x20AC};
    for (char32_t c = 1; c < 0x300; ++c) {
        code_points.push_back(c);
    }
    for (char32_t c = 0x2000; c < 0x2070; ++c) {
        code_points.push_back(c);
    }
    for (const int font : {DEFAULT_FONT, SMALL_FONT}) {
        const int size = font == DEFAULT_FONT ? 1 : 7;
        for (const char32_t c : code_points) {
            const std::string text = utf8(c);
            const ink lit = ink_of(font, size, text);
            const bool blank = c == U' ' || c == 0xA0;
            EXPECT_EQ(!lit.empty(), font_has_glyph(font, c) && !blank) << font << " " << text;
            const int width = textwidth(text.c_str());
            for (const auto& [y, x] : lit) {
                EXPECT_TRUE(x >= text_x && x <= text_x + width) << font << " " << text;
                EXPECT_TRUE(y >= text_y - 6 && y < text_y + 18) << font << " " << text;
            }
        }
    }
}

// Without its file SMALL_FONT falls back to DEFAULT_FONT, so a text checked against one font
// must draw whole in the other.
TEST_F(accented_letters_test, the_two_text_fonts_hold_the_same_characters) {
    for (char32_t c = 0; c < 0x3000; ++c) {
        EXPECT_EQ(font_has_glyph(DEFAULT_FONT, c), font_has_glyph(SMALL_FONT, c))
            << static_cast<unsigned>(c);
    }
    EXPECT_FALSE(font_has_glyph(1, U'A'));
}

TEST_F(accented_letters_test, font_has_glyph_says_what_the_read_stroked_font_holds) {
    const stroked_font& font = *small_font();
    for (char32_t c = 0; c < 0x3000; ++c) {
        EXPECT_EQ(font_has_glyph(SMALL_FONT, c), stroked_glyph_for(font, c) != nullptr)
            << static_cast<unsigned>(c);
    }
}

// Every letter and sign the lesson's languages write, in both text fonts, and their letters
// in the echo of a typed answer.
TEST_F(accented_letters_test, the_lessons_languages_have_their_letters) {
    struct language_case {
        const char* language;
        const char* letters;
        const char* signs;
    };
    const language_case cases[] = {
        {"French", "àâæçéèêëîïôœùûüÿÀÂÆÇÉÈÊËÎÏÔŒÙÛÜŸ", "«»’…\u00A0"},
        {"Spanish", "áéíñóúüÁÉÍÑÓÚÜ", "¡¿«»"},
        {"German", "äöüßÄÖÜ", "„“–"},
        {"Portuguese", "ãõâêôáéíóúàçÃÕÂÊÔÁÉÍÓÚÀÇ", "«»–"},
        {"Italian", "àèéìíîòóùúÀÈÉÌÍÎÒÓÙÚ", "«»’"},
        {"Dutch", "áéíóúàèëïöüÁÉÍÓÚÈËÏÖÜ", "‘’“”"},
        {"Swedish", "åäöéÅÄÖÉ", "”’–"},
        {"Polish", "ąćęłńóśźżĄĆĘŁŃÓŚŹŻ", "„”«»–"},
        {"Turkish", "çğıöşüâîûÇĞİÖŞÜÂÎÛ", "“”’"},
        {"Indonesian", "", "“”’"},
    };
    auto code_points = [](const char* text) {
        std::vector<char32_t> decoded;
        for (const char* c = text; *c; c += decode_utf8(c).length_bytes) {
            decoded.push_back(decode_utf8(c).code_point);
        }
        return decoded;
    };
    for (const language_case& c : cases) {
        for (const char32_t letter : code_points(c.letters)) {
            EXPECT_TRUE(font_has_glyph(DEFAULT_FONT, letter)) << c.language << " " << utf8(letter);
            EXPECT_TRUE(font_has_glyph(SMALL_FONT, letter)) << c.language << " " << utf8(letter);
            EXPECT_TRUE(echo_font_has_glyph(letter)) << c.language << " " << utf8(letter);
        }
        for (const char32_t sign : code_points(c.signs)) {
            EXPECT_TRUE(font_has_glyph(DEFAULT_FONT, sign)) << c.language << " " << utf8(sign);
            EXPECT_TRUE(font_has_glyph(SMALL_FONT, sign)) << c.language << " " << utf8(sign);
        }
    }
}

// No two characters look alike, but for those that are one shape in the font: the spaces, Ð
// and Đ, signs that ASCII's glyph already draws, and the Hershey font's I and l, which it draws
// alike, with their acutes.
TEST_F(accented_letters_test, each_glyph_is_its_own) {
    struct font_case {
        const char* name;
        int font;
        std::set<std::set<char32_t>> twins;
    };
    const font_case cases[] = {
        {"8×8", DEFAULT_FONT, {{U' ', 0xA0}, {U'"', 0x201D}, {U'\'', 0x2019}, {0xD0, 0x110}}},
        {"stroked",
         SMALL_FONT,
         {{U' ', 0xA0},
          {U'-', 0x2013},
          {U'\'', 0x2019},
          {0xD0, 0x110},
          {U'I', U'l'},
          {0xCD, 0x13A}}},
    };
    for (const font_case& c : cases) {
        std::map<std::vector<std::pair<int, int>>, std::set<char32_t>> shapes;
        for (char32_t code_point = 0x20; code_point < 0x3000; ++code_point) {
            if (font_has_glyph(c.font, code_point)) {
                const ink lit = ink_of(c.font, c.font == DEFAULT_FONT ? 1 : 10, utf8(code_point));
                shapes[std::vector(lit.begin(), lit.end())].insert(code_point);
            }
        }
        for (const auto& [shape, code_points] : shapes) {
            if (code_points.size() > 1) {
                EXPECT_TRUE(c.twins.contains(code_points))
                    << c.name << " " << utf8(*code_points.begin());
            }
        }
    }
    std::map<std::vector<uint8_t>, std::set<char32_t>> echo_shapes;
    for (char32_t code_point = 0x20; code_point < 0x3000; ++code_point) {
        if (const uint8_t* rows = echo_glyph(code_point)) {
            echo_shapes[std::vector(rows, rows + 16)].insert(code_point);
        }
    }
    for (const auto& [shape, code_points] : echo_shapes) {
        if (code_points.size() > 1) {
            EXPECT_TRUE((code_points == std::set<char32_t>{U' ', 0xA0}) ||
                        (code_points == std::set<char32_t>{0xD0, 0x110}))
                << "echo " << utf8(*code_points.begin());
        }
    }
}

} // namespace
