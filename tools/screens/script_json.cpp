// SPDX-License-Identifier: MIT
#include "script_json.h"

#include <cstdio>
#include <string_view>

namespace {

std::string json_string(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            quoted += escaped;
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
}

} // namespace

std::string script_json(const lesson_script& script) {
    std::string json = "{\"calendar_s\": " + std::to_string(script.calendar_s) +
                       ",\n \"keys\": " + json_string(script.keys) + ",\n \"shots\": [";
    for (size_t i = 0; i < script.shots.size(); ++i) {
        const shot& next = script.shots[i];
        json += i ? ",\n  " : "\n  ";
        json += "{\"name\": " + json_string(next.name) + ", \"at\": \"" +
                (next.at == wait_kind::key ? "key" : "pause") +
                "\", \"keys_before\": " + std::to_string(next.keys_before) + "}";
    }
    return json + "]}\n";
}
