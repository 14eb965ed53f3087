// SPDX-License-Identifier: MIT
#pragma once
// The quiz: ten questions on continents drawn from start_seed.

void run_quiz();
void ask_question();
void answer_correct();
void answer_wrong();
