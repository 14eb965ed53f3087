// SPDX-License-Identifier: MIT
#pragma once
// The C++ sources the build compiles: the languages' tables (src/language/languages.h), and
// where each of their texts came from, for the checker of the texts' glyphs and rooms
// (tools/textcheck/text_origins.h).

#include <string>
#include <vector>

#include "compiled_language.h"

std::string language_tables_source(const std::vector<compiled_language>& languages);

std::string text_origins_source(const std::vector<compiled_language>& languages);
