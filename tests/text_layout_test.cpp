// SPDX-License-Identifier: MIT
// Every screen of a whole lesson in each language the program holds, the pseudo-language's
// longer, accented texts among them, looked at through the texts drawn: each text stands on the
// screen, draws nothing outside the width it measures, and touches neither the map's land nor
// any other text on the screen with it, the typed answer included.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "language/language_in_use.h"
#include "language/languages.h"
#include "lesson_harness.h"
#include "lesson_pictures.h"
#include "platform/graphics.h"

namespace {

using test_hook::drawn_text;

// The console's echo of the typed answer stands in text row 24 (quiz.cpp), 16 px high.
constexpr int echo_top_px = 23 * 16;
constexpr int echo_bottom_px = echo_top_px + 15;

struct text_box {
    int left, top, right, bottom;
};

// The map's land, lit or not.
constexpr int land_colour = 1;
constexpr int lit_land_colour = 11;

bool overlap(const text_box& a, const text_box& b) {
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

// From the text's x for the width it measures, over the rows its pixels take, and as far right
// as its pixels go.
text_box box_of(const drawn_text& text) {
    text_box box = {text.x, screen_height_px, text.x + text.width_px - 1, -1};
    for (const test_hook::text_pixel pixel : text.pixels) {
        box.top = std::min(box.top, pixel.y);
        box.bottom = std::max(box.bottom, pixel.y);
        box.right = std::max(box.right, pixel.x);
    }
    return box;
}

// A stroke of the small font, its glyphs placed each at a rounded x, may end on the column where
// the pen ends, one past the width measured.
bool within_width(const drawn_text& text, test_hook::text_pixel pixel) {
    return pixel.x >= text.x && pixel.x <= text.x + text.width_px;
}

bool on_screen(int x, int y) {
    return x >= 0 && y >= 0 && x < screen_width_px && y < screen_height_px;
}

// Some of its pixels still show its colour.
bool still_shown(const drawn_text& text) {
    return std::any_of(text.pixels.begin(), text.pixels.end(), [&](test_hook::text_pixel pixel) {
        return on_screen(pixel.x, pixel.y) && test_hook::getpixel(pixel.x, pixel.y) == text.colour;
    });
}

std::string named(const drawn_text& text) {
    return "\"" + text.text + "\" at (" + std::to_string(text.x) + ", " + std::to_string(text.y) +
           ")";
}

// The texts drawn in a colour, and what is wrong with those that stand at each wait.
class screen_texts {
  public:
    screen_texts() {
        test_hook::watch_drawn_texts([this](const drawn_text& text) { note(text); });
    }
    ~screen_texts() { test_hook::watch_drawn_texts({}); }
    screen_texts(const screen_texts&) = delete;
    screen_texts& operator=(const screen_texts&) = delete;

    void look() {
        std::erase_if(shown_, [](const drawn_text& text) { return !still_shown(text); });
        const std::set<std::pair<int, int>> text_pixels = pixels_of_texts();
        for (const drawn_text& text : shown_) {
            look_at(text);
            look_at_land_around(text, text_pixels);
        }
        for (size_t i = 0; i < shown_.size(); ++i) {
            for (size_t j = i + 1; j < shown_.size(); ++j) {
                look_at_pair(shown_[i], shown_[j]);
            }
        }
        look_at_echo(text_pixels);
    }

    const std::set<std::string>& faults() const { return faults_; }

  private:
    // A text drawn at the corner of another takes its place, as the score does in its box and a
    // label lit in the tour; one drawn in colour 0 erases.
    void note(const drawn_text& text) {
        std::erase_if(shown_, [&](const drawn_text& earlier) {
            return earlier.x == text.x && earlier.y == text.y;
        });
        if (text.colour != 0 && !text.pixels.empty()) {
            shown_.push_back(text);
        }
    }

    void look_at(const drawn_text& text) {
        const text_box box = box_of(text);
        if (!on_screen(box.left, box.top) || !on_screen(box.right, box.bottom)) {
            faults_.insert(named(text) + " runs off the screen");
        }
        for (const test_hook::text_pixel pixel : text.pixels) {
            if (!within_width(text, pixel)) {
                faults_.insert(named(text) + " draws outside the width it measures");
                return;
            }
        }
    }

    // The title's shadow is the same words, drawn a few pixels off on purpose.
    void look_at_pair(const drawn_text& a, const drawn_text& b) {
        if (a.text != b.text && overlap(box_of(a), box_of(b))) {
            const auto [first, second] = std::minmax(named(a), named(b));
            faults_.insert(first + " touches " + second);
        }
    }

    std::set<std::pair<int, int>> pixels_of_texts() const {
        std::set<std::pair<int, int>> pixels;
        for (const drawn_text& text : shown_) {
            for (const test_hook::text_pixel pixel : text.pixels) {
                pixels.insert({pixel.x, pixel.y});
            }
        }
        return pixels;
    }

    // Land is what shows the land's colours where no text drew.
    void look_at_land_around(const drawn_text& text,
                             const std::set<std::pair<int, int>>& text_pixels) {
        for (const test_hook::text_pixel pixel : text.pixels) {
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int x = pixel.x + dx, y = pixel.y + dy;
                    const int colour = test_hook::getpixel(x, y);
                    if ((colour == land_colour || colour == lit_land_colour) &&
                        !text_pixels.contains({x, y})) {
                        faults_.insert(named(text) + " touches the map's land");
                        return;
                    }
                }
            }
        }
    }

    // The echo is the console's: the pixels of its row that no text drew.
    void look_at_echo(const std::set<std::pair<int, int>>& text_pixels) {
        text_box echo = {screen_width_px, echo_top_px, -1, echo_bottom_px};
        for (int y = echo_top_px; y <= echo_bottom_px; ++y) {
            for (int x = 0; x < screen_width_px; ++x) {
                if (test_hook::getpixel(x, y) != 0 && !text_pixels.contains({x, y})) {
                    echo.left = std::min(echo.left, x);
                    echo.right = std::max(echo.right, x);
                }
            }
        }
        for (const drawn_text& text : shown_) {
            if (echo.left <= echo.right && overlap(box_of(text), echo)) {
                faults_.insert(named(text) + " touches the typed answer");
            }
        }
    }

    std::vector<drawn_text> shown_;
    std::set<std::string> faults_;
};

} // namespace

class text_layout_test : public lesson_test {};

// The learner of the repository's pictures: the title, the map with its intro line and labels,
// the tour, the name column, the questions with typed answers, right and wrong, the score, the
// results and the replay question, each looked at while the lesson waits on it.
TEST_F(text_layout_test, every_text_of_every_screen_stands_in_its_room_in_every_language) {
    for (const lesson_language& language : held_languages()) {
        SCOPED_TRACE(language.code);
        const lesson_script script = script_the_lesson(language);
        reset_program(script.calendar_s);
        use_language(language);
        screen_texts texts;
        headless::on_key_wait([&] { texts.look(); });
        headless::on_pause([&](uint32_t) { texts.look(); });
        headless::type(script.keys);
        EXPECT_EQ(run_whole_lesson(), 0);
        for (const std::string& fault : texts.faults()) {
            ADD_FAILURE() << fault;
        }
    }
}
