// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>

// The quiz's random numbers: a 32-bit linear congruential state, drawn 0–32767.
void seed_questions(uint16_t seed);
int16_t draw_question_number();
