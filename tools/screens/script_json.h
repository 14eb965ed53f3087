// SPDX-License-Identifier: MIT
#pragma once
// The learner's script of the pictures as JSON, kept beside them in the repository so that the
// web page's browser test plays the same lesson:
//   {"calendar_s": 0, "keys": "t1234…", "shots": [
//     {"name": "title", "at": "key", "keys_before": 0}, …]}
// "at" is "key" or "pause" (lesson_pictures.h says where a shot falls), and the keys are the
// headless script's: "\n" is Enter.

#include <string>

#include "lesson_pictures.h"

// From the repository's root.
inline constexpr const char* script_json_path = "docs/screens/script.json";

std::string script_json(const lesson_script& script);
