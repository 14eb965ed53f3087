// SPDX-License-Identifier: MIT
#include "catalogue.h"

#include <algorithm>
#include <map>

#include "catalogue_header.h"
#include "lesson_fields.h"
#include "text_checks.h"
#include "text_rules.h"

namespace {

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
