// SPDX-License-Identifier: MIT
#include "lesson_pictures.h"

#include <optional>
#include <stdexcept>
#include <string_view>

#include "continents/continent_table.h"
#include "display/headless/headless.h"
#include "flow/run_sequence.h"
#include "harness/headless_program.h"
#include "icons.h"
#include "language/language_in_use.h"
#include "language/languages.h"
#include "quiz/question_generator.h"
#include "shared/run_state.h"

namespace {

constexpr int question_count = 10;
// English's fixed calendar gives a fixed quiz seed, so the same ten questions every time.
constexpr int64_t english_calendar_s = 0;
// The other languages' quiz, from another seed, begins with a continent whose name is typed in
// plain letters in both: its answer is right, the next one wrong.
constexpr int64_t other_calendar_s = 3;

// The languages whose screens are kept beside English's, each in a folder of its own.
constexpr const char* other_picture_languages[] = {"fr", "pl"};

// Collects the learner's keys and where the shots fall in them.
class script_writer {
  public:
    explicit script_writer(int64_t calendar_s) : script_{calendar_s, {}, {}} {}
    void keys(std::string_view typed) { script_.keys += typed; }
    void shot_at(const char* name, wait_kind at) {
        script_.shots.push_back({name, at, script_.keys.size()});
    }
    const lesson_script& script() const { return script_; }

  private:
    lesson_script script_;
};

// The continents the quiz will ask, drawn as the quiz draws them from the seed the program
// records at the script's calendar time.
std::vector<int> quiz_continents(int64_t calendar_s) {
    reset_program(calendar_s);
    record_start_time();
    seed_questions(static_cast<uint16_t>(start_seed));
    std::vector<int> continents;
    for (int q = 0; q < question_count; ++q) {
        continents.push_back(draw_question_number() % continent_count);
    }
    reset_program();
    return continents;
}

bool is_plain(std::string_view answer) {
    for (const char c : answer) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            return false;
        }
    }
    return !answer.empty();
}

// A right answer to the continent in plain letters, which every keyboard types alike: its name,
// or else the first of its other names that is plain; nothing when there is none.
std::optional<std::string> plain_answer(const lesson_texts& texts, int continent) {
    if (is_plain(texts.answer_names[continent])) {
        return texts.answer_names[continent];
    }
    std::string_view rest = texts.other_answers[continent];
    while (!rest.empty()) {
        const std::string_view answer = rest.substr(0, rest.find('|'));
        if (is_plain(answer)) {
            return std::string(answer);
        }
        rest.remove_prefix(std::min(answer.size() + 1, rest.size()));
    }
    return std::nullopt;
}

// A wrong answer: the plain answer to the next continent that has one.
std::string wrong_answer(const lesson_texts& texts, int continent) {
    for (int step = 1; step < continent_count; ++step) {
        if (const auto answer = plain_answer(texts, (continent + step) % continent_count)) {
            return *answer;
        }
    }
    return "?";
}

// The letter that answers no at the replay question: the last plain one the language lists, its
// small letter after the capital.
std::string no_letter(const lesson_texts& texts) {
    std::string letter;
    for (const char* c = texts.no_letters; *c; ++c) {
        if (is_plain(std::string_view(c, 1))) {
            letter = *c;
        }
    }
    return letter;
}

bool is_english(const lesson_language& language) {
    return &language == &lesson_languages[0];
}

const rgb_image& tour_screen(const std::vector<named_picture>& screens) {
    for (const named_picture& screen : screens) {
        if (screen.path == "docs/screens/tour.png") {
            return screen.image;
        }
    }
    throw std::logic_error("no tour screen to make the icons from");
}

// Runs the whole lesson in the language on the script and takes its shots, as
// docs/screens/DIRECTORY/NAME.png.
std::vector<named_picture> take_shots(const lesson_language& language,
                                      const std::string& directory) {
    const lesson_script script = script_the_lesson(language);
    reset_program(script.calendar_s);
    use_language(language);
    headless::type(script.keys);
    std::vector<named_picture> pictures;
    auto take_due_shot = [&](wait_kind kind) {
        if (pictures.size() == script.shots.size()) {
            return;
        }
        const shot& next = script.shots[pictures.size()];
        if (next.at == kind &&
            next.keys_before == script.keys.size() - headless::pending_events()) {
            pictures.push_back({directory + next.name + ".png", headless::presented_image()});
        }
    };
    headless::on_key_wait([&] { take_due_shot(wait_kind::key); });
    headless::on_pause([&](uint32_t) { take_due_shot(wait_kind::pause); });
    const int status = run_whole_lesson();
    reset_program();
    if (status != 0) {
        throw std::runtime_error("the scripted lesson in " + std::string(language.code) +
                                 " ended with status " + std::to_string(status));
    }
    if (pictures.size() != script.shots.size()) {
        throw std::runtime_error("the scripted lesson in " + std::string(language.code) +
                                 " never showed the screen " + script.shots[pictures.size()].name);
    }
    return pictures;
}

} // namespace

lesson_script script_the_lesson(const lesson_language& language) {
    const bool english = is_english(language);
    const lesson_texts& texts = *language.texts;
    script_writer script(english ? english_calendar_s : other_calendar_s);
    script.shot_at("title", wait_kind::key);
    script.keys("t");
    script.shot_at("map", wait_kind::key);
    script.keys("1234");
    script.shot_at("tour", wait_kind::key);
    script.keys("5678c");
    const std::vector<int> asked = quiz_continents(script.script().calendar_s);
    for (int q = 0; q < question_count; ++q) {
        const int continent = asked[static_cast<size_t>(q)];
        const std::optional<std::string> right = plain_answer(texts, continent);
        const bool answers_right = q != 1 && q != question_count - 1 && right;
        script.keys(answers_right ? *right : wrong_answer(texts, continent));
        script.keys("\n");
        if (q == 0) {
            script.shot_at("correct", wait_kind::pause);
        }
        if (q == 1) {
            script.shot_at("wrong", wait_kind::pause);
        }
    }
    script.keys("c");
    script.shot_at("results", wait_kind::key);
    script.keys("r");
    if (!english) {
        script.shot_at("replay", wait_kind::key);
    }
    script.keys(no_letter(texts) + "ab");
    return script.script();
}

lesson_script script_the_lesson() {
    return script_the_lesson(lesson_languages[0]);
}

std::vector<named_picture> make_lesson_pictures() {
    std::vector<named_picture> pictures = take_shots(lesson_languages[0], "docs/screens/");
    const std::vector<named_picture> icons = make_icons(tour_screen(pictures));
    pictures.insert(pictures.end(), icons.begin(), icons.end());
    for (const char* code : other_picture_languages) {
        const lesson_language* language = held_language(code);
        if (!language) {
            throw std::runtime_error(std::string("no language ") + code +
                                     " held for its pictures: po/LINGUAS lists it");
        }
        const std::vector<named_picture> shots =
            take_shots(*language, "docs/screens/" + std::string(code) + "/");
        pictures.insert(pictures.end(), shots.begin(), shots.end());
    }
    return pictures;
}
