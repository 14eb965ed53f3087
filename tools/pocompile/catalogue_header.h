// SPDX-License-Identifier: MIT
#pragma once
// The header of a catalogue (msgid ""): the fields that name its language, its name for itself
// and its plural rule (docs/languages.md#adding-a-language).

#include <optional>
#include <string>
#include <vector>

#include "plural_rule.h"
#include "po_reader.h"

// The code, the native name and the plural rule of the catalogue's header.
struct catalogue_header {
    std::string code;
    std::string native_name;
    plural_rule plural;
};

// The header of the catalogue, whose first entry is its header, or nothing with what is wrong
// added to refusals: a field missing, a code of another form (or en, or qps), a charset other
// than UTF-8, a plural rule that cannot be read.
std::optional<catalogue_header> read_header(const po_file& catalogue,
                                            std::vector<std::string>& refusals);
