// SPDX-License-Identifier: MIT
#include "catalogue_header.h"

#include <algorithm>
#include <cctype>

#include "header_fields.h"
#include "quoted_text.h"
#include "text_rules.h"

namespace {

bool is_all_in(std::string_view text, char first, char last) {
    return std::all_of(text.begin(), text.end(), [&](char c) { return c >= first && c <= last; });
}

// "fr" or "pt_BR": two or three small letters, then perhaps a territory's two capitals.
bool is_language_code(std::string_view code) {
    const size_t letters = std::min(code.find('_'), code.size());
    const std::string_view language = code.substr(0, letters);
    if (language.size() < 2 || language.size() > 3 || !is_all_in(language, 'a', 'z')) {
        return false;
    }
    if (letters == code.size()) {
        return true;
    }
    const std::string_view territory = code.substr(letters + 1);
    return territory.size() == 2 && is_all_in(territory, 'A', 'Z');
}

void check_code(const std::string& code, const std::string& where,
                std::vector<std::string>& refusals) {
    if (!is_language_code(code)) {
        refusals.push_back(where + ": Language: " + quoted_text(code) +
                           " is no code of the form ll or ll_TT (fr, pt_BR)");
    } else if (code == "en") {
        refusals.push_back(where + ": Language: en is the template's own language");
    } else if (code == "qps") {
        refusals.push_back(where + ": Language: qps is the pseudo-language the build makes");
    }
}

bool is_utf8_charset(const std::string& content_type) {
    std::string lower;
    for (const char c : content_type) {
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return lower.find("charset=utf-8") != std::string::npos;
}

struct header_reader {
    const po_file& catalogue;
    std::vector<std::string>& refusals;
    std::string where;

    std::optional<std::string> required(std::string_view name) {
        std::optional<std::string> value = header_field(catalogue.entries.front(), name);
        if (!value || value->empty()) {
            refusals.push_back(where + ": the header has no " + std::string(name));
            return std::nullopt;
        }
        return value;
    }
};

} // namespace

std::optional<catalogue_header> read_header(const po_file& catalogue,
                                            std::vector<std::string>& refusals) {
    header_reader reader{catalogue, refusals,
                         catalogue.path + ":" + std::to_string(catalogue.entries.front().line)};
    const size_t before = refusals.size();
    const std::optional<std::string> code = reader.required("Language");
    const std::optional<std::string> native_name = reader.required("X-Native-Name");
    const std::optional<std::string> content_type = reader.required("Content-Type");
    const std::optional<std::string> forms = reader.required("Plural-Forms");
    if (code) {
        check_code(*code, reader.where, refusals);
    }
    if (native_name && !is_utf8(*native_name)) {
        refusals.push_back(reader.where + ": X-Native-Name: the name is not UTF-8");
    }
    if (content_type && !is_utf8_charset(*content_type)) {
        refusals.push_back(reader.where + ": Content-Type: the build reads catalogues in "
                                          "charset=UTF-8 only");
    }
    std::optional<plural_rule> rule;
    if (forms) {
        std::string error;
        rule = parse_plural_forms(*forms, error);
        if (!rule) {
            refusals.push_back(reader.where + ": Plural-Forms: " + error);
        }
    }
    if (refusals.size() != before) {
        return std::nullopt;
    }
    return catalogue_header{*code, *native_name, std::move(*rule)};
}
