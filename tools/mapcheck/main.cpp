// SPDX-License-Identifier: MIT
// Checks a map picture the way the lesson uses it (docs/map-making.md), and writes pictures of
// it for looking at. Run: mapcheck <directory with mworld3.bgi> [<directory for pictures>]
// The program's reader looks in the current directory first (docs/data-files.md).
#include <cstdio>
#include <string>

#include "continents/continent_table.h"
#include "continents/highlight.h"
#include "display/headless/headless.h"
#include "harness/headless_program.h"
#include "map/show_map.h"
#include "map_requirements.h"
#include "platform/files.h"
#include "platform/internal/screen.h"
#include "shared/run_state.h"

namespace {

bool show_the_map(const char* data_directory) {
    reset_program();
    start_graphics();
    test_hook::use_data_directory(data_directory);
    return status_of(show_map) == -1;
}

// A picture of the screen as the lesson would show it at its next wait.
bool save_shown_screen(const std::string& path) {
    present_if_changed();
    return headless::save_png(path.c_str());
}

// The plain map, and the map with each continent highlighted.
bool write_pictures(const std::string& directory) {
    bool written = save_shown_screen(directory + "/map.png");
    quiz_mode = 1;
    for (int continent = 0; continent < continent_count; ++continent) {
        highlight_on(continent);
        const std::string path = directory + "/highlight-" + std::to_string(continent) + ".png";
        written = save_shown_screen(path) && written;
        highlight_off(continent);
    }
    return written;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr,
                     "usage: mapcheck <directory with mworld3.bgi> [<picture directory>]\n");
        return 2;
    }
    if (!show_the_map(argv[1])) {
        return 2;
    }
    const std::vector<map_failure> failures = check_shown_map();
    for (const map_failure& failure : failures) {
        std::printf("%s\n", describe(failure).c_str());
    }
    if (failures.empty()) {
        std::printf("%s meets the lesson's needs\n", find_data_file(map_file_name).c_str());
    }
    if (argc == 3 && !write_pictures(argv[2])) {
        std::fprintf(stderr, "mapcheck: cannot write pictures into %s\n", argv[2]);
        return 2;
    }
    return failures.empty() ? 0 : 1;
}
