// SPDX-License-Identifier: MIT
// The compiler of the texts reading PO files (tools/pocompile/po_reader.h).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../tools/pocompile/po_reader.h"

namespace {

// Feeds small PO texts to the parser and compares the entries, or the one refusal, with what is
// written beside them. The tests of good input go through parsed, which fails with the first
// refusal and then returns an empty file; they assert the number of entries before indexing into
// them. The test of bad input calls parse_po itself, since there it needs the refusals. The name
// x.po is only a label, which comes back at the front of each refusal.
po_file parsed(const std::string& text) {
    std::vector<std::string> refusals;
    std::optional<po_file> file = parse_po(text, "x.po", refusals);
    EXPECT_TRUE(file.has_value()) << (refusals.empty() ? "" : refusals.front());
    return file.value_or(po_file{});
}

} // namespace

TEST(po_reader_test, strings_run_over_continuation_lines_with_their_escapes) {
    // The layout is uneven on purpose: a context cut in the middle of a word, an indented
    // continuation line, an empty string among the pieces, blanks after a closing quote and a
    // carriage return at the end. None of these may reach the values.
    const po_file file = parsed("# A comment, and the header.\n"
                                "msgid \"\"\n"
                                "msgstr \"\"\n"
                                "\"Language: xx\\n\"\n"
                                "\"Plural-Forms: nplurals=2; plural=(n != 1);\\n\"\n"
                                "\n"
                                "#. Where the text stands.\n"
                                "#: src/quiz/quiz.cpp:30\n"
                                "#, fuzzy, c-format\n"
                                "msgctxt \"qu\"\n"
                                "\"iz\"\n"
                                "msgid \"\"\n"
                                "\"A \\\"quoted\\\" word,\\n\"\n"
                                "  \"a tab\\there, a backslash \\\\.\"\n"
                                "msgstr \"one\" \t\n"
                                "\"\"\n"
                                "\" line\"\r\n");
    ASSERT_EQ(file.entries.size(), 2u);
    // The second entry also begins with msgid "", but its continuation lines give it an id, so the
    // id can be judged only once the whole string is joined.
    EXPECT_TRUE(file.entries[0].is_header());
    EXPECT_EQ(file.entries[0].strings.at(0),
              "Language: xx\nPlural-Forms: nplurals=2; plural=(n != 1);\n");
    const po_entry& entry = file.entries[1];
    // Pieces are joined with nothing between them: "qu" and "iz" make quiz, while the space in
    // "one line" below comes from inside its last piece.
    EXPECT_EQ(entry.context, "quiz");
    EXPECT_EQ(entry.id, "A \"quoted\" word,\na tab\there, a backslash \\.");
    EXPECT_EQ(entry.strings, std::vector<std::string>{"one line"});
    EXPECT_EQ(entry.flags, (std::vector<std::string>{"fuzzy", "c-format"}));
    EXPECT_TRUE(entry.has_flag("fuzzy"));
    // The three comment lines above msgctxt, 7 to 9, belong to the entry but do not set its line.
    EXPECT_EQ(entry.line, 10) << "the line of the entry's first keyword";
}

TEST(po_reader_test, a_plural_entry_has_a_string_for_each_form_and_obsolete_ones_are_passed) {
    // No blank line parts the last two live entries, so the parser has to end the plural entry
    // without one.
    const po_file file = parsed("msgid \"\"\nmsgstr \"\"\n\n"
                                "msgctxt \"results\"\n"
                                "msgid \"%d QUESTION\"\n"
                                "msgid_plural \"%d QUESTIONS\"\n"
                                "msgstr[0] \"%d PYTANIE\"\n"
                                "msgstr[1] \"%d PYTANIA\"\n"
                                "msgstr[2] \"%d PYTAŃ\"\n"
                                "#~ msgctxt \"quiz\"\n"
                                "#~ msgid \"GONE\"\n"
                                "#~ msgstr \"PRZEPADŁO\"\n"
                                "msgctxt \"quiz\"\n"
                                "msgid \"CORRECT\"\n"
                                "msgstr \"DOBRZE\"\n");
    // The header, the plural entry and CORRECT; the #~ entry leaves no trace in the list.
    ASSERT_EQ(file.entries.size(), 3u);
    EXPECT_EQ(file.entries[1].id_plural, "%d QUESTIONS");
    EXPECT_EQ(file.entries[1].strings,
              (std::vector<std::string>{"%d PYTANIE", "%d PYTANIA", "%d PYTAŃ"}));
    EXPECT_EQ(file.entries[2].id, "CORRECT");
    EXPECT_EQ(file.entries[2].line, 13);
}

TEST(po_reader_test, a_line_that_breaks_the_format_is_refused_by_its_line) {
    struct row {
        std::string text;
        std::string refusal;
    };
    const std::vector<row> rows = {
        {"msgid \"a\"\nmsgstr \"b\nmsgid \"c\"\n", "x.po:2: the string is not closed on its line"},
        {"msgid \"a\"\nmsgstr \"b\\\"\n", "x.po:2: the string is not closed on its line"},
        {"msgid \"a\"\nmsgstr \"b\" c\n", "x.po:2: text after the closing quote"},
        {"msgid \"a\"\nmsgstr \"\\r\"\n",
         "x.po:2: unknown escape \\r: the texts take \\n, \\t, \\\" and \\\\"},
        {"msgid \"a\"\nmsgtext \"b\"\n", "x.po:2: unknown keyword msgtext"},
        {"msgid a\nmsgstr \"b\"\n", "x.po:1: a quoted string was expected"},
        {"\"a\"\n", "x.po:1: a string outside an entry"},
        {"msgctxt \"q\"\n\nmsgid \"a\"\nmsgstr \"b\"\n",
         "x.po:2: the entry that starts at line 1 ends before its msgstr"},
        {"msgid \"a\"\n", "x.po:1: the entry that starts at line 1 ends before its msgstr"},
        {"msgid \"a\"\n# a comment\nmsgstr \"b\"\n",
         "x.po:2: a comment inside the entry that starts at line 1"},
        {"msgstr \"b\"\n", "x.po:1: msgstr comes once, after the msgid"},
        {"msgid \"a\"\nmsgstr \"b\"\nmsgstr \"c\"\n", "x.po:3: msgstr comes once, after the msgid"},
        {"msgid \"a\"\nmsgid_plural \"as\"\nmsgstr \"b\"\n",
         "x.po:3: an entry with msgid_plural takes msgstr[0], msgstr[1], ..."},
        {"msgid \"a\"\nmsgid_plural \"as\"\nmsgstr[1] \"b\"\n",
         "x.po:3: msgstr[1] where msgstr[0] was expected"},
        {"msgid \"a\"\nmsgstr[0] \"b\"\n", "x.po:2: msgstr[N] comes after a msgid_plural"},
        {"msgctxt \"q\"\nmsgid_plural \"as\"\n",
         "x.po:2: msgid_plural comes right after the msgid"},
    };
    for (const row& r : rows) {
        std::vector<std::string> refusals;
        EXPECT_FALSE(parse_po(r.text, "x.po", refusals).has_value()) << r.text;
        EXPECT_EQ(refusals, std::vector<std::string>{r.refusal}) << r.text;
    }
}
