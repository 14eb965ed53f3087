// SPDX-License-Identifier: MIT
#include "pseudo_language.h"

#include <cmath>
#include <string_view>

#include "lesson_fields.h"

namespace {

// Builds a made-up language from the English texts, with accented letters, brackets and, for
// longer texts, padding. pseudo_language goes through lesson_fields in order and has pseudo_text
// rewrite the forms of fields that are shown, answers or endings; pseudo_text draws on accented
// for its letters and on padding for its tail. Other answers take the English answer names, and
// texts of any other use keep their English.
struct accented_letter {
    char plain;
    const char* accented; // UTF-8
};

constexpr accented_letter accented_letters[] = {
    {'a', "á"}, {'c', "ç"}, {'d', "ď"}, {'e', "é"}, {'g', "ğ"}, {'h', "ĥ"}, {'i', "í"}, {'k', "ķ"},
    {'l', "ł"}, {'n', "ñ"}, {'o', "ö"}, {'r', "ř"}, {'s', "š"}, {'t', "ť"}, {'u', "ü"}, {'w', "ŵ"},
    {'y', "ý"}, {'z', "ž"}, {'A', "Á"}, {'C', "Ç"}, {'D', "Ď"}, {'E', "É"}, {'G', "Ğ"}, {'H', "Ĥ"},
    {'I', "Í"}, {'K', "Ķ"}, {'L', "Ł"}, {'N', "Ñ"}, {'O', "Ö"}, {'R', "Ř"}, {'S', "Š"}, {'T', "Ť"},
    {'U', "Ü"}, {'W', "Ŵ"}, {'Y', "Ý"}, {'Z', "Ž"},
};

// A character not in the table comes back as a view of c itself. That is why c is a reference, and
// the result must not outlive it.
std::string_view accented(const char& c) {
    for (const accented_letter& letter : accented_letters) {
        if (letter.plain == c) {
            return letter.accented;
        }
    }
    return {&c, 1};
}

// Tildes after a space, so that the padding is a word of its own that a line may break at.
std::string padding(size_t characters) {
    if (characters == 0) {
        return "";
    }
    if (characters == 1) {
        return "~";
    }
    // Written in place, not as " " + string: GCC 12 takes that for an overlapping copy
    // (-Wrestrict) in the package's build, with Debian's hardening flags.
    std::string tildes(characters, '~');
    tildes.front() = ' ';
    return tildes;
}

// Gives the size of lesson_fields, which is no valid index, when nothing matches.
size_t field_index(std::string_view member, int index) {
    for (size_t f = 0; f < lesson_fields.size(); ++f) {
        if (lesson_fields[f].member == member && lesson_fields[f].index == index) {
            return f;
        }
    }
    return lesson_fields.size();
}

} // namespace

std::string pseudo_text(std::string_view english) {
    std::string text = "[";
    size_t characters = 0;
    for (size_t i = 0; i < english.size(); ++i, ++characters) {
        // %d and %% are copied whole, as an accented d would break the directive. The pair counts
        // as one character.
        const bool directive = english[i] == '%' && i + 1 < english.size() &&
                               (english[i + 1] == 'd' || english[i + 1] == '%');
        if (directive) {
            text += english.substr(i, 2);
            ++i;
        } else {
            text += accented(english[i]);
        }
    }
    // The brackets count towards the growth.
    const auto growth = static_cast<size_t>(std::lround(0.4 * static_cast<double>(characters)));
    // 7 characters grow by 3 (2.8 rounded), the brackets and one tilde; up to 6, the brackets are
    // enough. The test keeps the unsigned subtraction from wrapping.
    return text + padding(growth > 2 ? growth - 2 : 0) + "]";
}

compiled_language pseudo_language(const compiled_language& english) {
    compiled_language pseudo{pseudo_language_code, "Pseudo-language", false, {}};
    for (size_t f = 0; f < lesson_fields.size(); ++f) {
        const lesson_field& field = lesson_fields[f];
        compiled_text text = english.texts[f];
        text.origin += ", as qps";
        if (field.use == text_use::other_answers) {
            // Taken from english, not from pseudo, so these names stay unaccented.
            text.forms = english.texts[field_index("answer_names", field.index)].forms;
        } else if (field.use == text_use::shown || field.use == text_use::answer ||
                   field.use == text_use::ending) {
            for (std::string& form : text.forms) {
                form = pseudo_text(form);
            }
        }
        // One text is added for each field, in order, so that texts[f] belongs to
        // lesson_fields[f].
        pseudo.texts.push_back(std::move(text));
    }
    return pseudo;
}
