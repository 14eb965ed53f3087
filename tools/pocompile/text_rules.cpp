// SPDX-License-Identifier: MIT
#include "text_rules.h"

#include <algorithm>

namespace {

// The length of the UTF-8 sequence that starts with this byte, 0 for a byte that starts none.
int sequence_length(unsigned char lead) {
    if (lead < 0x80) {
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        return 4;
    }
    return 0;
}

} // namespace

bool is_utf8(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = sequence_length(lead);
        if (length == 0 || i + static_cast<size_t>(length) > text.size()) {
            return false;
        }
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            if ((next & 0xC0) != 0x80) {
                return false;
            }
            code = code << 6 | (next & 0x3F);
        }
        const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
        if (overlong || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) {
            return false;
        }
        i += static_cast<size_t>(length);
    }
    return true;
}

std::vector<std::string> utf8_characters(std::string_view text) {
    std::vector<std::string> characters;
    for (size_t i = 0; i < text.size();) {
        const size_t length = std::max<size_t>(
            1, static_cast<size_t>(sequence_length(static_cast<unsigned char>(text[i]))));
        characters.emplace_back(text.substr(i, length));
        i += length;
    }
    return characters;
}

std::optional<int> number_directives(std::string_view text) {
    int count = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            continue;
        }
        if (i + 1 == text.size() || (text[i + 1] != 'd' && text[i + 1] != '%')) {
            return std::nullopt;
        }
        count += text[i + 1] == 'd' ? 1 : 0;
        ++i;
    }
    return count;
}

std::string formatted_with(std::string_view text, std::string_view number) {
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == 'd') {
            result += number;
            ++i;
        } else if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == '%') {
            result += '%';
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

std::string formatted_at_widest(std::string_view text) {
    return formatted_with(text, widest_number);
}
