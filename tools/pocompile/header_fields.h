// SPDX-License-Identifier: MIT
#pragma once
// The fields of a PO file's header entry (msgid ""), "Name: value" a line.

#include <optional>
#include <string>
#include <string_view>

#include "po_reader.h"

// The value of the named field, without the blanks around it; nothing when the header has none.
std::optional<std::string> header_field(const po_entry& header, std::string_view name);
