// SPDX-License-Identifier: MIT
#include "language/utf8_reading.h"

char32_t next_code_point(const char*& text) {
    const auto lead = static_cast<unsigned char>(*text++);
    if (lead < 0x80) {
        return lead;
    }
    int continuation = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    char32_t code = lead & (0x3F >> continuation);
    if (continuation == 0) {
        return not_a_code_point;
    }
    for (; continuation > 0 && (static_cast<unsigned char>(*text) & 0xC0) == 0x80; --continuation) {
        code = code << 6 | (static_cast<unsigned char>(*text++) & 0x3F);
    }
    return continuation == 0 ? code : not_a_code_point;
}
