// SPDX-License-Identifier: MIT
// Checks every listed language's texts against the fonts that draw them and the room they have
// (place_checks.h), with the lesson's own text code and the tables the build compiled; the
// build runs it before the program, which it then lets through. Each fault is named, one a
// line, by the catalogue's file and line. The pseudo-language is not checked: it is there to
// show on the screen what longer, accented texts do.
//
// usage: textcheck DATA_DIRECTORY

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "language/languages.h"
#include "place_checks.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/internal/stroked_font.h"
#include "text_origins.h"
#include "text_places.h"

namespace {

// Where each text of each language came from, by "code field".
std::map<std::string, std::string> origins_by_text() {
    std::map<std::string, std::string> origins;
    for (int i = 0; i < text_origin_count; ++i) {
        origins[std::string(text_origins[i].language) + " " + text_origins[i].field] =
            text_origins[i].where;
    }
    return origins;
}

void check_language(const lesson_language& language,
                    const std::map<std::string, std::string>& origins,
                    std::vector<std::string>& refusals) {
    for (const placed_text& placed : placed_texts(language)) {
        const auto origin = origins.find(std::string(language.code) + " " + placed.field);
        const std::string where = origin != origins.end()
                                      ? origin->second
                                      : std::string(language.code) + " " + placed.field;
        check_placed_text(placed, where, refusals);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: textcheck DATA_DIRECTORY\n", stderr);
        return 2;
    }
    test_hook::use_data_directory(argv[1]);
    int16_t driver = DETECT;
    int16_t mode = 0;
    initgraph(driver, mode, "");
    if (!small_font()) {
        std::fprintf(stderr, "textcheck: no stroked font futural.jhf to be read in %s\n", argv[1]);
        return 2;
    }
    const std::map<std::string, std::string> origins = origins_by_text();
    std::vector<std::string> refusals;
    for (int i = 0; i < lesson_language_count; ++i) {
        if (lesson_languages[i].listed) {
            check_language(lesson_languages[i], origins, refusals);
        }
    }
    for (const std::string& refusal : refusals) {
        std::fprintf(stderr, "%s\n", refusal.c_str());
    }
    if (!refusals.empty()) {
        std::fprintf(stderr, "textcheck: %zu fault%s in the texts\n", refusals.size(),
                     refusals.size() == 1 ? "" : "s");
        return 1;
    }
    return 0;
}
