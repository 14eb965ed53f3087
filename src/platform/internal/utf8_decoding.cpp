// SPDX-License-Identifier: MIT
#include "platform/internal/utf8_decoding.h"

#include <cstdint>

namespace {

struct sequence_start {
    int length_bytes;
    char32_t bits;
    char32_t smallest; // below this the sequence is an overlong form
};

constexpr sequence_start not_a_start = {0, 0, 0};

sequence_start start_of(uint8_t byte) {
    if ((byte & 0xE0) == 0xC0) {
        return {2, byte & 0x1Fu, 0x80};
    }
    if ((byte & 0xF0) == 0xE0) {
        return {3, byte & 0x0Fu, 0x800};
    }
    if ((byte & 0xF8) == 0xF0) {
        return {4, byte & 0x07u, 0x10000};
    }
    return not_a_start;
}

bool is_continuation(uint8_t byte) {
    return (byte & 0xC0) == 0x80;
}

bool is_scalar_value(char32_t code_point) {
    return code_point <= 0x10FFFF && (code_point < 0xD800 || code_point > 0xDFFF);
}

} // namespace

decoded_code_point decode_utf8(const char* text) {
    const auto lead = static_cast<uint8_t>(text[0]);
    if (lead < 0x80) {
        return {lead, 1};
    }
    constexpr decoded_code_point bad_byte = {replacement_character, 1};
    const sequence_start start = start_of(lead);
    if (start.length_bytes == 0) {
        return bad_byte;
    }
    char32_t code_point = start.bits;
    // Stops at the first byte that is not a continuation, the NUL among them.
    for (int i = 1; i < start.length_bytes; ++i) {
        const auto byte = static_cast<uint8_t>(text[i]);
        if (!is_continuation(byte)) {
            return bad_byte;
        }
        code_point = code_point << 6 | (byte & 0x3Fu);
    }
    if (code_point < start.smallest || !is_scalar_value(code_point)) {
        return bad_byte;
    }
    return {code_point, start.length_bytes};
}
