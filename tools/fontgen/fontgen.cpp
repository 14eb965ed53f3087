// SPDX-License-Identifier: MIT
// Turns the readable bitmap fonts in data/fonts into the C++ tables declared in
// platform/internal/bitmap_fonts.h. The text format is described at the top of
// data/fonts/font8x8.txt.
//
// usage: fontgen <font8x8.txt> <font8x16.txt> <out.cpp>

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

// The codes that platform/internal/bitmap_fonts.h gives glyphs to; the tool builds without the
// program's headers, so they are repeated here. Both fonts have ASCII's printable characters; the
// echo font also Latin-1's, after its control codes.
std::vector<int> code_range(int first, int last) {
    std::vector<int> codes;
    for (int code = first; code <= last; ++code)
        codes.push_back(code);
    return codes;
}

const std::vector<int> ascii_codes = code_range(0x20, 0x7E);

std::vector<int> echo_codes() {
    std::vector<int> codes = ascii_codes;
    for (int code : code_range(0xA0, 0xFF))
        codes.push_back(code);
    return codes;
}

using glyph_rows = std::vector<uint8_t>;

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

// Two hexadecimal digits, as both the glyph codes and the table bytes are written.
std::string hex_code(int code) {
    std::ostringstream text;
    text << "0x" << std::hex << std::uppercase << std::setw(2) << std::setfill('0') << code;
    return text.str();
}

// The character itself, in UTF-8, or a name for those that cannot be seen.
std::string glyph_label(int code) {
    if (code == ' ')
        return "space";
    if (code == 0xA0)
        return "nbsp";
    if (code == 0xAD)
        return "shy";
    if (code < 0x80)
        return std::string(1, static_cast<char>(code));
    return {static_cast<char>(0xC0 | code >> 6), static_cast<char>(0x80 | (code & 0x3F))};
}

bool is_ignored(const std::string& line) {
    return line.empty() || line.front() == ';' ||
           line.find_first_not_of(" \t") == std::string::npos;
}

// Reads "char 0x41 A" and checks that it introduces the glyph expected next.
void read_header(const font_reader& reader, const std::string& line, int expected_code) {
    std::istringstream fields(line);
    std::string keyword, code_text, label;
    fields >> keyword >> code_text >> label;
    const bool has_code = code_text.size() == 4 && code_text.starts_with("0x") &&
                          std::isxdigit(static_cast<unsigned char>(code_text[2])) &&
                          std::isxdigit(static_cast<unsigned char>(code_text[3]));
    if (keyword != "char" || !has_code) {
        reader.fail("expected 'char " + hex_code(expected_code) + " " + glyph_label(expected_code) +
                    "'");
    }
    const int code = std::stoi(code_text.substr(2), nullptr, 16);
    if (code < expected_code) {
        reader.fail("glyph " + code_text + " is a duplicate or out of order; expected " +
                    hex_code(expected_code));
    }
    if (code > expected_code) {
        reader.fail("glyph " + hex_code(expected_code) + " is missing or out of order; found " +
                    code_text);
    }
    if (label != glyph_label(code)) {
        reader.fail("glyph " + code_text + " should be labelled '" + glyph_label(code) + "'");
    }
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

// Collects the glyphs of one font file, line by line, in code order.
struct font_parser {
    font_reader reader;
    std::size_t rows_per_glyph;
    const std::vector<int>& codes;
    std::vector<glyph_rows> glyphs;
    int glyph_line_number = 0;

    int next_code() const { return codes[glyphs.size()]; }

    void check_last_glyph() const {
        if (!glyphs.empty() && glyphs.back().size() != rows_per_glyph) {
            throw font_error(reader.path + ":" + std::to_string(glyph_line_number) + ": glyph " +
                             hex_code(codes[glyphs.size() - 1]) + " has " +
                             std::to_string(glyphs.back().size()) + " rows, expected " +
                             std::to_string(rows_per_glyph));
        }
    }

    void take_row(const std::string& line) {
        if (glyphs.empty() || glyphs.back().size() == rows_per_glyph) {
            reader.fail("row outside a glyph (a glyph has " + std::to_string(rows_per_glyph) +
                        " rows)");
        }
        glyphs.back().push_back(read_row(reader, line));
    }

    void take_header(const std::string& line) {
        check_last_glyph();
        if (glyphs.size() == codes.size()) {
            reader.fail("text after the last glyph " + hex_code(codes.back()));
        }
        read_header(reader, line, next_code());
        glyphs.emplace_back();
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
        if (glyphs.size() != codes.size()) {
            reader.fail("glyph " + hex_code(next_code()) + " is missing");
        }
    }
};

std::vector<glyph_rows> read_font(const std::string& path, std::size_t rows_per_glyph,
                                  const std::vector<int>& codes) {
    std::ifstream file(path);
    if (!file) {
        throw font_error(path + ": cannot open");
    }
    font_parser parser{font_reader{path}, rows_per_glyph, codes, {}};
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

void write_table(std::ostream& out, const std::string& name, const std::string& count_name,
                 const std::vector<glyph_rows>& glyphs, const std::vector<int>& codes) {
    out << "\nconst uint8_t " << name << "[" << count_name << "][" << glyphs.front().size()
        << "] = {\n";
    for (std::size_t index = 0; index < glyphs.size(); ++index) {
        out << "    /* " << glyph_label(codes[index]) << " */ {";
        for (std::size_t row = 0; row < glyphs[index].size(); ++row) {
            out << (row == 0 ? "" : ", ") << hex_code(glyphs[index][row]);
        }
        out << "},\n";
    }
    out << "};\n";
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
        const std::vector<int> font8x16_codes = echo_codes();
        const auto font8x16 = read_font(argv[2], 16, font8x16_codes);
        std::ostringstream text;
        text << "// Generated by fontgen from " << file_name(argv[1]) << " and "
             << file_name(argv[2]) << "; edit those, not this file.\n\n"
             << "#include \"platform/internal/bitmap_fonts.h\"\n";
        write_table(text, "font8x8_glyphs", "bitmap_font_glyph_count", font8x8, ascii_codes);
        write_table(text, "font8x16_glyphs", "echo_font_glyph_count", font8x16, font8x16_codes);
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
