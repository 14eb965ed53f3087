// SPDX-License-Identifier: MIT
// The language a locale names (src/language/locale_language.h), on a table of its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "language/locale_language.h"

namespace {

// Checks the two steps from the environment to a language: messages_locale picks one locale name
// out of three variables, and language_of_locale looks that name up in a table of languages. The
// tables here are small and their entries share one empty set of texts, since only the codes are
// compared. English is the result whenever a name is malformed or its language is not held.
const lesson_texts no_texts{};
const lesson_language held[] = {
    {"en", "English", true, &no_texts},  {"de", "Deutsch", true, &no_texts},
    {"fr", "Français", true, &no_texts}, {"pt", "Português", true, &no_texts},
    {"qps", "Pseudo", false, &no_texts},
};

} // namespace

TEST(locale_language_test, the_first_set_variable_names_the_locale_in_posix_order) {
    struct row {
        const char* lc_all;
        const char* lc_messages;
        const char* lang;
        std::string locale;
    };
    // A null pointer and an empty string both count as not set, so the search goes on to the next
    // variable; with none set the locale is empty.
    const std::vector<row> rows = {
        {"fr_FR", "de_DE", "pt_PT", "fr_FR"}, {"", "de_DE", "pt_PT", "de_DE"},
        {nullptr, "de_DE", "pt_PT", "de_DE"}, {nullptr, "", "pt_PT", "pt_PT"},
        {"", nullptr, "pt_PT", "pt_PT"},      {nullptr, nullptr, "", ""},
        {nullptr, nullptr, nullptr, ""},
    };
    for (const row& r : rows) {
        EXPECT_EQ(messages_locale({r.lc_all, r.lc_messages, r.lang}), r.locale) << r.locale;
    }
}

TEST(locale_language_test, a_locale_gives_its_held_language_and_anything_else_english) {
    struct row {
        std::string locale;
        std::string code;
    };
    // Territory, codeset and modifier are dropped to find the language, so de_DE.ISO-8859-15@euro
    // gives de. A malformed name is refused whole, not cut down to its good start: "fr_", "fr_CAN"
    // and "fr." give English although fr is held. The last two names are both 4096 characters
    // long.
    const std::vector<row> rows = {
        {"fr", "fr"},
        {"fr_CA.UTF-8", "fr"},
        {"pt_BR", "pt"},
        {"de_AT@euro", "de"},
        {"de_DE.ISO-8859-15@euro", "de"},
        {"pt_PT.utf8", "pt"},
        {"en_GB.UTF-8", "en"},
        {"es_ES.UTF-8", "en"},
        {"es_419", "en"},
        {"C", "en"},
        {"POSIX", "en"},
        {"C.UTF-8", "en"},
        {"", "en"},
        {"qps", "en"}, // the pseudo-language is for --language only
        {"FR_fr", "en"},
        {"fr_", "en"},
        {"fr_CAN", "en"},
        {"fr.", "en"},
        {"fr_CA.UTF-8@", "en"},
        {"fr ", "en"},
        {"../../x", "en"},
        {"fr/../../etc/passwd", "en"},
        {"fr_FR.UTF-8/x", "en"},
        {"fr_FR." + std::string(4090, 'A'), "en"},
        {std::string(4096, 'f'), "en"},
    };
    for (const row& r : rows) {
        EXPECT_EQ(language_of_locale(r.locale, held).code, r.code) << r.locale.substr(0, 40);
    }
}

TEST(locale_language_test, a_language_with_its_territory_comes_before_the_language_alone) {
    // pt stands before pt_BR, so a search that took the first entry matching the language alone
    // would give the wrong one for Brazil.
    const lesson_language with_brazil[] = {
        {"en", "English", true, &no_texts},
        {"pt", "Português", true, &no_texts},
        {"pt_BR", "Português do Brasil", true, &no_texts},
    };
    EXPECT_EQ(language_of_locale("pt_BR.UTF-8", with_brazil).code, std::string("pt_BR"));
    EXPECT_EQ(language_of_locale("pt_PT.UTF-8", with_brazil).code, std::string("pt"));
}
