// SPDX-License-Identifier: MIT
#include "lesson_template.h"

#include <map>

#include "header_fields.h"
#include "lesson_fields.h"
#include "text_checks.h"

std::string entry_key(const std::optional<std::string>& context, const std::string& id) {
    // The byte gettext itself puts between a context and its msgid, which neither can hold.
    return (context ? "c" + *context : std::string("-")) + '\x04' + id;
}

std::string entry_origin(const std::string& path, const po_entry& entry) {
    return path + ":" + std::to_string(entry.line) + ": " + entry_name(entry.context, entry.id);
}

std::vector<size_t> forms_of_counts(const plural_rule& rule, const std::string& where,
                                    std::vector<std::string>& refusals) {
    std::vector<size_t> forms;
    for (int n = 0; n <= most_questions; ++n) {
        const std::optional<plural_value> form = rule.form_for(static_cast<plural_value>(n));
        if (!form || *form >= static_cast<plural_value>(rule.form_count)) {
            const std::string what =
                form ? "gives form " + std::to_string(*form) +
                           ", and nplurals=" + std::to_string(rule.form_count) +
                           " numbers the forms 0 to " + std::to_string(rule.form_count - 1)
                     : "divides by zero";
            refusals.push_back(where + ": for n = " + std::to_string(n) + " the plural rule " +
                               what);
            return {};
        }
        forms.push_back(static_cast<size_t>(*form));
    }
    return forms;
}

namespace {

std::optional<plural_rule> read_plural_rule(const po_file& file,
                                            std::vector<std::string>& refusals) {
    const po_entry& header = file.entries.front();
    const std::string where = file.path + ":" + std::to_string(header.line);
    const std::optional<std::string> forms = header_field(header, "Plural-Forms");
    if (!forms) {
        refusals.push_back(where + ": the header has no Plural-Forms");
        return std::nullopt;
    }
    std::string error;
    std::optional<plural_rule> rule = parse_plural_forms(*forms, error);
    if (!rule) {
        refusals.push_back(where + ": Plural-Forms: " + error);
    }
    return rule;
}

// Each entry's field, refusing entries of no field, fields of no entry and repeated entries.
bool match_fields(lesson_template& result, std::vector<std::string>& refusals) {
    std::map<std::string, size_t> field_of_key;
    for (size_t f = 0; f < lesson_fields.size(); ++f) {
        field_of_key[entry_key(lesson_fields[f].context, lesson_fields[f].english)] = f;
    }
    const size_t unmatched = result.file.entries.size();
    result.entry_of_field.assign(lesson_fields.size(), unmatched);
    const size_t before = refusals.size();
    for (size_t e = 1; e < result.file.entries.size(); ++e) {
        const po_entry& entry = result.file.entries[e];
        const auto found = field_of_key.find(entry_key(entry.context, entry.id));
        const std::string origin = entry_origin(result.file.path, entry);
        if (found == field_of_key.end()) {
            refusals.push_back(origin + ": no text of the lesson (tools/pocompile/"
                                        "lesson_fields.cpp lists them)");
        } else if (result.entry_of_field[found->second] != unmatched) {
            refusals.push_back(origin + ": a second entry of the same msgctxt and msgid");
        } else if (lesson_fields[found->second].counted != entry.id_plural.has_value()) {
            refusals.push_back(origin + (entry.id_plural
                                             ? ": has a msgid_plural, and its text "
                                               "is not counted"
                                             : ": a counted text needs a msgid_plural"));
        } else {
            result.entry_of_field[found->second] = e;
        }
    }
    for (size_t f = 0; f < lesson_fields.size(); ++f) {
        if (result.entry_of_field[f] == unmatched) {
            refusals.push_back(
                result.file.path + ": no entry " +
                entry_name(std::string(lesson_fields[f].context), lesson_fields[f].english) +
                " for lesson_texts's " + field_name(lesson_fields[f]));
        }
    }
    return refusals.size() == before;
}

} // namespace

std::optional<lesson_template> read_template(const std::string& path,
                                             std::vector<std::string>& refusals) {
    std::optional<po_file> file = read_po(path, refusals);
    if (!file) {
        return std::nullopt;
    }
    if (file->entries.empty() || !file->entries.front().is_header()) {
        refusals.push_back(path + ": the first entry is no header (msgid \"\")");
        return std::nullopt;
    }
    std::optional<plural_rule> rule = read_plural_rule(*file, refusals);
    if (!rule) {
        return std::nullopt;
    }
    if (rule->form_count != 2) {
        refusals.push_back(path + ": English has 2 plural forms, and Plural-Forms says " +
                           std::to_string(rule->form_count));
        return std::nullopt;
    }
    lesson_template result{std::move(*file), std::move(*rule), {}};
    if (!match_fields(result, refusals)) {
        return std::nullopt;
    }
    return result;
}

compiled_language english_language(const lesson_template& source,
                                   std::vector<std::string>& refusals) {
    compiled_language english{"en", "English", true, {}};
    for (size_t f = 0; f < lesson_fields.size(); ++f) {
        const lesson_field& field = lesson_fields[f];
        const po_entry& entry = source.entry(f);
        compiled_text text{{}, entry_origin(source.file.path, entry)};
        if (field.counted) {
            const std::string* words[] = {&entry.id, &*entry.id_plural};
            for (const size_t form :
                 forms_of_counts(source.english_plural, text.origin, refusals)) {
                text.forms.push_back(*words[form]);
            }
        } else {
            text.forms.push_back(field.use == text_use::other_answers ? "" : entry.id);
        }
        for (const std::string& form : text.forms) {
            check_text(field, form, form, text.origin, refusals);
        }
        english.texts.push_back(std::move(text));
    }
    return english;
}
