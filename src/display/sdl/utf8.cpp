// SPDX-License-Identifier: MIT
#include "display/sdl/utf8.h"

#include <cstdint>
#include <optional>

namespace {

// Takes one code point per call off the front of the caller's view. The lead byte gives the
// length, its payload bits and the smallest value allowed; decode_at folds in the rest and checks
// the result, and take_code_point retries one byte on after a failure.
struct sequence_start {
    int length;
    char32_t bits;
    char32_t smallest; // below this the sequence is an overlong form
};

std::optional<sequence_start> start_of(uint8_t byte) {
    if (byte < 0x80) {
        return sequence_start{1, byte, 0};
    }
    if ((byte & 0xE0) == 0xC0) {
        return sequence_start{2, byte & 0x1Fu, 0x80};
    }
    if ((byte & 0xF0) == 0xE0) {
        return sequence_start{3, byte & 0x0Fu, 0x800};
    }
    if ((byte & 0xF8) == 0xF0) {
        return sequence_start{4, byte & 0x07u, 0x10000};
    }
    // Stray continuations, 0x80 to 0xBF, and 0xF8 to 0xFF start no sequence.
    return std::nullopt;
}

bool is_continuation(uint8_t byte) {
    return (byte & 0xC0) == 0x80;
}

bool is_scalar_value(char32_t code_point) {
    return code_point <= 0x10FFFF && (code_point < 0xD800 || code_point > 0xDFFF);
}

// The code point starting at text[at], and its length in bytes.
std::optional<std::pair<char32_t, size_t>> decode_at(std::string_view text, size_t at) {
    const auto start = start_of(static_cast<uint8_t>(text[at]));
    // Checked before the loop, so that it never reads past the end of text.
    if (!start || at + static_cast<size_t>(start->length) > text.size()) {
        return std::nullopt;
    }
    char32_t code_point = start->bits;
    for (int i = 1; i < start->length; ++i) {
        const auto byte = static_cast<uint8_t>(text[at + static_cast<size_t>(i)]);
        if (!is_continuation(byte)) {
            return std::nullopt;
        }
        // E2 82 AC: 0x2, then 0x82, then 0x20AC.
        code_point = code_point << 6 | (byte & 0x3Fu);
    }
    // C0 80 decodes to 0, below 0x80, so it is refused.
    if (code_point < start->smallest || !is_scalar_value(code_point)) {
        return std::nullopt;
    }
    return std::pair{code_point, static_cast<size_t>(start->length)};
}

} // namespace

std::optional<char32_t> take_code_point(std::string_view& text) {
    while (!text.empty()) {
        if (const auto decoded = decode_at(text, 0)) {
            text.remove_prefix(decoded->second);
            return decoded->first;
        }
        // Only one byte goes: in E2 41 the 41 still comes out as A.
        text.remove_prefix(1);
    }
    return std::nullopt;
}
