// SPDX-License-Identifier: MIT
#include "table_writer.h"

#include <string_view>

#include "lesson_fields.h"
#include "quoted_text.h"

namespace {

constexpr const char* generated_note =
    "// SPDX-License-Identifier: MIT\n"
    "// Written by tools/pocompile from po/continents.pot and po/*.po: change those, not this.\n";

// An identifier of the language's texts: texts_fr, texts_pt_BR.
std::string texts_name(const compiled_language& language) {
    return "texts_" + language.code;
}

std::string text_list(const std::vector<std::string>& forms) {
    std::string list = "{";
    for (size_t i = 0; i < forms.size(); ++i) {
        list += (i == 0 ? "" : ", ") + quoted_text(forms[i]);
    }
    return list + "}";
}

// One member's initializer: a text, a counted text's forms, or an array of texts.
std::string member_initializer(const compiled_language& language, size_t& f) {
    const lesson_field& field = lesson_fields[f];
    std::string line = std::string("    .") + field.member + " = ";
    if (field.index < 0) {
        const std::vector<std::string>& forms = language.texts[f].forms;
        ++f;
        return line + (field.counted ? text_list(forms) : quoted_text(forms.front())) + ",\n";
    }
    std::vector<std::string> array;
    for (; f < lesson_fields.size() && std::string_view(lesson_fields[f].member) == field.member;
         ++f) {
        array.push_back(language.texts[f].forms.front());
    }
    return line + text_list(array) + ",\n";
}

std::string language_texts(const compiled_language& language) {
    std::string source = "const lesson_texts " + texts_name(language) + " = {\n";
    for (size_t f = 0; f < lesson_fields.size();) {
        source += member_initializer(language, f);
    }
    return source + "};\n\n";
}

} // namespace

std::string language_tables_source(const std::vector<compiled_language>& languages) {
    std::string source = generated_note;
    source += "#include \"language/languages.h\"\n\nnamespace {\n\n";
    for (const compiled_language& language : languages) {
        source += language_texts(language);
    }
    source += "} // namespace\n\nconst lesson_language lesson_languages[] = {\n";
    for (const compiled_language& language : languages) {
        source += "    {" + quoted_text(language.code) + ", " + quoted_text(language.native_name) +
                  ", " + (language.listed ? "true" : "false") + ", &" + texts_name(language) +
                  "},\n";
    }
    source += "};\n\nconst int lesson_language_count = " + std::to_string(languages.size()) + ";\n";
    return source;
}

std::string text_origins_source(const std::vector<compiled_language>& languages) {
    std::string source = generated_note;
    source += "#include \"text_origins.h\"\n\nconst text_origin text_origins[] = {\n";
    size_t count = 0;
    for (const compiled_language& language : languages) {
        for (size_t f = 0; f < lesson_fields.size(); ++f, ++count) {
            source += "    {" + quoted_text(language.code) + ", " +
                      quoted_text(field_name(lesson_fields[f])) + ", " +
                      quoted_text(language.texts[f].origin) + "},\n";
        }
    }
    return source + "};\n\nconst int text_origin_count = " + std::to_string(count) + ";\n";
}
