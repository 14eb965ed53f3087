// SPDX-License-Identifier: MIT
#include "language/locale_language.h"

#include <optional>
#include <string>

namespace {

bool is_small_letter(char c) {
    return c >= 'a' && c <= 'z';
}

bool is_capital(char c) {
    return c >= 'A' && c <= 'Z';
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

bool is_name_character(char c) {
    return is_small_letter(c) || is_capital(c) || is_digit(c) || c == '-' || c == '_';
}

// The leading characters of text that pass the test, taken off it.
std::string_view take_while(std::string_view& text, bool (*test)(char)) {
    size_t length = 0;
    while (length < text.size() && test(text[length])) {
        ++length;
    }
    const std::string_view taken = text.substr(0, length);
    text.remove_prefix(length);
    return taken;
}

// A part after its separator (".UTF-8", "@euro"): a name of its own, which may be absent.
bool take_part(std::string_view& text, char separator) {
    if (text.empty() || text.front() != separator) {
        return true;
    }
    text.remove_prefix(1);
    return !take_while(text, is_name_character).empty();
}

struct locale_name {
    std::string_view language;  // "pt"
    std::string_view territory; // "BR", or empty
};

std::optional<locale_name> parse_locale(std::string_view text) {
    if (text.size() > longest_locale) {
        return std::nullopt;
    }
    locale_name name;
    name.language = take_while(text, is_small_letter);
    if (name.language.size() < 2 || name.language.size() > 3) {
        return std::nullopt;
    }
    if (!text.empty() && text.front() == '_') {
        text.remove_prefix(1);
        // Two capitals (BR), or a region's three digits (419).
        name.territory = take_while(text, is_capital);
        const bool is_region = name.territory.empty();
        if (is_region) {
            name.territory = take_while(text, is_digit);
        }
        if (name.territory.size() != (is_region ? 3u : 2u)) {
            return std::nullopt;
        }
    }
    if (!take_part(text, '.') || !take_part(text, '@') || !text.empty()) {
        return std::nullopt;
    }
    return name;
}

const lesson_language* listed_language(std::string_view code,
                                       std::span<const lesson_language> languages) {
    for (const lesson_language& language : languages) {
        if (language.listed && language.code == code) {
            return &language;
        }
    }
    return nullptr;
}

} // namespace

std::string_view messages_locale(const locale_variables& variables) {
    for (const char* value : {variables.lc_all, variables.lc_messages, variables.lang}) {
        if (value && *value) {
            return value;
        }
    }
    return "";
}

const lesson_language& language_of_locale(std::string_view locale,
                                          std::span<const lesson_language> languages) {
    const std::optional<locale_name> name = parse_locale(locale);
    if (!name) {
        return languages.front();
    }
    if (!name->territory.empty()) {
        const std::string with_territory =
            std::string(name->language) + "_" + std::string(name->territory);
        if (const lesson_language* language = listed_language(with_territory, languages)) {
            return *language;
        }
    }
    const lesson_language* language = listed_language(name->language, languages);
    return language ? *language : languages.front();
}
