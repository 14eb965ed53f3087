// SPDX-License-Identifier: MIT
#include "header_fields.h"

namespace {

std::string_view trimmed(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
    const size_t end = text.find_last_not_of(" \t");
    return end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1);
}

} // namespace

std::optional<std::string> header_field(const po_entry& header, std::string_view name) {
    if (header.strings.empty()) {
        return std::nullopt;
    }
    std::string_view fields = header.strings.front();
    while (!fields.empty()) {
        const size_t end = std::min(fields.find('\n'), fields.size());
        const std::string_view line = fields.substr(0, end);
        const size_t colon = line.find(':');
        if (colon != std::string_view::npos && trimmed(line.substr(0, colon)) == name) {
            return std::string(trimmed(line.substr(colon + 1)));
        }
        fields.remove_prefix(std::min(end + 1, fields.size()));
    }
    return std::nullopt;
}
