// SPDX-License-Identifier: MIT
// Turns the readable bitmap fonts in data/fonts into the C++ tables declared in
// platform/internal/bitmap_fonts.h. The text format is described at the top of
// data/fonts/font8x8.txt.
//
// usage: fontgen <font8x8.txt> <font8x16.txt> <out.cpp>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The codes each font must hold; a font may hold more, beyond them. The tool builds without the
// program's headers, so what platform/internal/bitmap_fonts.h says of them is repeated here:
// both fonts have ASCII's printable characters, the echo font also Latin-1's, after its control
// codes.
std::vector<char32_t> code_range(char32_t first, char32_t last) {
    std::vector<char32_t> codes;
    for (char32_t code = first; code <= last; ++code) {
        codes.push_back(code);
    }
    return codes;
}

const std::vector<char32_t> ascii_codes = code_range(0x20, 0x7E);

std::vector<char32_t> echo_codes() {
    std::vector<char32_t> codes = ascii_codes;
    for (char32_t code : code_range(0xA0, 0xFF)) {
        codes.push_back(code);
    }
    return codes;
}

// A glyph may be given to a character that shows: not to a control code or a surrogate.
bool may_have_glyph(char32_t code) {
    const bool control = code < 0x20 || (code >= 0x7F && code < 0xA0);
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return !control && !surrogate && code <= 0x10FFFF;
}

using glyph_rows = std::vector<uint8_t>;

struct glyph {
    char32_t code;
    glyph_rows rows;
};

// A fault in a font file, already worded as "file:line: what is wrong".
struct font_error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct font_reader {
    std::string path;
    int line_number = 0;

    [[noreturn]] void fail(const std::string& what) const {
        throw font_error(path + ":" + std::to_string(line_number) + ": " + what);
    }
};

// Hexadecimal as the font files write a glyph's code: two digits up to 0xFF, four or more
// above; table bytes are written as codes below 0x100 are.
std::string hex_code(char32_t code) {
    std::ostringstream text;
    text << "0x" << std::hex << std::uppercase << std::setw(code < 0x100 ? 2 : 4)
         << std::setfill('0') << static_cast<uint32_t>(code);
    return text.str();
}

// The character itself, in UTF-8, or a name for those that cannot be seen.
std::string glyph_label(char32_t code) {
    if (code == ' ') {
        return "space";
    }
    if (code == 0xA0) {
        return "nbsp";
    }
    if (code == 0xAD) {
        return "shy";
    }
    auto byte = [](char32_t bits) { return static_cast<char>(bits); };
    if (code < 0x80) {
        return {byte(code)};
    }
    if (code < 0x800) {
        return {byte(0xC0 | code >> 6), byte(0x80 | (code & 0x3F))};
    }
    if (code < 0x10000) {
        return {byte(0xE0 | code >> 12), byte(0x80 | (code >> 6 & 0x3F)),
                byte(0x80 | (code & 0x3F))};
    }
    return {byte(0xF0 | code >> 18), byte(0x80 | (code >> 12 & 0x3F)),
            byte(0x80 | (code >> 6 & 0x3F)), byte(0x80 | (code & 0x3F))};
}

bool is_ignored(const std::string& line) {
    return line.empty() || line.front() == ';' ||
           line.find_first_not_of(" \t") == std::string::npos;
}

bool is_hex_number(const std::string& text) {
    return text.size() >= 4 && text.size() <= 8 && text.starts_with("0x") &&
           std::all_of(text.begin() + 2, text.end(),
                       [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

// Reads the code of a "char 0x41 A" line and checks how it is written and labelled.
char32_t read_header(const font_reader& reader, const std::string& line) {
    std::istringstream fields(line);
    std::string keyword, code_text, label;
    fields >> keyword >> code_text >> label;
    if (keyword != "char" || !is_hex_number(code_text)) {
        reader.fail("expected 'char 0x41 A': the code in hexadecimal, then the character");
    }
    const auto code = static_cast<char32_t>(std::stoul(code_text.substr(2), nullptr, 16));
    if (!may_have_glyph(code)) {
        reader.fail("code " + code_text + " is not a character that shows");
    }
    if (code_text != hex_code(code)) {
        reader.fail("write the code " + code_text + " as " + hex_code(code));
    }
    if (label != glyph_label(code)) {
        reader.fail("glyph " + code_text + " should be labelled '" + glyph_label(code) + "'");
    }
    return code;
}

uint8_t read_row(const font_reader& reader, const std::string& line) {
    if (line.size() != 8) {
        reader.fail("a glyph row has 8 characters, this one has " + std::to_string(line.size()));
    }
    uint8_t bits = 0;
    for (std::size_t column = 0; column < line.size(); ++column) {
        if (line[column] != '#' && line[column] != '.') {
            reader.fail("column " + std::to_string(column + 1) + ": only '#' and '.' may draw");
        }
        if (line[column] == '#') {
            bits = static_cast<uint8_t>(bits | (0x80u >> column));
        }
    }
    return bits;
}

// Collects the glyphs of one font file, line by line, in ascending order of their codes.
struct font_parser {
    font_reader reader;
    std::size_t rows_per_glyph;
    const std::vector<char32_t>& required_codes;
    std::vector<glyph> glyphs;
    std::size_t required_found = 0;
    int glyph_line_number = 0;

    void check_last_glyph() const {
        if (!glyphs.empty() && glyphs.back().rows.size() != rows_per_glyph) {
            throw font_error(reader.path + ":" + std::to_string(glyph_line_number) + ": glyph " +
                             hex_code(glyphs.back().code) + " has " +
                             std::to_string(glyphs.back().rows.size()) + " rows, expected " +
                             std::to_string(rows_per_glyph));
        }
    }

    void take_row(const std::string& line) {
        if (glyphs.empty() || glyphs.back().rows.size() == rows_per_glyph) {
            reader.fail("row outside a glyph (a glyph has " + std::to_string(rows_per_glyph) +
                        " rows)");
        }
        glyphs.back().rows.push_back(read_row(reader, line));
    }

    void check_order(char32_t code) {
        if (!glyphs.empty() && code <= glyphs.back().code) {
            reader.fail("glyph " + hex_code(code) + " is a duplicate or out of order; it follows " +
                        hex_code(glyphs.back().code));
        }
        if (required_found < required_codes.size()) {
            const char32_t required = required_codes[required_found];
            if (code > required) {
                reader.fail("glyph " + hex_code(required) + " is missing or out of order; found " +
                            hex_code(code));
            }
            if (code == required) {
                ++required_found;
            }
        }
    }

    void take_header(const std::string& line) {
        check_last_glyph();
        const char32_t code = read_header(reader, line);
        check_order(code);
        glyphs.push_back({code, {}});
        glyph_line_number = reader.line_number;
    }

    void take_line(const std::string& line) {
        if (is_ignored(line)) {
            return;
        }
        if (line.front() == '#' || line.front() == '.') {
            take_row(line);
        } else {
            take_header(line);
        }
    }

    void finish() const {
        check_last_glyph();
        if (required_found < required_codes.size()) {
            reader.fail("glyph " + hex_code(required_codes[required_found]) + " is missing");
        }
    }
};

std::vector<glyph> read_font(const std::string& path, std::size_t rows_per_glyph,
                             const std::vector<char32_t>& required_codes) {
    std::ifstream file(path);
    if (!file) {
        throw font_error(path + ": cannot open");
    }
    font_parser parser{font_reader{path}, rows_per_glyph, required_codes, {}};
    std::string line;
    while (std::getline(file, line)) {
        ++parser.reader.line_number;
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        parser.take_line(line);
    }
    parser.finish();
    return parser.glyphs;
}

// The font as bitmap_fonts.h declares it: its ascending codes, then their glyphs' rows in the
// same order.
void write_font(std::ostream& out, const std::string& name, const std::vector<glyph>& glyphs) {
    const std::size_t rows_per_glyph = glyphs.front().rows.size();
    out << "\nnamespace {\n\nconst char32_t " << name << "_codes[] = {";
    for (std::size_t index = 0; index < glyphs.size(); ++index) {
        out << (index % 8 == 0 ? "\n    " : " ") << hex_code(glyphs[index].code) << ",";
    }
    out << "\n};\n\nconst uint8_t " << name << "_rows[][" << rows_per_glyph << "] = {\n";
    for (const glyph& each : glyphs) {
        out << "    /* " << glyph_label(each.code) << " */ {";
        for (std::size_t row = 0; row < each.rows.size(); ++row) {
            out << (row == 0 ? "" : ", ") << hex_code(each.rows[row]);
        }
        out << "},\n";
    }
    out << "};\n\n} // namespace\n\nconst bitmap_font " << name << " = {" << name << "_codes, &"
        << name << "_rows[0][0], " << glyphs.size() << ", " << rows_per_glyph << "};\n";
}

std::string file_name(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: fontgen <font8x8.txt> <font8x16.txt> <out.cpp>\n";
        return 1;
    }
    try {
        const auto font8x8 = read_font(argv[1], 8, ascii_codes);
        const auto font8x16 = read_font(argv[2], 16, echo_codes());
        std::ostringstream text;
        text << "// Generated by fontgen from " << file_name(argv[1]) << " and "
             << file_name(argv[2]) << "; edit those, not this file.\n\n"
             << "#include \"platform/internal/bitmap_fonts.h\"\n";
        write_font(text, "font8x8", font8x8);
        write_font(text, "font8x16", font8x16);
        std::ofstream out(argv[3], std::ios::binary);
        out << text.str();
        if (!out.flush()) {
            std::cerr << argv[3] << ": cannot write\n";
            return 1;
        }
    } catch (const font_error& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
