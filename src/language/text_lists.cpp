// SPDX-License-Identifier: MIT
#include "language/text_lists.h"

namespace {

// The code point that starts at text, which it steps past; a byte of no UTF-8 sequence counts
// as a code of its own, above Latin-1, that no key gives.
char32_t next_code_point(const char*& text) {
    const auto lead = static_cast<unsigned char>(*text++);
    if (lead < 0x80) {
        return lead;
    }
    int continuation = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    char32_t code = lead & (0x3F >> continuation);
    if (continuation == 0) {
        return 0x110000;
    }
    for (; continuation > 0 && (static_cast<unsigned char>(*text) & 0xC0) == 0x80; --continuation) {
        code = code << 6 | (static_cast<unsigned char>(*text++) & 0x3F);
    }
    return continuation == 0 ? code : 0x110000;
}

} // namespace

bool list_holds(const char* list, std::string_view word) {
    if (word.empty()) {
        return false;
    }
    std::string_view rest = list;
    for (;;) {
        const size_t end = rest.find('|');
        if (rest.substr(0, end) == word) {
            return true;
        }
        if (end == std::string_view::npos) {
            return false;
        }
        rest.remove_prefix(end + 1);
    }
}

bool letters_hold(const char* letters, int key) {
    for (const char* at = letters; *at;) {
        if (next_code_point(at) == static_cast<char32_t>(key)) {
            return true;
        }
    }
    return false;
}
