// SPDX-License-Identifier: MIT
// Turns an icon drawn in a text file (docs/icons.md) into the C++ table of the window's icon,
// declared in display/sdl/window_icon.h.
//
// usage: icongen <icon.txt> <out.cpp>

#include <fstream>
#include <iostream>

#include "icon_text.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: icongen <icon.txt> <out.cpp>\n";
        return 2;
    }
    try {
        const icon_pixels icon = read_icon_text(argv[1]);
        std::ofstream out(argv[2]);
        out << "// Made by tools/icongen from " << argv[1] << "; do not edit.\n"
            << "#include \"display/sdl/window_icon.h\"\n\n"
            << "static_assert(window_icon_size_px == " << icon.size_px << ");\n"
            << "const uint8_t window_icon_rgb[window_icon_size_px * window_icon_size_px * 3] = {";
        for (size_t i = 0; i < icon.rgb.size(); ++i) {
            out << (i % 24 == 0 ? "\n    " : " ") << int{icon.rgb[i]} << ",";
        }
        out << "\n};\n";
        if (!out.flush()) {
            std::cerr << "icongen: cannot write " << argv[2] << "\n";
            return 1;
        }
    } catch (const icon_text_error& error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
    return 0;
}
