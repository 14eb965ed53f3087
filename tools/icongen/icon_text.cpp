// SPDX-License-Identifier: MIT
#include "icon_text.h"

#include <array>
#include <fstream>
#include <map>
#include <sstream>

namespace {

struct icon_reader {
    std::string path;
    int line_number = 0;

    [[noreturn]] void fail(const std::string& what) const {
        throw icon_text_error(path + ":" + std::to_string(line_number) + ": " + what);
    }
};

using colour = std::array<uint8_t, 3>;

bool is_ignored(const std::string& line) {
    return line.empty() || line.front() == ';';
}

// "colour ~ 0 0 85": the character, then red, green and blue, each 0-255.
void read_colour(const icon_reader& reader, const std::string& line,
                 std::map<char, colour>& colours) {
    std::istringstream fields(line);
    std::string word;
    std::string name;
    int red = -1;
    int green = -1;
    int blue = -1;
    fields >> word >> name >> red >> green >> blue;
    if (!fields || name.size() != 1 || red < 0 || red > 255 || green < 0 || green > 255 ||
        blue < 0 || blue > 255) {
        reader.fail("expected \"colour C R G B\" with R, G and B in 0-255");
    }
    if (!colours
             .emplace(name[0], colour{static_cast<uint8_t>(red), static_cast<uint8_t>(green),
                                      static_cast<uint8_t>(blue)})
             .second) {
        reader.fail(std::string("colour '") + name + "' given twice");
    }
}

int read_size(const icon_reader& reader, const std::string& line) {
    std::istringstream fields(line);
    std::string word;
    int size_px = 0;
    fields >> word >> size_px;
    if (!fields || size_px < 1 || size_px > 1024) {
        reader.fail("expected \"size N\" with N in 1-1024");
    }
    return size_px;
}

void append_row(const icon_reader& reader, const std::string& line, int size_px,
                const std::map<char, colour>& colours, std::vector<uint8_t>& rgb) {
    if (static_cast<int>(line.size()) != size_px) {
        reader.fail("a row of " + std::to_string(line.size()) + " pixels, not " +
                    std::to_string(size_px));
    }
    for (const char pixel : line) {
        const auto found = colours.find(pixel);
        if (found == colours.end()) {
            reader.fail(std::string("no colour is named '") + pixel + "'");
        }
        rgb.insert(rgb.end(), found->second.begin(), found->second.end());
    }
}

} // namespace

icon_pixels read_icon_text(const std::string& path) {
    std::ifstream file(path);
    icon_reader reader{path};
    if (!file) {
        reader.fail("cannot be opened");
    }
    std::map<char, colour> colours;
    icon_pixels icon;
    int rows = 0;
    for (std::string line; std::getline(file, line);) {
        ++reader.line_number;
        if (is_ignored(line)) {
            continue;
        }
        if (icon.size_px == 0 && line.starts_with("colour ")) {
            read_colour(reader, line, colours);
        } else if (icon.size_px == 0 && line.starts_with("size ")) {
            icon.size_px = read_size(reader, line);
        } else if (icon.size_px == 0) {
            reader.fail("expected \"colour\" or \"size\" before the rows");
        } else if (rows == icon.size_px) {
            reader.fail("more than " + std::to_string(icon.size_px) + " rows");
        } else {
            append_row(reader, line, icon.size_px, colours, icon.rgb);
            ++rows;
        }
    }
    if (icon.size_px == 0) {
        reader.fail("no \"size\" line");
    }
    if (rows != icon.size_px) {
        reader.fail(std::to_string(rows) + " rows, not " + std::to_string(icon.size_px));
    }
    return icon;
}
