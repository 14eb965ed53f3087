// SPDX-License-Identifier: MIT
#pragma once
// The template, po/continents.pot: its entries matched to lesson_fields, and English, which
// its msgids are.

#include <optional>
#include <string>
#include <vector>

#include "compiled_language.h"
#include "plural_rule.h"
#include "po_reader.h"

struct lesson_template {
    po_file file;
    plural_rule english_plural;
    std::vector<size_t> entry_of_field; // the index in file.entries of each of lesson_fields

    const po_entry& entry(size_t field) const { return file.entries[entry_of_field[field]]; }
};

// The key that tells entries apart, their context and msgid.
std::string entry_key(const std::optional<std::string>& context, const std::string& id);

// "path:line: msgctxt ... msgid ...", where a refusal of the entry points.
std::string entry_origin(const std::string& path, const po_entry& entry);

// The template at path, or nothing with what is wrong added to refusals: an entry that no text
// of the lesson is, a text of the lesson that has no entry, or either of them twice.
std::optional<lesson_template> read_template(const std::string& path,
                                             std::vector<std::string>& refusals);

// English from the template's own texts, checked as a catalogue's are. It has no other answers.
compiled_language english_language(const lesson_template& source,
                                   std::vector<std::string>& refusals);

// The form a plural rule picks for each count, checked to be one of the rule's forms; what is
// wrong goes to refusals under where.
std::vector<size_t> forms_of_counts(const plural_rule& rule, const std::string& where,
                                    std::vector<std::string>& refusals);
