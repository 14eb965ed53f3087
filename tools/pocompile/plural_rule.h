// SPDX-License-Identifier: MIT
#pragma once
// A catalogue's Plural-Forms header, "nplurals=3; plural=(n==1 ? 0 : ...);": how many forms a
// counted text has, and the C expression of n that picks one. The expression may use n,
// integers, ( ), ! and unary -, * / %, + -, < > <= >=, == !=, &&, || and ? :, with C's
// precedence and C's truth: 0 is false, any other value true, a comparison gives 0 or 1. As in
// gettext, the arithmetic is unsigned: -1 is the largest value, and nothing overflows.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

using plural_value = unsigned long long;

// One node of the expression: n, a number, or an operator ("?", "||", "!", "neg", "+", ...)
// on the nodes its operands index.
struct plural_node {
    std::string op;
    plural_value value = 0;
    int operands[3] = {-1, -1, -1};
};

struct plural_rule {
    int form_count = 0;
    std::vector<plural_node> nodes; // the expression's tree, its root last

    // The form for n, or nothing when the expression divides by zero.
    std::optional<plural_value> form_for(plural_value n) const;
};

// The rule of a Plural-Forms value, or nothing with what is wrong in error.
std::optional<plural_rule> parse_plural_forms(std::string_view plural_forms, std::string& error);
