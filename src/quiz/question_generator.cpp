// SPDX-License-Identifier: MIT
#include "quiz/question_generator.h"

namespace {

uint32_t generator_state = 0;

} // namespace

void seed_questions(uint16_t seed) {
    generator_state = seed;
}

int16_t draw_question_number() {
    generator_state = generator_state * 22695477u + 1u;
    return static_cast<int16_t>((generator_state >> 16) & 0x7FFFu);
}
