// SPDX-License-Identifier: MIT
#pragma once
// The language a locale asks for, as main chooses it when the command line does not
// (docs/languages.md#choosing-the-language).

#include <span>
#include <string_view>

#include "language/lesson_texts.h"
#include "platform/process.h"

// The value that names the language of messages, in POSIX's order: LC_ALL, then LC_MESSAGES,
// then LANG, an empty one counting as unset; "" when none is set.
std::string_view messages_locale(const locale_variables& variables);

// The listed language of languages (English first, as language/languages.h holds them) that a
// locale of the form language[_territory][.codeset][@modifier] names: by language and
// territory (pt_BR) when that is there, else by language (pt); English for any other, for C
// and POSIX, and for a value of another form or of more than longest_locale bytes. The value
// is only compared, never used as a path.
const lesson_language& language_of_locale(std::string_view locale,
                                          std::span<const lesson_language> languages);

inline constexpr size_t longest_locale = 64;
