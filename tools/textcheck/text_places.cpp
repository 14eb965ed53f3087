// SPDX-License-Identifier: MIT
#include "text_places.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "continents/continent_table.h"
#include "font_glyphs.h"
#include "platform/graphics.h"

namespace {

// The answer is typed from text column 36 (quiz.cpp) to the screen's edge, 8 px a character.
constexpr int echo_first_column = 36;
constexpr int echo_room_px = screen_width_px - (echo_first_column - 1) * 8;

// The title's red copy, its shadow, stands 3 px right of the yellow one at x 100 (title.cpp).
constexpr text_place title_place = {"the title", DEFAULT_FONT, 6, screen_width_px - 103};
constexpr text_place appear_place = {"the title screen's line", SMALL_FONT, 7,
                                     screen_width_px - 50};
constexpr text_place continue_place = {"the continue prompt", SMALL_FONT, 7, screen_width_px - 75};
constexpr text_place show_next_place = {"the tour's prompt", SMALL_FONT, 7, screen_width_px - 70};
constexpr text_place intro_place = {"the intro line", SMALL_FONT, 7, screen_width_px};
constexpr text_place name_column_place = {"the name column", SMALL_FONT, 6, screen_width_px - 500};
// Up to the score box, which starts at x 480 (score_box.cpp).
constexpr text_place quit_hint_place = {"the quiz's hint", SMALL_FONT, 7, 480 - 175};
// Up to the answer box, which starts at x 250.
constexpr text_place question_place = {"the question", SMALL_FONT, 7, 250 - 50};
constexpr text_place correct_place = {"the word after a right answer", DEFAULT_FONT, 4,
                                      screen_width_px - 200};
// Up to the right name that follows it at x 335 (feedback.cpp).
constexpr text_place wrong_place = {"the wrong answer's line", DEFAULT_FONT, 2, 335};
constexpr text_place right_name_place = {"the right name after a wrong answer", DEFAULT_FONT, 2,
                                         screen_width_px - 335};
constexpr text_place score_place = {"the score box", SMALL_FONT, 7, screen_width_px - 490};
constexpr text_place results_place = {"the results screen", DEFAULT_FONT, 2, screen_width_px - 100};
constexpr text_place replay_place = {"the replay question", SMALL_FONT, 7, screen_width_px - 50};
constexpr text_place echo_place = {"the typed answer", echo_font, 1, echo_room_px};

// Each label's room reaches to the next label of its row, or to the screen's edge.
text_place label_place(int continent) {
    const screen_point at = label_positions[continent];
    int right = screen_width_px;
    for (const screen_point other : label_positions) {
        if (other.y == at.y && other.x > at.x && other.x < right) {
            right = other.x;
        }
    }
    return {"the label row", SMALL_FONT, 7, right - at.x};
}

std::string formatted(const char* format, int number) {
    char text[140];
    std::snprintf(text, sizeof text, format, number);
    return text;
}

std::string indexed(const char* member, int index) {
    return std::string(member) + "[" + std::to_string(index) + "]";
}

// Each answer of a '|' list, as the learner would type it.
void add_typed_list(std::vector<placed_text>& placed, const std::string& field, const char* list) {
    std::string_view rest = list;
    while (!rest.empty()) {
        const size_t end = std::min(rest.find('|'), rest.size());
        placed.push_back({field, std::string(rest.substr(0, end)), &echo_place});
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
}

// label_positions is no constant expression, so the label places are made at start-up.
const std::vector<text_place> label_places = [] {
    std::vector<text_place> places;
    for (int c = 0; c < continent_count; ++c) {
        places.push_back(label_place(c));
    }
    return places;
}();

} // namespace

std::vector<placed_text> placed_texts(const lesson_texts& texts) {
    std::vector<placed_text> placed = {
        {"title", texts.title, &title_place},
        {"appear_line", texts.appear_line, &appear_place},
        {"continue_prompt", texts.continue_prompt, &continue_place},
        {"show_next_prompt", texts.show_next_prompt, &show_next_place},
        {"intro_line", texts.intro_line, &intro_place},
        {"quit_hint", texts.quit_hint, &quit_hint_place},
        {"question", texts.question, &question_place},
        {"correct", texts.correct, &correct_place},
        {"wrong", texts.wrong, &wrong_place},
        {"score", formatted(texts.score, most_questions), &score_place},
        {"percent", formatted(texts.percent, 100), &results_place},
        {"replay_question", texts.replay_question, &replay_place},
    };
    for (int c = 0; c < continent_count; ++c) {
        placed.push_back({indexed("label_names", c), texts.label_names[c], &label_places[c]});
        const std::string name_field = indexed("answer_names", c);
        placed.push_back({name_field, texts.answer_names[c], &name_column_place});
        placed.push_back({name_field, texts.answer_names[c], &right_name_place});
        placed.push_back({name_field, texts.answer_names[c], &echo_place});
        add_typed_list(placed, indexed("other_answers", c), texts.other_answers[c]);
    }
    add_typed_list(placed, "quit_words", texts.quit_words);
    for (int n = 0; n <= most_questions; ++n) {
        placed.push_back({"got_correct", formatted(texts.got_correct[n], n), &results_place});
        placed.push_back({"tried", formatted(texts.tried[n], n), &results_place});
    }
    return placed;
}
