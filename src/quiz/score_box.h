// SPDX-License-Identifier: MIT
#pragma once
// The score box at the top right and the answer box beside "Name this continent:".

void show_score();
void clear_score_box();
void clear_answer_box();
