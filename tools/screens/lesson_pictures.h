// SPDX-License-Identifier: MIT
#pragma once
// The pictures of the lesson that the repository keeps: the screens the README shows
// (docs/screens/) and the package's icons (packaging/icons/).

#include <cstdint>
#include <string>
#include <vector>

#include "language/lesson_texts.h"
#include "named_picture.h"

enum class wait_kind { key, pause };

// A screen taken at the first wait of its kind once keys_before of the script's keys are read.
struct shot {
    std::string name;
    wait_kind at;
    size_t keys_before;
};

// The learner of the pictures: the calendar time the lesson starts at, which fixes the quiz,
// the keys typed ('\n' is Enter), and the screens taken along them.
struct lesson_script {
    int64_t calendar_s = 0;
    std::string keys;
    std::vector<shot> shots;
};

// Title, the map with its labels, Africa lit on the tour, the first answer right, the second
// wrong, the rest right but the last, the results; then no replay. The learner types only
// answers in plain ASCII letters, and answers wrong where a language's name has a letter beyond
// them. In another language than English the shots end with the replay question.
lesson_script script_the_lesson(const lesson_language& language);

// English's, whose script the web page's browser test plays (script_json.h).
lesson_script script_the_lesson();

// Runs the whole lesson on the headless backend, with a fixed calendar and the keys of a
// learner who answers most questions right, and takes the pictures on the way: English's and
// the icons, then French's and Polish's in docs/screens/fr/ and docs/screens/pl/. Throws
// std::runtime_error when the lesson does not go as scripted.
std::vector<named_picture> make_lesson_pictures();
