// SPDX-License-Identifier: MIT
#pragma once
// Where each text of the languages' tables came from, as tools/pocompile writes it beside the
// tables: a refusal here names the catalogue's file and line as the compiler's do.

struct text_origin {
    const char* language; // "fr"
    const char* field;    // lesson_texts's member: "label_names[2]", "got_correct"
    const char* where;    // "po/fr.po:57: msgctxt "label" msgid "AFRICA""
};

extern const text_origin text_origins[];
extern const int text_origin_count;
