// SPDX-License-Identifier: MIT
// Compiles the lesson's texts into the program: English from the template, each catalogue, and
// the pseudo-language qps, written as the tables of src/language/languages.h and, for the
// checker of glyphs and rooms (tools/textcheck), where each text came from. A catalogue that is
// not whole, or a text the lesson could not show, is refused, and nothing is written: every
// fault found is named, one a line, as "file:line: entry: what is wrong". docs/languages.md
// says what a catalogue needs.
//
// usage: pocompile TEMPLATE.pot TABLES.cpp ORIGINS.cpp [CATALOGUE.po ...]

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "catalogue.h"
#include "lesson_template.h"
#include "pseudo_language.h"
#include "table_writer.h"
#include "text_checks.h"

namespace {

bool write_file(const std::string& path, const std::string& text,
                std::vector<std::string>& refusals) {
    std::ofstream file(path, std::ios::binary);
    file << text;
    file.close();
    if (!file) {
        refusals.push_back(path + ": cannot be written");
        return false;
    }
    return true;
}

// Each catalogue's language, sorted by code; two catalogues of one code are refused.
std::vector<compiled_language> catalogue_languages(const std::vector<std::string>& paths,
                                                   const lesson_template& source,
                                                   std::vector<std::string>& refusals) {
    std::map<std::string, std::string> path_of_code;
    std::vector<compiled_language> languages;
    for (const std::string& path : paths) {
        const std::optional<po_file> catalogue = read_po(path, refusals);
        if (!catalogue) {
            continue;
        }
        std::optional<compiled_language> language = compile_catalogue(*catalogue, source, refusals);
        if (!language) {
            continue;
        }
        if (const auto [at, added] = path_of_code.emplace(language->code, path); !added) {
            refusals.push_back(path + ": Language " + language->code + " is " + at->second +
                               "'s already");
            continue;
        }
        languages.push_back(std::move(*language));
    }
    std::sort(
        languages.begin(), languages.end(),
        [](const compiled_language& a, const compiled_language& b) { return a.code < b.code; });
    return languages;
}

// The pseudo-language passes the checks of a catalogue, as what it shows must be drawable.
void check_language(const compiled_language& language, std::vector<std::string>& refusals) {
    for (size_t f = 0; f < lesson_fields.size(); ++f) {
        for (const std::string& form : language.texts[f].forms) {
            check_text(lesson_fields[f], form, lesson_fields[f].english, language.texts[f].origin,
                       refusals);
        }
    }
}

int report(const std::vector<std::string>& refusals) {
    for (const std::string& refusal : refusals) {
        std::fprintf(stderr, "%s\n", refusal.c_str());
    }
    std::fprintf(stderr, "pocompile: %zu fault%s, no tables written\n", refusals.size(),
                 refusals.size() == 1 ? "" : "s");
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fputs("usage: pocompile TEMPLATE.pot TABLES.cpp ORIGINS.cpp [CATALOGUE.po ...]\n",
                   stderr);
        return 2;
    }
    std::vector<std::string> refusals;
    const std::optional<lesson_template> source = read_template(argv[1], refusals);
    if (!source) {
        return report(refusals);
    }
    std::vector<compiled_language> languages = {english_language(*source, refusals)};
    const std::vector<compiled_language> catalogues =
        catalogue_languages({argv + 4, argv + argc}, *source, refusals);
    languages.insert(languages.end(), catalogues.begin(), catalogues.end());
    languages.push_back(pseudo_language(languages.front()));
    check_language(languages.back(), refusals);
    if (refusals.empty()) {
        write_file(argv[2], language_tables_source(languages), refusals);
        write_file(argv[3], text_origins_source(languages), refusals);
    }
    return refusals.empty() ? 0 : report(refusals);
}
