// SPDX-License-Identifier: MIT
// Arbitrary bytes as the map picture file, through the real reader into the headless backend,
// then one continent lit and put out on whatever picture was drawn. A file is either drawn or
// refused with status 2 (docs/map-file.md).

#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "continents/continent_table.h"
#include "continents/highlight.h"
#include "harness/headless_program.h"
#include "map/show_map.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/internal/screen.h"
#include "shared/run_state.h"

namespace {

// The file is written into a fresh directory of this process's own (mkdtemp), which the reader
// is pointed at.
// The current directory is looked in first, so one holding a map would shadow it.
struct map_directory {
    std::filesystem::path directory;
    std::filesystem::path file;

    map_directory() {
        if (std::filesystem::exists(map_file_name)) {
            std::fprintf(stderr, "run the map fuzz target where there is no %s\n", map_file_name);
            std::exit(2);
        }
        std::string name =
            (std::filesystem::temp_directory_path() / "continents-fuzz-map-XXXXXX").string();
        if (!mkdtemp(name.data())) {
            std::perror("making the map's directory");
            std::exit(2);
        }
        directory = name;
        file = directory / map_file_name;
    }
    ~map_directory() { std::filesystem::remove_all(directory); }
};

const map_directory& map_place() {
    static const map_directory made;
    return made;
}

void write_map(const uint8_t* data, size_t size) {
    std::FILE* file = std::fopen(map_place().file.c_str(), "wb");
    if (!file || std::fwrite(data, 1, size, file) != size || std::fclose(file) != 0) {
        std::perror("writing the map file");
        std::abort();
    }
}

// The file's first byte, which the reader does not examine, picks the continent: lighting all
// seven would fill the whole screen fourteen times on most pictures and slow the search.
void light_one_continent(uint8_t choice) {
    quiz_mode = 1;
    const int continent = choice % continent_count;
    highlight_on(continent);
    highlight_off(continent);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    write_map(data, size);
    reset_program();
    test_hook::use_data_directory(map_place().directory.string());
    start_graphics();
    const int status = status_of(show_map);
    if (status == -1) {
        light_one_continent(data[0]);
        present_if_changed();
    } else if (status != 2) {
        std::fprintf(stderr, "map reader ended with status %d\n", status);
        std::abort();
    }
    return 0;
}
