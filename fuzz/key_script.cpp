// SPDX-License-Identifier: MIT
#include "key_script.h"

#include <string_view>

#include "display/display.h"
#include "display/headless/headless.h"

// The byte forms: docs/fuzzing.md.

namespace {

constexpr uint8_t named_key_marker = 0x00;
constexpr uint8_t raw_code_marker = 0x01;
constexpr uint8_t close_marker = 0x02;

} // namespace

void type_key_script(const uint8_t* bytes, size_t byte_count) {
    for (size_t at = 0; at < byte_count; ++at) {
        const uint8_t byte = bytes[at];
        const bool has_operand = at + 1 < byte_count;
        if (byte == named_key_marker && has_operand) {
            headless::press(static_cast<display::key>(bytes[++at] % display::key_count));
        } else if (byte == raw_code_marker && has_operand) {
            headless::type_code(bytes[++at]);
        } else if (byte == close_marker) {
            headless::close_window();
        } else {
            const char typed = static_cast<char>(byte);
            headless::type(std::string_view(&typed, 1));
        }
    }
}
