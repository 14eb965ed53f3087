// SPDX-License-Identifier: MIT
#include "lesson_pictures.h"

#include <stdexcept>
#include <string_view>

#include "continents/continent_table.h"
#include "display/headless/headless.h"
#include "flow/run_sequence.h"
#include "harness/headless_program.h"
#include "icons.h"
#include "language/language_in_use.h"
#include "quiz/question_generator.h"
#include "shared/run_state.h"

namespace {

// A fixed calendar gives a fixed quiz seed, so the same ten questions every time.
constexpr int64_t calendar_s = 0;
constexpr int question_count = 10;

// Collects the learner's keys and where the shots fall in them.
class script_writer {
  public:
    void keys(std::string_view typed) { script_.keys += typed; }
    void shot_at(const char* name, wait_kind at) {
        script_.shots.push_back({name, at, script_.keys.size()});
    }
    const lesson_script& script() const { return script_; }

  private:
    lesson_script script_{calendar_s, {}, {}};
};

// The continents the quiz will ask, drawn as the quiz draws them from the seed the program
// records at the script's calendar time.
std::vector<int> quiz_continents() {
    reset_program(calendar_s);
    record_start_time();
    seed_questions(static_cast<uint16_t>(start_seed));
    std::vector<int> continents;
    for (int q = 0; q < question_count; ++q)
        continents.push_back(draw_question_number() % continent_count);
    reset_program();
    return continents;
}

const rgb_image& tour_screen(const std::vector<named_picture>& screens) {
    for (const named_picture& screen : screens)
        if (screen.path == "docs/screens/tour.png")
            return screen.image;
    throw std::logic_error("no tour screen to make the icons from");
}

} // namespace

lesson_script script_the_lesson() {
    script_writer script;
    script.shot_at("title", wait_kind::key);
    script.keys("t");
    script.shot_at("map", wait_kind::key);
    script.keys("1234");
    script.shot_at("tour", wait_kind::key);
    script.keys("5678c");
    const std::vector<int> asked = quiz_continents();
    for (int q = 0; q < question_count; ++q) {
        const int continent = asked[static_cast<size_t>(q)];
        const bool right = q != 1 && q != question_count - 1;
        script.keys(lesson_texts_in_use()
                        .answer_names[right ? continent : (continent + 1) % continent_count]);
        script.keys("\n");
        if (q == 0)
            script.shot_at("correct", wait_kind::pause);
        if (q == 1)
            script.shot_at("wrong", wait_kind::pause);
    }
    script.keys("c");
    script.shot_at("results", wait_kind::key);
    script.keys("rnab");
    return script.script();
}

std::vector<named_picture> make_lesson_pictures() {
    const lesson_script script = script_the_lesson();
    reset_program(script.calendar_s);
    headless::type(script.keys);
    std::vector<named_picture> pictures;
    auto take_due_shot = [&](wait_kind kind) {
        if (pictures.size() == script.shots.size())
            return;
        const shot& next = script.shots[pictures.size()];
        if (next.at == kind && next.keys_before == script.keys.size() - headless::pending_events())
            pictures.push_back({"docs/screens/" + next.name + ".png", headless::presented_image()});
    };
    headless::on_key_wait([&] { take_due_shot(wait_kind::key); });
    headless::on_pause([&](uint32_t) { take_due_shot(wait_kind::pause); });
    const int status = run_whole_lesson();
    reset_program();
    if (status != 0)
        throw std::runtime_error("the scripted lesson ended with status " + std::to_string(status));
    if (pictures.size() != script.shots.size())
        throw std::runtime_error("the scripted lesson never showed the screen " +
                                 script.shots[pictures.size()].name);
    const std::vector<named_picture> icons = make_icons(tour_screen(pictures));
    pictures.insert(pictures.end(), icons.begin(), icons.end());
    return pictures;
}
