// SPDX-License-Identifier: MIT
#pragma once
// A language's catalogue, po/LANG.po, compiled against the template. A catalogue ships only
// when whole: every entry of the template there, translated and not fuzzy (but "other names",
// which may stay empty), its header naming the language (Language), its own name for it
// (X-Native-Name) and its plural rule (Plural-Forms), each text passing check_text.

#include <optional>
#include <string>
#include <vector>

#include "compiled_language.h"
#include "lesson_template.h"
#include "po_reader.h"

// The language of the catalogue, or nothing with every fault found added to refusals.
std::optional<compiled_language> compile_catalogue(const po_file& catalogue,
                                                   const lesson_template& source,
                                                   std::vector<std::string>& refusals);
