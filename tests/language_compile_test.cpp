// SPDX-License-Identifier: MIT
// The compiler of the texts making a language's texts: English from the template, a whole
// catalogue's, and the pseudo-language's (tools/pocompile).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../tools/pocompile/catalogue.h"
#include "../tools/pocompile/lesson_fields.h"
#include "../tools/pocompile/lesson_template.h"
#include "../tools/pocompile/pseudo_language.h"
#include "../tools/pocompile/text_rules.h"

namespace {

// Compiles the lesson's template into English, a fixture catalogue into a test language and
// English into the pseudo-language, then checks the texts that come out. The template is read
// once, at the first call that needs it, and shared; a failed read is reported there and leaves an
// empty template for the tests that follow. text_of finds a compiled text by its field name, which
// relies on a language's texts standing in the order of lesson_fields.
const lesson_template& the_template() {
    static const lesson_template source = [] {
        std::vector<std::string> refusals;
        std::optional<lesson_template> read = read_template(TEMPLATE_PATH, refusals);
        EXPECT_TRUE(read.has_value()) << (refusals.empty() ? "" : refusals.front());
        return read.value_or(lesson_template{});
    }();
    return source;
}

const compiled_text& text_of(const compiled_language& language, std::string_view field) {
    for (size_t f = 0; f < lesson_fields.size(); ++f) {
        if (field_name(lesson_fields[f]) == field) {
            return language.texts.at(f);
        }
    }
    // ADD_FAILURE records the failure but does not leave the function, and a reference must still
    // be returned, so an unknown field gives the first text.
    ADD_FAILURE() << "no field " << field;
    return language.texts.at(0);
}

size_t code_points(std::string_view text) {
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        // A UTF-8 continuation byte has 10 as its top two bits and is not counted, so É, the bytes
        // C3 89, counts once.
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

} // namespace

TEST(language_compile_test, english_is_the_templates_own_with_a_plural_for_all_but_one) {
    std::vector<std::string> refusals;
    const compiled_language english = english_language(the_template(), refusals);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(refusals.empty()) << refusals.front();
    EXPECT_EQ(english.code, "en");
    EXPECT_EQ(text_of(english, "title").forms, std::vector<std::string>{"CONTINENTS"});
    EXPECT_EQ(text_of(english, "other_answers[2]").forms, std::vector<std::string>{""});
    const std::vector<std::string>& tried = text_of(english, "tried").forms;
    // The forms are indexed by the count itself, 0 to 10. With n = 0 the plural is expected, as
    // for 2 and above; only n = 1 differs.
    ASSERT_EQ(tried.size(), 11u);
    for (size_t n = 0; n < tried.size(); ++n) {
        EXPECT_EQ(tried[n], n == 1 ? "YOU TRIED %d QUESTION." : "YOU TRIED %d QUESTIONS.") << n;
    }
}

TEST(language_compile_test, a_whole_catalogue_gives_each_count_the_form_its_rule_picks) {
    std::vector<std::string> refusals;
    const std::optional<po_file> catalogue = read_po(PO_FIXTURES_DIR "/whole.po", refusals);
    ASSERT_TRUE(catalogue.has_value());
    const std::optional<compiled_language> language =
        compile_catalogue(*catalogue, the_template(), refusals);
    ASSERT_TRUE(language.has_value()) << refusals.front();
    EXPECT_EQ(language->code, "xx");
    EXPECT_EQ(language->native_name, "Testish");
    EXPECT_EQ(text_of(*language, "appear_line").forms,
              std::vector<std::string>{"Continents and their names will appear in YELLOW."});
    EXPECT_EQ(text_of(*language, "other_answers[0]").forms, std::vector<std::string>{""})
        << "other names may stay empty";
    // Indexed by count like the English forms: 1 takes ONE, 2 to 4 take FEW, and 0 and 5 to 10
    // take MANY.
    const std::vector<std::string> forms = {"GOT %d: MANY.", "GOT %d: ONE.",  "GOT %d: FEW.",
                                            "GOT %d: FEW.",  "GOT %d: FEW.",  "GOT %d: MANY.",
                                            "GOT %d: MANY.", "GOT %d: MANY.", "GOT %d: MANY.",
                                            "GOT %d: MANY.", "GOT %d: MANY."};
    EXPECT_EQ(text_of(*language, "got_correct").forms, forms);
    // The origin keeps the catalogue's path, the line and the message's own context and English
    // text, so that a compiled text can be traced to its entry.
    EXPECT_EQ(text_of(*language, "title").origin,
              PO_FIXTURES_DIR "/whole.po:16: msgctxt \"title\" msgid \"CONTINENTS\"");
}

TEST(language_compile_test, the_pseudo_language_accents_lengthens_and_brackets_what_is_drawn) {
    std::vector<std::string> refusals;
    const compiled_language pseudo = pseudo_language(english_language(the_template(), refusals));
    EXPECT_EQ(pseudo.code, "qps");
    EXPECT_FALSE(pseudo.listed);
    for (size_t f = 0; f < lesson_fields.size(); ++f) {
        const lesson_field& field = lesson_fields[f];
        const std::string& text = pseudo.texts[f].forms.front();
        SCOPED_TRACE(field_name(field) + ": " + text);
        // Only texts that are drawn or given as an answer are changed; the others, such as the
        // words the learner types, are checked after the loop.
        if (field.use != text_use::shown && field.use != text_use::answer) {
            continue;
        }
        EXPECT_TRUE(text.starts_with('[') && text.ends_with(']'));
        EXPECT_TRUE(is_utf8(text));
        EXPECT_EQ(number_directives(text), number_directives(field.english));
        EXPECT_EQ(text.find_first_of("aeiouAEIOU"), std::string::npos) << "no vowel unaccented";
        const size_t english = code_points(field.english);
        if (english >= 10) {
            // Integer arithmetic: the 10 letters of CONTINENTS must become 13 to 16 code points,
            // brackets included. Texts under 10 are left out of the length check.
            EXPECT_GE(code_points(text), english * 13 / 10);
            EXPECT_LE(code_points(text), english * 15 / 10 + 1);
        }
    }
    // What the learner types stays English, and English names are right answers too.
    EXPECT_EQ(text_of(pseudo, "quit_words").forms, std::vector<std::string>{"quit"});
    EXPECT_EQ(text_of(pseudo, "yes_letters").forms, std::vector<std::string>{"Yy"});
    EXPECT_EQ(text_of(pseudo, "other_answers[3]").forms, std::vector<std::string>{"Europe"});
}
