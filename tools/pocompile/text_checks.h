// SPDX-License-Identifier: MIT
#pragma once
// The checks of one text that need no font, alike for English, each catalogue and the
// pseudo-language: UTF-8, the %d of a format as the template has them, room in print_at's
// buffer, no empty text where the lesson needs one, letters that a key can give, and "quit"
// among the quit words.

#include <string>
#include <string_view>
#include <vector>

#include "lesson_fields.h"

// Adds "where: what is wrong" to refusals for each fault of text, a translation of english in
// the place of field.
void check_text(const lesson_field& field, std::string_view text, std::string_view english,
                const std::string& where, std::vector<std::string>& refusals);
