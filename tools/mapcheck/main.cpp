// SPDX-License-Identifier: MIT
// Checks a map picture the way the lesson uses it (docs/map-making.md), and writes pictures of
// it for looking at. Run: mapcheck <directory with mworld3.bgi> [<directory for pictures>]
// The program's reader looks in the current directory first (docs/data-files.md).
#include <cstdio>
#include <string>

#include "continents/continent_table.h"
#include "continents/highlight.h"
#include "map/show_map.h"
#include "map_requirements.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/headless/headless.h"
#include "platform/process.h"
#include "shared/run_state.h"

namespace {

bool show_the_map(const char* data_directory) {
    headless::reset();
    int16_t driver = DETECT, mode = 0;
    initgraph(driver, mode, "");
    use_data_directory(data_directory);
    try {
        show_map();
    } catch (const program_end&) {
        return false;
    }
    return true;
}

// The plain map, and the map with each continent highlighted.
bool write_pictures(const std::string& directory) {
    bool written = headless::save_png((directory + "/map.png").c_str());
    quiz_mode = 1;
    for (int continent = 0; continent < continent_count; ++continent) {
        highlight_on(continent);
        const std::string path = directory + "/highlight-" + std::to_string(continent) + ".png";
        written = headless::save_png(path.c_str()) && written;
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
    if (!show_the_map(argv[1]))
        return 2;
    const std::vector<map_failure> failures = check_shown_map();
    for (const map_failure& failure : failures)
        std::printf("%s\n", describe(failure).c_str());
    if (failures.empty())
        std::printf("%s meets the lesson's needs\n", find_data_file(map_file_name).c_str());
    if (argc == 3 && !write_pictures(argv[2])) {
        std::fprintf(stderr, "mapcheck: cannot write pictures into %s\n", argv[2]);
        return 2;
    }
    return failures.empty() ? 0 : 1;
}
