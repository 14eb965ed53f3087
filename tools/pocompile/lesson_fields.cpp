// SPDX-License-Identifier: MIT
#include "lesson_fields.h"

#include <iterator>

namespace {

// The seven continents of lesson_texts's arrays, in the order of its index.
constexpr const char* continent_names[] = {
    "North America", "South America", "Africa", "Europe", "Asia", "Australia", "Antarctica",
};
constexpr const char* continent_labels[] = {
    "NORTH AMERICA", "SOUTH AMERICA", "AFRICA", "EUROPE", "ASIA", "AUSTRALIA", "ANTARCTICA",
};

std::vector<lesson_field> all_fields() {
    std::vector<lesson_field> fields = {
        {"title", -1, "title", "CONTINENTS", text_use::shown, false},
        {"appear_line", -1, "title", "Continents and their names will appear in YELLOW.",
         text_use::shown, false},
        {"continue_prompt", -1, "prompt", "Press any key to continue or ESC to exit.",
         text_use::shown, false},
        {"show_next_prompt", -1, "prompt", "PRESS A KEY TO SHOW AND NAME A CONTINENT.",
         text_use::shown, false},
        {"intro_line", -1, "map", "The EARTH has 7 main land masses called continents.",
         text_use::shown, false},
    };
    for (int i = 0; i < std::ssize(continent_labels); ++i) {
        fields.push_back({"label_names", i, "label", continent_labels[i], text_use::shown, false});
    }
    for (int i = 0; i < std::ssize(continent_names); ++i) {
        fields.push_back({"answer_names", i, "name", continent_names[i], text_use::answer, false});
    }
    for (int i = 0; i < std::ssize(continent_names); ++i) {
        fields.push_back({"other_answers", i, "other names", continent_names[i],
                          text_use::other_answers, false});
    }
    const std::vector<lesson_field> rest = {
        {"quit_hint", -1, "quiz", "Type quit to exit.", text_use::shown, false},
        {"question", -1, "quiz", "Name this continent:", text_use::shown, false},
        {"correct", -1, "quiz", "CORRECT", text_use::shown, false},
        {"wrong", -1, "quiz", "WRONG: the answer is", text_use::shown, false},
        {"score", -1, "quiz", "SCORE = %d", text_use::shown, false},
        {"got_correct", -1, "results", "YOU GOT %d QUESTION CORRECT.", text_use::shown, true},
        {"tried", -1, "results", "YOU TRIED %d QUESTION.", text_use::shown, true},
        {"percent", -1, "results", "YOUR PERCENT SCORE IS %d", text_use::shown, false},
        {"replay_question", -1, "replay", "Do you want to try the QUIZ again? (Y or N)",
         text_use::shown, false},
        {"yes_letters", -1, "yes letters", "Yy", text_use::letters, false},
        {"no_letters", -1, "no letters", "Nn", text_use::letters, false},
        {"quit_words", -1, "quit words", "quit", text_use::typed, false},
        {"map_not_opened", -1, "error", "cannot be found or opened", text_use::ending, false},
        {"map_header_cut_short", -1, "error", "the file is shorter than its header",
         text_use::ending, false},
        {"map_too_wide", -1, "error", "the picture is wider than the screen", text_use::ending,
         false},
        {"map_too_tall", -1, "error", "the picture is taller than the screen", text_use::ending,
         false},
        {"map_offset_negative", -1, "error", "the picture data offset is negative",
         text_use::ending, false},
        {"map_data_in_header", -1, "error", "the picture data starts inside the header",
         text_use::ending, false},
        {"map_picture_cut_short", -1, "error", "the file is shorter than the picture it announces",
         text_use::ending, false},
        {"map_unreadable", -1, "error", "the picture could not be read", text_use::ending, false},
        {"map_block_misshapen", -1, "error", "a picture block is not the size of its strip",
         text_use::ending, false},
        {"map_data_unreachable", -1, "error", "the picture data could not be reached",
         text_use::ending, false},
        {"out_of_memory", -1, "error", "out of memory", text_use::ending, false},
    };
    fields.insert(fields.end(), rest.begin(), rest.end());
    return fields;
}

} // namespace

const std::vector<lesson_field> lesson_fields = all_fields();

std::string field_name(const lesson_field& field) {
    if (field.index < 0) {
        return field.member;
    }
    return std::string(field.member) + "[" + std::to_string(field.index) + "]";
}
