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

// The replay question is answered by one key, and a key gives a character's Latin-1 code
// (src/platform/console.h): a letter without one could not be typed as the answer.
bool is_key_character(const std::string& character) {
    const auto lead = static_cast<unsigned char>(character[0]);
    if (character.size() == 1) {
        return lead < 0x80;
    }
    const auto second = static_cast<unsigned char>(character[1]);
    return character.size() == 2 && (lead == 0xC3 || (lead == 0xC2 && second >= 0xA0));
}

void check_letters(std::string_view text, const std::string& where,
                   std::vector<std::string>& refusals) {
    for (const std::string& letter : utf8_characters(text)) {
        if (!is_key_character(letter)) {
            refusals.push_back(where + ": " + letter +
                               " is beyond Latin-1: the replay question takes one key's code, "
                               "which only Latin-1's characters have");
        }
    }
}

// However the lesson's language is chosen, "quit" ends it.
void check_quit_words(std::string_view text, const std::string& where,
                      std::vector<std::string>& refusals) {
    std::string_view rest = text;
    for (;;) {
        const size_t end = rest.find('|');
        if (rest.substr(0, end) == "quit") {
            return;
        }
        if (end == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(end + 1);
    }
    refusals.push_back(where + ": no \"quit\" among the quit words, which ends the lesson in "
                               "every language");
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
    if (field.use == text_use::letters) {
        check_letters(text, where, refusals);
    }
    if (std::string_view(field.member) == "quit_words") {
        check_quit_words(text, where, refusals);
    }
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
