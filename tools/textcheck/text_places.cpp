// SPDX-License-Identifier: MIT
#include "text_places.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "continents/continent_table.h"
#include "continents/label_layout.h"
#include "font_glyphs.h"
#include "language/language_in_use.h"
#include "platform/graphics.h"
#include "shared/text_layout.h"

namespace {

constexpr int echo_cell_px = 8;

// The quiz's hint stands at x 175, up to the score box, which starts at x 480 (score_box.cpp).
constexpr text_place quit_hint_place = {"the quiz's hint", SMALL_FONT, 7, 480 - 175};
// The question stands at x 50: in English up to the answer box, which starts at x 250; in
// another language the answer follows it, and has the rest of the line.
constexpr text_place english_question_place = {"the question", SMALL_FONT, 7, 250 - 50};
constexpr text_place question_place = {"the question", SMALL_FONT, 7, screen_width_px - 50};
// English's wrong answer stands up to the right name that follows it at x 335 (feedback.cpp).
constexpr text_place english_wrong_place = {"the wrong answer's line", DEFAULT_FONT, 2, 335};
constexpr text_place english_right_name_place = {"the right name after a wrong answer",
                                                 DEFAULT_FONT, 2, screen_width_px - 335};

// A line at its place: in English at its own x up to the place's right edge, in another
// language at the size the layout draws it in, with the layout's room.
text_place line_text_place(const line_place& place, const std::string& text) {
    if (!laid_out_by_measure()) {
        return {place.name, place.font, place.size, place.right_px - place.english_x};
    }
    return {place.name, place.font, place_line(place, text.c_str()).size, line_room_px(place)};
}

// English's label rooms reach to the next label of its row, or to the screen's edge.
int english_label_room_px(int continent) {
    const screen_point at = label_positions[continent];
    int right = screen_width_px;
    for (const screen_point other : label_positions) {
        if (other.y == at.y && other.x > at.x && other.x < right) {
            right = other.x;
        }
    }
    return right - at.x;
}

// The labels are measured in their own style.
text_place label_text_place(int continent) {
    settextstyle(SMALL_FONT, HORIZ_DIR, 7);
    const int room_px =
        laid_out_by_measure() ? label_room_px(continent) : english_label_room_px(continent);
    return {"the label row", SMALL_FONT, 7, room_px};
}

text_place name_column_place() {
    settextstyle(SMALL_FONT, HORIZ_DIR, 6);
    const int room_px = laid_out_by_measure() ? name_column_room_px() : screen_width_px - 500;
    return {"the name column", SMALL_FONT, 6, room_px};
}

// The answer is typed from its text column to the screen's edge, a cell a character.
text_place echo_place() {
    return {"the typed answer", echo_font, 1,
            screen_width_px - (answer_column() - 1) * echo_cell_px};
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
        placed.push_back({field, std::string(rest.substr(0, end)), echo_place()});
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
}

void add_line(std::vector<placed_text>& placed, const char* field, const std::string& text,
              const line_place& place) {
    placed.push_back({field, text, line_text_place(place, text)});
}

// The right name follows the wrong answer's words: in English at its own place, in another
// language after the measured words, on a line that must hold both.
void add_right_name(std::vector<placed_text>& placed, const lesson_texts& texts, int continent) {
    const std::string field = indexed("answer_names", continent);
    const std::string name = texts.answer_names[continent];
    if (!laid_out_by_measure()) {
        placed.push_back({field, name, english_right_name_place});
        return;
    }
    add_line(placed, field.c_str(), std::string(texts.wrong) + " " + name, wrong_answer_place);
}

} // namespace

std::vector<placed_text> placed_texts(const lesson_language& language) {
    use_language(language);
    const lesson_texts& texts = *language.texts;
    const bool measured = laid_out_by_measure();
    std::vector<placed_text> placed;
    add_line(placed, "title", texts.title, title_place);
    add_line(placed, "appear_line", texts.appear_line, appear_line_place);
    add_line(placed, "continue_prompt", texts.continue_prompt, continue_prompt_place);
    add_line(placed, "show_next_prompt", texts.show_next_prompt, show_next_prompt_place);
    add_line(placed, "intro_line", texts.intro_line, intro_line_place);
    placed.push_back({"quit_hint", texts.quit_hint, quit_hint_place});
    placed.push_back(
        {"question", texts.question, measured ? question_place : english_question_place});
    add_line(placed, "correct", texts.correct, correct_place);
    if (measured) {
        add_line(placed, "wrong", texts.wrong, wrong_answer_place);
    } else {
        placed.push_back({"wrong", texts.wrong, english_wrong_place});
    }
    add_line(placed, "score", formatted(texts.score, most_questions), score_place);
    add_line(placed, "percent", formatted(texts.percent, 100), results_place);
    add_line(placed, "replay_question", texts.replay_question, replay_question_place);
    for (int c = 0; c < continent_count; ++c) {
        placed.push_back({indexed("label_names", c), texts.label_names[c], label_text_place(c)});
        const std::string name_field = indexed("answer_names", c);
        placed.push_back({name_field, texts.answer_names[c], name_column_place()});
        add_right_name(placed, texts, c);
        placed.push_back({name_field, texts.answer_names[c], echo_place()});
        add_typed_list(placed, indexed("other_answers", c), texts.other_answers[c]);
    }
    add_typed_list(placed, "quit_words", texts.quit_words);
    for (int n = 0; n <= most_questions; ++n) {
        add_line(placed, "got_correct", formatted(texts.got_correct[n], n), results_place);
        add_line(placed, "tried", formatted(texts.tried[n], n), results_place);
    }
    return placed;
}
