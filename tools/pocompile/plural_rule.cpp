// SPDX-License-Identifier: MIT
#include "plural_rule.h"

#include <array>
#include <cctype>

namespace {

// Turns a Plural-Forms value into a tree of nodes and computes a form number from it for a given
// n. parse_plural_forms cuts out the two fields, checks the count, then lets the parser descend
// from ternary through the binary levels to unary and primary. The parser's methods share the
// text, the reading place, the node list and the first error, and hand each other node indexes,
// with -1 for failure. Operands are added before their operator, so the root ends up last, which
// is where form_for starts evaluate. Division by zero is found only when evaluating, not when
// parsing.
constexpr int deepest_nesting = 100;
// Larger numbers are refused while they are read, long before plural_value could wrap.
constexpr plural_value largest_number = 999'999'999;

// A recursive descent over the expression, one function a level of C's precedence.
struct expression_parser {
    std::string_view text;
    size_t at = 0;
    std::vector<plural_node> nodes;
    std::string error;
    int depth = 0;

    void skip_blanks() {
        // isspace takes only the values of unsigned char or EOF, so a negative char must be cast
        // first.
        while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) {
            ++at;
        }
    }

    // Moves past the token, or stays before it. Blanks are skipped either way, so a fail that
    // follows points at the character that did not fit.
    bool take(std::string_view token) {
        skip_blanks();
        if (text.substr(at).starts_with(token)) {
            at += token.size();
            return true;
        }
        return false;
    }

    // The first operator of the list that stands at the reader's place: a list names a longer
    // operator before one that starts it ("<=" before "<").
    std::string take_one_of(std::initializer_list<std::string_view> operators) {
        for (const std::string_view op : operators) {
            if (take(op)) {
                return std::string(op);
            }
        }
        return {};
    }

    // Appends a node and gives its index. Callers add operands first, so an operand's index is
    // lower than its operator's: for "n+1", n is 0, the number is 1 and the + on them is 2.
    int add(std::string op, int a = -1, int b = -1, int c = -1, plural_value value = 0) {
        nodes.push_back({std::move(op), value, {a, b, c}});
        return static_cast<int>(nodes.size()) - 1;
    }

    // The first error stays, with its place counted from 1. The -1 is what the levels above pass
    // up as their own result.
    int fail(const std::string& what) {
        if (error.empty()) {
            error = what + " at character " + std::to_string(at + 1) + " of the plural expression";
        }
        return -1;
    }

    int primary() {
        skip_blanks();
        if (take("(")) {
            const int inner = ternary();
            if (inner < 0) {
                return -1;
            }
            return take(")") ? inner : fail("a ) was expected");
        }
        if (take("n")) {
            return add("n");
        }
        if (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) {
            const size_t start = at;
            plural_value value = 0;
            while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) {
                value = value * 10 + static_cast<plural_value>(text[at++] - '0');
                // Checked after each digit, so value is at most 9,999,999,999 here and cannot have
                // overflowed.
                if (value > largest_number) {
                    // Back to the first digit, so that the message points at the start of the
                    // number.
                    at = start;
                    return fail("a number too large");
                }
            }
            return add("number", -1, -1, -1, value);
        }
        return fail("n, a number or ( was expected");
    }

    int unary() {
        // Nesting is counted here and in ternary, so a pair of parentheses costs two levels and a
        // ! or - one: 49 pairs around n pass, 50 are refused. The limit keeps a long run of "(" or
        // "!" from using up the stack while parsing.
        if (++depth > deepest_nesting) {
            return fail("nesting too deep");
        }
        const std::string op = take_one_of({"!", "-"});
        int result = -1;
        if (op.empty()) {
            result = primary();
        } else if (const int operand = unary(); operand >= 0) {
            // Negation gets a name of its own, since "-" already means subtraction in the nodes.
            result = add(op == "-" ? "neg" : op, operand);
        }
        --depth;
        return result;
    }

    // A left-associative level: operands of the next level joined by these operators.
    template <int (expression_parser::*next)()>
    int binary(std::initializer_list<std::string_view> operators) {
        int left = (this->*next)();
        while (left >= 0) {
            const std::string op = take_one_of(operators);
            if (op.empty()) {
                break;
            }
            const int right = (this->*next)();
            // The joined pair becomes the left operand of the next round, so n-2-1 is (n-2)-1.
            left = right < 0 ? -1 : add(op, left, right);
        }
        return left;
    }

    // Each of these levels takes the next tighter one as its operand, and that chain is the
    // precedence: in n%10==1 the % is joined before equality looks for its ==.
    int product() { return binary<&expression_parser::unary>({"*", "/", "%"}); }
    int sum() { return binary<&expression_parser::product>({"+", "-"}); }
    int comparison() { return binary<&expression_parser::sum>({"<=", ">=", "<", ">"}); }
    int equality() { return binary<&expression_parser::comparison>({"==", "!="}); }
    int conjunction() { return binary<&expression_parser::equality>({"&&"}); }
    int disjunction() { return binary<&expression_parser::conjunction>({"||"}); }

    int ternary() {
        if (++depth > deepest_nesting) {
            return fail("nesting too deep");
        }
        int result = disjunction();
        if (result >= 0 && take("?")) {
            // Both branches are read by ternary itself, so chains group to the right: n==1 ? 0 :
            // n==2 ? 1 : 2 has the second choice whole as its last operand.
            const int when_true = ternary();
            if (when_true < 0) {
                result = -1;
            } else if (!take(":")) {
                result = fail("a : was expected");
            } else if (const int when_false = ternary(); when_false < 0) {
                result = -1;
            } else {
                result = add("?", result, when_true, when_false);
            }
        }
        --depth;
        return result;
    }
};

// Gives nothing for a division or remainder by zero, which C++ leaves undefined, or for an
// operator not in the table. The values are unsigned, so 1 - 2 wraps to the largest plural_value.
std::optional<plural_value> apply(const std::string& op, plural_value a, plural_value b) {
    if ((op == "/" || op == "%") && b == 0) {
        return std::nullopt;
    }
    constexpr std::array<std::pair<std::string_view, plural_value (*)(plural_value, plural_value)>,
                         13>
        operations = {{
            {"*", [](plural_value x, plural_value y) { return x * y; }},
            {"/", [](plural_value x, plural_value y) { return x / y; }},
            {"%", [](plural_value x, plural_value y) { return x % y; }},
            {"+", [](plural_value x, plural_value y) { return x + y; }},
            {"-", [](plural_value x, plural_value y) { return x - y; }},
            {"<", [](plural_value x, plural_value y) { return static_cast<plural_value>(x < y); }},
            {">", [](plural_value x, plural_value y) { return static_cast<plural_value>(x > y); }},
            {"<=",
             [](plural_value x, plural_value y) { return static_cast<plural_value>(x <= y); }},
            {">=",
             [](plural_value x, plural_value y) { return static_cast<plural_value>(x >= y); }},
            {"==",
             [](plural_value x, plural_value y) { return static_cast<plural_value>(x == y); }},
            {"!=",
             [](plural_value x, plural_value y) { return static_cast<plural_value>(x != y); }},
            {"&&",
             [](plural_value x, plural_value y) { return static_cast<plural_value>(x && y); }},
            {"||",
             [](plural_value x, plural_value y) { return static_cast<plural_value>(x || y); }},
        }};
    for (const auto& [name, operation] : operations) {
        if (name == op) {
            return operation(a, b);
        }
    }
    return std::nullopt;
}

// Walks the tree down from index; an operand that gives nothing makes the whole give nothing. With
// n==1 ? 0 : 1 and n = 5, the == gives 0, so the last operand is followed and the form is 1.
std::optional<plural_value> evaluate(const std::vector<plural_node>& nodes, int index,
                                     plural_value n) {
    const plural_node& node = nodes[static_cast<size_t>(index)];
    if (node.op == "n") {
        return n;
    }
    if (node.op == "number") {
        return node.value;
    }
    // Past n and number, a node has at least one operand, so this index is not the -1 of an absent
    // one.
    const std::optional<plural_value> a = evaluate(nodes, node.operands[0], n);
    if (!a) {
        return std::nullopt;
    }
    if (node.op == "!") {
        return static_cast<plural_value>(!*a);
    }
    if (node.op == "neg") {
        return -*a;
    }
    // Only the branch taken is evaluated, as C does, so that the other may divide by zero.
    if (node.op == "?") {
        return evaluate(nodes, node.operands[*a ? 1 : 2], n);
    }
    const std::optional<plural_value> b = evaluate(nodes, node.operands[1], n);
    if (!b) {
        return std::nullopt;
    }
    return apply(node.op, *a, *b);
}

// The value of "name=" among the header's "name=value;" fields, without its blanks.
std::optional<std::string_view> field(std::string_view forms, std::string_view name) {
    size_t start = 0;
    while (start < forms.size()) {
        // The last field may lack its ";": npos is then capped to the size.
        const size_t end = std::min(forms.find(';', start), forms.size());
        std::string_view part = forms.substr(start, end - start);
        part.remove_prefix(std::min(part.find_first_not_of(" \t"), part.size()));
        if (part.starts_with(name)) {
            std::string_view rest = part.substr(name.size());
            rest.remove_prefix(std::min(rest.find_first_not_of(" \t"), rest.size()));
            // The = must follow the name, blanks aside, so a longer name that only starts the same
            // is passed over.
            if (rest.starts_with('=')) {
                return rest.substr(1);
            }
        }
        start = end + 1;
    }
    return std::nullopt;
}

std::optional<int> form_count_of(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
    text.remove_suffix(text.size() - std::min(text.find_last_not_of(" \t") + 1, text.size()));
    // Checked before stoi, which would throw on a text without digits and would read "3x" as 3.
    if (text.empty() || text.size() > 2 ||
        text.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    const int count = std::stoi(std::string(text));
    return count >= 1 ? std::optional<int>(count) : std::nullopt;
}

} // namespace

// Needs the nodes parse_plural_forms made, as the last one is taken for the root. The result is
// not compared with form_count, so a caller must do that before using it as an index.
std::optional<plural_value> plural_rule::form_for(plural_value n) const {
    return evaluate(nodes, static_cast<int>(nodes.size()) - 1, n);
}

std::optional<plural_rule> parse_plural_forms(std::string_view plural_forms, std::string& error) {
    const std::optional<std::string_view> count_text = field(plural_forms, "nplurals");
    const std::optional<std::string_view> expression = field(plural_forms, "plural");
    if (!count_text || !expression) {
        error = "Plural-Forms needs nplurals=N; plural=EXPRESSION;";
        return std::nullopt;
    }
    const std::optional<int> count = form_count_of(*count_text);
    if (!count) {
        error = "nplurals is a number from 1 to 99, not \"" + std::string(*count_text) + "\"";
        return std::nullopt;
    }
    expression_parser parser;
    parser.text = *expression;
    const int root = parser.ternary();
    parser.skip_blanks();
    // The descent stops at the first character it cannot use, so anything left over is a fault: in
    // "n 1" the reader stands at the 1, character 3.
    if (root >= 0 && parser.at != parser.text.size()) {
        parser.fail("an operator or the end was expected");
    }
    if (!parser.error.empty()) {
        error = parser.error;
        return std::nullopt;
    }
    return plural_rule{*count, std::move(parser.nodes)};
}
