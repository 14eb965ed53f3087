// SPDX-License-Identifier: MIT
#include "catalogue.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "header_fields.h"
#include "lesson_fields.h"
#include "quoted_text.h"
#include "text_checks.h"
#include "text_rules.h"

namespace {

// "fr" or "pt_BR": two or three small letters, then perhaps a territory's two capitals.
bool is_language_code(std::string_view code) {
    const size_t letters = std::min(code.find('_'), code.size());
    const auto all_of = [](std::string_view text, int (*test)(int)) {
        return std::all_of(text.begin(), text.end(),
                           [test](char c) { return test(static_cast<unsigned char>(c)) != 0; });
    };
    const std::string_view language = code.substr(0, letters);
    if (language.size() < 2 || language.size() > 3 || !all_of(language, std::islower)) {
        return false;
    }
    if (letters == code.size()) {
        return true;
    }
    const std::string_view territory = code.substr(letters + 1);
    return territory.size() == 2 && all_of(territory, std::isupper);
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

// The code, the native name and the plural rule of the catalogue's header.
struct catalogue_header {
    std::string code;
    std::string native_name;
    plural_rule plural;
};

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

// The catalogue's entries by their key, refusing those the template has not and those twice.
std::map<std::string, const po_entry*> entries_by_key(const po_file& catalogue,
                                                      const lesson_template& source,
                                                      std::vector<std::string>& refusals) {
    std::map<std::string, const po_entry*> template_entries;
    for (const po_entry& entry : source.file.entries) {
        template_entries[entry_key(entry.context, entry.id)] = &entry;
    }
    std::map<std::string, const po_entry*> found;
    for (size_t e = 1; e < catalogue.entries.size(); ++e) {
        const po_entry& entry = catalogue.entries[e];
        const std::string key = entry_key(entry.context, entry.id);
        const std::string origin = entry_origin(catalogue.path, entry);
        if (!template_entries.contains(key)) {
            refusals.push_back(origin + ": not in the template " + source.file.path +
                               " (msgmerge marks an entry the template has dropped as #~)");
        } else if (const auto [at, added] = found.emplace(key, &entry); !added) {
            refusals.push_back(origin +
                               ": a second entry of the same msgctxt and msgid, the "
                               "first at line " +
                               std::to_string(at->second->line));
        }
    }
    return found;
}

// The shape of the entry for its field: one msgstr, or one msgstr[N] for each plural form.
bool has_field_shape(const lesson_field& field, const po_entry& entry, int form_count,
                     const std::string& origin, std::vector<std::string>& refusals) {
    if (field.counted && !entry.id_plural) {
        refusals.push_back(origin +
                           ": a counted text needs its msgid_plural and msgstr[0] to "
                           "msgstr[" +
                           std::to_string(form_count - 1) + "]");
        return false;
    }
    if (!field.counted && entry.id_plural) {
        refusals.push_back(origin + ": has a msgid_plural, and its text is not counted");
        return false;
    }
    if (field.counted && std::ssize(entry.strings) != form_count) {
        refusals.push_back(
            origin + ": " + std::to_string(entry.strings.size()) +
            " plural forms, and Plural-Forms says nplurals=" + std::to_string(form_count));
        return false;
    }
    return true;
}

// Whether the entry is there to be compiled: translated, and not fuzzy.
bool is_whole(const lesson_field& field, const po_entry& entry, const std::string& origin,
              std::vector<std::string>& refusals) {
    if (entry.has_flag("fuzzy")) {
        refusals.push_back(origin + ": fuzzy; a language ships only when whole: check the "
                                    "translation and take its fuzzy flag away");
        return false;
    }
    const bool untranslated = std::any_of(entry.strings.begin(), entry.strings.end(),
                                          [](const std::string& text) { return text.empty(); });
    if (untranslated && field.use != text_use::other_answers) {
        refusals.push_back(origin + ": not translated; a language ships only when whole");
        return false;
    }
    return true;
}

compiled_text compile_entry(const lesson_field& field, const po_entry& entry,
                            const std::vector<size_t>& count_forms, const std::string& origin,
                            std::vector<std::string>& refusals) {
    compiled_text text{{}, origin};
    if (field.counted) {
        for (size_t form = 0; form < entry.strings.size(); ++form) {
            const std::string where = origin + ": msgstr[" + std::to_string(form) + "]";
            check_text(field, entry.strings[form], entry.id, where, refusals);
        }
        for (const size_t form : count_forms) {
            text.forms.push_back(entry.strings[form]);
        }
    } else {
        check_text(field, entry.strings.front(), entry.id, origin, refusals);
        text.forms.push_back(entry.strings.front());
    }
    return text;
}

// A key that both answers would be two answers at once.
void check_letters(const std::vector<std::optional<compiled_text>>& texts,
                   std::vector<std::string>& refusals) {
    const auto text_of = [&](std::string_view member) -> const std::optional<compiled_text>& {
        const auto field = std::find_if(lesson_fields.begin(), lesson_fields.end(),
                                        [&](const lesson_field& f) { return f.member == member; });
        return texts[static_cast<size_t>(field - lesson_fields.begin())];
    };
    const std::optional<compiled_text>& yes = text_of("yes_letters");
    const std::optional<compiled_text>& no = text_of("no_letters");
    if (!yes || !no) {
        return;
    }
    const std::vector<std::string> no_letters = utf8_characters(no->forms.front());
    for (const std::string& letter : utf8_characters(yes->forms.front())) {
        if (std::find(no_letters.begin(), no_letters.end(), letter) != no_letters.end()) {
            refusals.push_back(yes->origin + ": " + letter + " answers both yes and no");
        }
    }
}

} // namespace

std::optional<compiled_language> compile_catalogue(const po_file& catalogue,
                                                   const lesson_template& source,
                                                   std::vector<std::string>& refusals) {
    if (catalogue.entries.empty() || !catalogue.entries.front().is_header()) {
        refusals.push_back(catalogue.path + ": the first entry is no header (msgid \"\")");
        return std::nullopt;
    }
    const size_t before = refusals.size();
    const std::optional<catalogue_header> header = read_header(catalogue, refusals);
    if (!header) {
        return std::nullopt;
    }
    const std::string header_where =
        catalogue.path + ":" + std::to_string(catalogue.entries.front().line) + ": Plural-Forms";
    const std::vector<size_t> count_forms = forms_of_counts(header->plural, header_where, refusals);
    const std::map<std::string, const po_entry*> entries =
        entries_by_key(catalogue, source, refusals);
    std::vector<std::optional<compiled_text>> texts(lesson_fields.size());
    for (size_t f = 0; f < lesson_fields.size(); ++f) {
        const lesson_field& field = lesson_fields[f];
        const po_entry& wanted = source.entry(f);
        const auto found = entries.find(entry_key(wanted.context, wanted.id));
        if (found == entries.end()) {
            refusals.push_back(catalogue.path + ": no entry " +
                               entry_name(wanted.context, wanted.id) + " of the template (" +
                               source.file.path + ":" + std::to_string(wanted.line) + ")");
            continue;
        }
        const po_entry& entry = *found->second;
        const std::string origin = entry_origin(catalogue.path, entry);
        if (has_field_shape(field, entry, header->plural.form_count, origin, refusals) &&
            is_whole(field, entry, origin, refusals) && !count_forms.empty()) {
            texts[f] = compile_entry(field, entry, count_forms, origin, refusals);
        }
    }
    check_letters(texts, refusals);
    if (refusals.size() != before) {
        return std::nullopt;
    }
    compiled_language language{header->code, header->native_name, true, {}};
    for (std::optional<compiled_text>& text : texts) {
        language.texts.push_back(std::move(*text));
    }
    return language;
}
