// SPDX-License-Identifier: MIT
#include "po_reader.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "quoted_text.h"

// Reads PO text line by line into entries, and has the helpers that look up an entry's flag and
// name it in messages. read_po loads the file and parse_po feeds its lines to po_parser, whose
// read_line picks the comment, continuation or keyword reader. These share the entry being built
// and the place in it, at, which decides what may come next. A blank line, a comment, a new entry
// or the end of the text closes an entry and hands it to the file. A refusal stops the reading
// after its line, and no entries are returned then.
bool po_entry::has_flag(std::string_view flag) const {
    return std::find(flags.begin(), flags.end(), flag) != flags.end();
}

// An empty context is still named, which keeps it distinct from no context.
std::string entry_name(const std::optional<std::string>& context, const std::string& id) {
    std::string name = context ? "msgctxt " + quoted_text(*context) + " " : "";
    return name + "msgid " + quoted_text(id);
}

namespace {

// Where the reader stands in an entry: the keyword whose string a continuation line extends.
enum class part { none, context, id, id_plural, strings };

// The state of one parse. refusals is the caller's list and may already hold the faults of other
// files, so failed, not the list's size, tells whether this parse went wrong.
struct po_parser {
    po_file file;
    std::vector<std::string>& refusals;
    int line_number = 0;
    po_entry entry;
    part at = part::none;
    std::vector<std::string> next_flags;
    bool failed = false;

    po_parser(const std::string& path, std::vector<std::string>& refused)
        : file{path, {}}, refusals(refused) {}

    void refuse(const std::string& what) {
        refusals.push_back(file.path + ":" + std::to_string(line_number) + ": " + what);
        failed = true;
    }

    // An entry is complete once a msgstr was begun, and refused if it stopped earlier. Outside an
    // entry nothing is stored, so a blank line followed by a comment may call this twice.
    void finish_entry() {
        if (at == part::strings) {
            file.entries.push_back(std::move(entry));
        } else if (at != part::none) {
            refuse("the entry that starts at line " + std::to_string(entry.line) +
                   " ends before its msgstr");
            return;
        }
        // The entry may have been moved from, so it is replaced before the next one is built.
        entry = po_entry{};
        at = part::none;
    }

    void start_entry() {
        // Must come first: it stores the old entry, whose flags and line are overwritten below.
        finish_entry();
        entry.flags = std::move(next_flags);
        next_flags.clear();
        entry.line = line_number;
    }

    // read_keyword moves at to a part only after creating its string, so the optionals and back()
    // hold something here.
    std::string* string_at() {
        switch (at) {
        case part::context:
            return &*entry.context;
        case part::id:
            return &entry.id;
        case part::id_plural:
            return &*entry.id_plural;
        case part::strings:
            return &entry.strings.back();
        case part::none:
            break;
        }
        return nullptr;
    }

    void read_flags(std::string_view text) {
        std::istringstream words{std::string(text)};
        for (std::string flag; std::getline(words, flag, ',');) {
            const auto first = flag.find_first_not_of(" \t");
            const auto last = flag.find_last_not_of(" \t");
            // Pieces of nothing but blanks, as between two commas, are dropped.
            if (first != std::string::npos) {
                next_flags.push_back(flag.substr(first, last - first + 1));
            }
        }
    }

    void read_comment(std::string_view line) {
        // A comment may stand before an entry or after its msgstr, but not between its first
        // keyword and its msgstr.
        if (at != part::none && at != part::strings) {
            refuse("a comment inside the entry that starts at line " + std::to_string(entry.line));
            return;
        }
        finish_entry();
        // Flags belong to the entry below, which has not begun yet, so they wait in next_flags
        // until start_entry takes them. Several such lines add up.
        if (line.starts_with("#,")) {
            read_flags(line.substr(2));
        }
    }

    // The quoted string that line holds from its start, unescaped; nothing but blanks after it.
    std::optional<std::string> read_string(std::string_view line) {
        if (line.empty() || line.front() != '"') {
            refuse("a quoted string was expected");
            return std::nullopt;
        }
        std::string text;
        size_t i = 1;
        for (; i < line.size() && line[i] != '"'; ++i) {
            if (line[i] != '\\') {
                text += line[i];
                continue;
            }
            // Steps onto the escaped character, so that an escaped quote does not end the string.
            // A backslash at the end of the line leaves i at the size, which is refused below as
            // not closed.
            if (++i == line.size()) {
                break;
            }
            const std::optional<char> unescaped = unescape(line[i]);
            if (!unescaped) {
                refuse(std::string("unknown escape \\") + line[i] +
                       ": the texts take \\n, \\t, \\\" and \\\\");
                return std::nullopt;
            }
            text += *unescaped;
        }
        if (i >= line.size()) {
            refuse("the string is not closed on its line");
            return std::nullopt;
        }
        if (line.substr(i + 1).find_first_not_of(" \t") != std::string_view::npos) {
            refuse("text after the closing quote");
            return std::nullopt;
        }
        return text;
    }

    void read_keyword(std::string_view keyword, std::string_view rest) {
        if (keyword == "msgctxt") {
            start_entry();
            entry.context.emplace();
            at = part::context;
        } else if (keyword == "msgid") {
            // After msgctxt the entry has already begun and keeps that line as its own.
            if (at != part::context) {
                start_entry();
            }
            at = part::id;
        } else if (keyword == "msgid_plural") {
            if (at != part::id) {
                refuse("msgid_plural comes right after the msgid");
                return;
            }
            entry.id_plural.emplace();
            at = part::id_plural;
        } else if (keyword == "msgstr") {
            if (at != part::id) {
                refuse(entry.id_plural
                           ? "an entry with msgid_plural takes msgstr[0], msgstr[1], ..."
                           : "msgstr comes once, after the msgid");
                return;
            }
            entry.strings.emplace_back();
            at = part::strings;
        } else if (keyword.starts_with("msgstr[")) {
            // The index must equal the count of strings so far, so gaps and repeats are refused:
            // after msgstr[0] only msgstr[1] fits.
            const std::string expected = "msgstr[" + std::to_string(entry.strings.size()) + "]";
            // A plain msgstr also leaves at on strings, hence the test for id_plural.
            if (!entry.id_plural || (at != part::id_plural && at != part::strings)) {
                refuse("msgstr[N] comes after a msgid_plural");
                return;
            }
            if (keyword != expected) {
                refuse(std::string(keyword) + " where " + expected + " was expected");
                return;
            }
            entry.strings.emplace_back();
            at = part::strings;
        } else {
            refuse("unknown keyword " + std::string(keyword));
            return;
        }
        // With nothing after the keyword this passes an empty view, which read_string refuses.
        read_continuation(rest.substr(std::min(rest.find_first_not_of(" \t"), rest.size())));
    }

    // Serves a keyword's own string and the lines after it alike, by appending: msgid "" followed
    // by "ab" and "cd" gives abcd.
    void read_continuation(std::string_view line) {
        std::string* extended = string_at();
        if (!extended) {
            refuse("a string outside an entry");
            return;
        }
        if (std::optional<std::string> text = read_string(line)) {
            *extended += *text;
        }
    }

    void read_line(std::string_view line) {
        const size_t start = line.find_first_not_of(" \t");
        if (start == std::string_view::npos) {
            finish_entry();
            return;
        }
        line.remove_prefix(start);
        if (line.front() == '#') {
            read_comment(line);
        } else if (line.front() == '"') {
            read_continuation(line);
        } else {
            // A quote ends the keyword too, so no blank is needed before the string.
            const size_t end = std::min(line.find_first_of(" \t\""), line.size());
            read_keyword(line.substr(0, end), line.substr(end));
        }
    }

    static std::optional<char> unescape(char code) {
        switch (code) {
        case 'n':
            return '\n';
        case 't':
            return '\t';
        case '"':
            return '"';
        case '\\':
            return '\\';
        default:
            return std::nullopt;
        }
    }
};

} // namespace

std::optional<po_file> parse_po(std::string_view text, const std::string& path,
                                std::vector<std::string>& refusals) {
    po_parser parser(path, refusals);
    // The UTF-8 byte order mark would otherwise be read as the start of a keyword.
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    while (!text.empty() && !parser.failed) {
        ++parser.line_number;
        const size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        // For lines that end in CR LF: a CR left on would be refused as text after the closing
        // quote.
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        parser.read_line(line);
        // The last line may lack its newline; end + 1 would then lie past the text.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    if (!parser.failed) {
        // The last entry may have no blank line after it. Closing it can fail as well, so failed
        // is tested again below.
        parser.finish_entry();
    }
    if (parser.failed) {
        return std::nullopt;
    }
    return std::move(parser.file);
}

std::optional<po_file> read_po(const std::string& path, std::vector<std::string>& refusals) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    // The state of file is tested, not that of text: an empty file makes the << fail on text, yet
    // it counts as read and gives no entries.
    if (!file) {
        refusals.push_back(path + ": cannot be read");
        return std::nullopt;
    }
    return parse_po(text.str(), path, refusals);
}
