// SPDX-License-Identifier: MIT
#pragma once
// Reading a gettext PO file (a catalogue, or the template): its entries with their contexts,
// plural forms and flags, each with the line it starts on. Comments other than the flags are
// passed over, and so are obsolete entries ("#~").

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct po_entry {
    std::optional<std::string> context; // msgctxt
    std::string id;                     // msgid
    std::optional<std::string> id_plural;
    // msgstr, or msgstr[0], msgstr[1], ... for an entry with a plural.
    std::vector<std::string> strings;
    std::vector<std::string> flags; // from "#," lines: "fuzzy", "c-format", ...
    int line = 0;                   // the line of its first keyword

    bool has_flag(std::string_view flag) const;
    bool is_header() const { return !context && id.empty(); }
};

struct po_file {
    std::string path;
    std::vector<po_entry> entries;
};

// The entries of a PO text read from path. A line that breaks the format adds
// "path:line: what is wrong" to refusals and gives nothing.
std::optional<po_file> parse_po(std::string_view text, const std::string& path,
                                std::vector<std::string>& refusals);

// The same for the file at path; a file that cannot be read is refused by its path.
std::optional<po_file> read_po(const std::string& path, std::vector<std::string>& refusals);

// How an entry is named in a refusal: msgctxt "quiz" msgid "SCORE = %d".
std::string entry_name(const std::optional<std::string>& context, const std::string& id);
