// SPDX-License-Identifier: MIT
#include "quoted_text.h"

namespace {

// Three octal digits always, so that a digit after the escape cannot join it.
std::string octal_escape(unsigned char code) {
    std::string escape = "\\";
    escape += static_cast<char>('0' + (code >> 6));
    escape += static_cast<char>('0' + ((code >> 3) & 7));
    escape += static_cast<char>('0' + (code & 7));
    return escape;
}

} // namespace

std::string quoted_text(std::string_view text) {
    std::string result = "\"";
    for (const char c : text) {
        const auto code = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            result += '\\';
            result += c;
        } else if (c == '\n') {
            result += "\\n";
        } else if (c == '\t') {
            result += "\\t";
        } else if (code < 0x20 || code == 0x7F) {
            result += octal_escape(code);
        } else {
            result += c;
        }
    }
    return result + "\"";
}
