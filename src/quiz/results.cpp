// SPDX-License-Identifier: MIT
#include "quiz/results.h"

#include <cstdio>

#include "language/language_in_use.h"
#include "platform/graphics.h"
#include "shared/print_at.h"
#include "shared/prompts.h"
#include "shared/run_state.h"
#include "shared/text_layout.h"

namespace {

struct result_line {
    char text[print_capacity];
};

result_line formatted(const char* format, int number) {
    result_line line;
    std::snprintf(line.text, sizeof line.text, format, number);
    return line;
}

} // namespace

void show_results() {
    const lesson_texts& texts = lesson_texts_in_use();
    clearviewport();
    const result_line got_correct = formatted(text_for_count(texts.got_correct, score), score);
    const result_line tried =
        formatted(text_for_count(texts.tried, questions_tried), questions_tried);
    // No answer tried, no percentage: the division is never by zero.
    const bool has_percent = questions_tried > 0;
    const auto percent_score =
        static_cast<int16_t>(has_percent ? score * 100 / questions_tried : 0);
    const result_line percent = formatted(texts.percent, percent_score);
    const char* const lines[] = {got_correct.text, tried.text, percent.text};
    const int16_t x = place_lines(results_place, std::span(lines, has_percent ? 3 : 2)).x;
    setcolor(14);
    pen_x = x;
    pen_y = 100;
    print_at(pen_x, pen_y, "%s", got_correct.text);
    pen_x = x;
    pen_y = 140;
    print_at(pen_x, pen_y, "%s", tried.text);
    if (has_percent) {
        pen_x = x;
        pen_y = 180;
        print_at(pen_x, pen_y, "%s", percent.text);
    }
    prompt_continue();
}
