// SPDX-License-Identifier: MIT
#include "text_checks.h"

#include <optional>

#include "text_rules.h"

namespace {

bool is_drawn(text_use use) {
    return use == text_use::shown || use == text_use::answer;
}

std::string counted(int count, const char* what) {
    return std::to_string(count) + " " + what;
}

void check_directives(std::string_view text, std::string_view english, const std::string& where,
                      std::vector<std::string>& refusals) {
    const int wanted = number_directives(english).value_or(0);
    const std::optional<int> found = number_directives(text);
    if (wanted > 0 && !found) {
        refusals.push_back(where + ": a % that is no %d: the text is a printf format, where a "
                                   "percent sign is written %%");
    } else if (found.value_or(0) != wanted) {
        refusals.push_back(where + ": " + counted(found.value_or(0), "%d") +
                           " where the template has " + std::to_string(wanted));
    }
}

} // namespace

void check_text(const lesson_field& field, std::string_view text, std::string_view english,
                const std::string& where, std::vector<std::string>& refusals) {
    if (!is_utf8(text)) {
        refusals.push_back(where + ": the text is not UTF-8");
        return;
    }
    if (text.empty() && field.use != text_use::other_answers) {
        refusals.push_back(where + ": the text is empty");
        return;
    }
    check_directives(text, english, where, refusals);
    if (!is_drawn(field.use)) {
        return;
    }
    // A text with no %d is drawn through "%s", as it is.
    const bool is_format = number_directives(english).value_or(0) > 0;
    const std::string drawn = is_format ? formatted_at_widest(text) : std::string(text);
    if (drawn.size() > print_buffer_text_bytes) {
        refusals.push_back(where + ": " + counted(static_cast<int>(drawn.size()), "bytes") +
                           (is_format ? " with its number at " + std::string(widest_number) : "") +
                           ", more than the " + std::to_string(print_buffer_text_bytes) +
                           " that print_at's buffer holds");
    }
}
