// SPDX-License-Identifier: MIT
#include "platform/internal/utf8_encoding.h"

namespace {

char continuation_byte(char32_t code_point, int shift) {
    return static_cast<char>(0x80 | (code_point >> shift & 0x3F));
}

} // namespace

size_t encode_utf8(char32_t code_point, char* out) {
    if (code_point < 0x80) {
        out[0] = static_cast<char>(code_point);
        return 1;
    }
    if (code_point < 0x800) {
        out[0] = static_cast<char>(0xC0 | code_point >> 6);
        out[1] = continuation_byte(code_point, 0);
        return 2;
    }
    if (code_point < 0x10000) {
        out[0] = static_cast<char>(0xE0 | code_point >> 12);
        out[1] = continuation_byte(code_point, 6);
        out[2] = continuation_byte(code_point, 0);
        return 3;
    }
    out[0] = static_cast<char>(0xF0 | code_point >> 18);
    out[1] = continuation_byte(code_point, 12);
    out[2] = continuation_byte(code_point, 6);
    out[3] = continuation_byte(code_point, 0);
    return 4;
}
