// SPDX-License-Identifier: MIT
// The compiler of the texts evaluating a catalogue's Plural-Forms (tools/pocompile/plural_rule.h).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../tools/pocompile/plural_rule.h"

namespace {

// Checks plural headers from both sides: those that parse are evaluated for chosen numbers, and
// those that do not must give an exact message. The evaluating tests go through rule_of, which
// records a failure with the parser's own error and then carries on with a default rule, so the
// remaining rows still run. The refusal test calls parse_plural_forms directly, because there a
// missing rule is the expected result.
plural_rule rule_of(const std::string& forms) {
    std::string error;
    std::optional<plural_rule> rule = parse_plural_forms(forms, error);
    EXPECT_TRUE(rule.has_value()) << forms << ": " << error;
    return rule.value_or(plural_rule{});
}

constexpr const char* polish = "nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && "
                               "(n%100<10 || n%100>=20) ? 1 : 2);";

} // namespace

TEST(plural_rule_test, polish_has_a_form_for_one_for_two_to_four_and_for_the_rest) {
    const plural_rule rule = rule_of(polish);
    EXPECT_EQ(rule.form_count, 3);
    struct row {
        plural_value n, form;
    };
    // The rows sit on the edges of the rule. 22 ends in 2 and 22 % 100 is at least 20, so it takes
    // form 1; 12 also ends in 2, but 12 % 100 is neither below 10 nor at least 20, so it falls to
    // form 2. 112 and 102 repeat this with a hundred added, and 21 shows that form 0 is for 1
    // itself, not for numbers ending in 1.
    const std::vector<row> rows = {
        {0, 2},  {1, 0},   {2, 1},   {3, 1},   {4, 1},   {5, 2},   {9, 2},
        {10, 2}, {11, 2},  {12, 2},  {14, 2},  {21, 2},  {22, 1},  {24, 1},
        {25, 2}, {101, 2}, {102, 1}, {112, 2}, {114, 2}, {122, 1},
    };
    for (const row& r : rows) {
        EXPECT_EQ(rule.form_for(r.n), r.form) << "n = " << r.n;
    }
}

TEST(plural_rule_test, operators_keep_the_precedence_and_the_unsigned_arithmetic_of_c) {
    struct row {
        const char* expression;
        plural_value n, value;
    };
    // The operands are mostly chosen so that a wrong grouping changes the value: 5 - (1 - 1) would
    // be 5 instead of 3, (1 || 0) && 0 would be 0 instead of 1, and 2 < (3 == 1) would be 0
    // instead of 1.
    const std::vector<row> rows = {
        {"n != 1", 1, 0},
        {"n > 1", 2, 1},
        {"0", 7, 0},
        {"n - 1 - 1", 5, 3},                   // left to right
        {"12 / 2 / 3", 0, 2},                  // left to right
        {"1 + 2 * n % 4", 3, 3},               // * and % before +
        {"n == 0 ? 0 : n == 1 ? 1 : 2", 1, 1}, // ?: groups to the right
        {"n == 0 ? 0 : n == 1 ? 1 : 2", 5, 2},
        {"1 || 0 && 0", 0, 1}, // && before ||
        {"n < 3 == 1", 2, 1},  // < before ==
        {"!n", 0, 1},
        {"!!n + 1", 4, 2},
        {"-n + n", 6, 0},
        {"n - 2 > 100", 1, 1}, // 1 - 2 wraps round, as in gettext
        {"( ( n ) )", 9, 9},
        {"n == 0 ? 0 : 10 / n", 0, 0}, // the branch not taken may divide by zero
    };
    for (const row& r : rows) {
        const plural_rule rule = rule_of(std::string("nplurals=3; plural=") + r.expression + ";");
        // The value is compared as the expression gives it: 9 is expected from a header that
        // declares three forms, so form_for does not hold its result to form_count.
        EXPECT_EQ(rule.form_for(r.n), r.value) << r.expression << " for n = " << r.n;
    }
    // This header parses; the failure appears only on evaluation, when 3 - 3 makes the divisor 0.
    EXPECT_EQ(rule_of("nplurals=2; plural=1 / (n - n);").form_for(3), std::nullopt)
        << "a division by zero gives no form";
}

TEST(plural_rule_test, a_header_the_rule_cannot_be_read_from_says_what_is_wrong) {
    struct row {
        std::string forms, error;
    };
    // Positions count from 1 at the start of the expression, not of the header. "(n != 1" has 7
    // characters, so its missing ) is reported at 8, just past the end. The last row's brackets
    // balance, yet it is refused at the 51st opening one, which bounds the depth of nesting.
    const std::vector<row> rows = {
        {"plural=(n != 1);", "Plural-Forms needs nplurals=N; plural=EXPRESSION;"},
        {"nplurals=2;", "Plural-Forms needs nplurals=N; plural=EXPRESSION;"},
        {"nplurals=two; plural=n;", "nplurals is a number from 1 to 99, not \"two\""},
        {"nplurals=0; plural=0;", "nplurals is a number from 1 to 99, not \"0\""},
        {"nplurals=2; plural=(n != 1;", "a ) was expected at character 8 of the plural expression"},
        {"nplurals=2; plural=n +;", "n, a number or ( was expected at character 4 of the plural "
                                    "expression"},
        {"nplurals=2; plural=n 1;", "an operator or the end was expected at character 3 of the "
                                    "plural expression"},
        {"nplurals=2; plural=n = 1;", "an operator or the end was expected at character 3 of the "
                                      "plural expression"},
        {"nplurals=2; plural=n ? 1;", "a : was expected at character 6 of the plural expression"},
        {"nplurals=2; plural=x;", "n, a number or ( was expected at character 1 of the plural "
                                  "expression"},
        {"nplurals=2; plural=9999999999;", "a number too large at character 1 of the plural "
                                           "expression"},
        {"nplurals=2; plural=" + std::string(500, '(') + "n" + std::string(500, ')') + ";",
         "nesting too deep at character 51 of the plural expression"},
    };
    for (const row& r : rows) {
        std::string error;
        EXPECT_FALSE(parse_plural_forms(r.forms, error).has_value()) << r.forms;
        EXPECT_EQ(error, r.error) << r.forms;
    }
}
