// SPDX-License-Identifier: MIT
// The real map, damaged as a power loss or a bad copy leaves it: each copy is refused with its
// fault before anything is drawn, and the whole one is drawn.

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "lesson_harness.h"
#include "map/show_map.h"
#include "platform/files.h"
#include "support/scratch_directory.h"

namespace {

using map_bytes = std::vector<char>;

map_bytes real_map() {
    std::ifstream file(std::filesystem::path(TEST_DATA_DIR) / map_file_name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void zero(map_bytes& bytes, size_t from, size_t count) {
    std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(from), count, '\0');
}

// The real map's layout: a 27-byte header, then five strips of 31,046 bytes.
constexpr size_t header_bytes = 27;
constexpr size_t strip_bytes = 31046;

struct damage {
    const char* name;
    std::function<void(map_bytes&)> change;
    const char* fault; // null: the map is whole, and drawn
};

const damage damages[] = {
    {"whole", [](map_bytes&) {}, nullptr},
    {"zeros at the real size", [](map_bytes& b) { zero(b, 0, b.size()); },
     "the picture data starts inside the header"},
    {"its first 4 KB zeroed", [](map_bytes& b) { zero(b, 0, 4096); },
     "the picture data starts inside the header"},
    {"everything past the header zeroed",
     [](map_bytes& b) { zero(b, header_bytes, b.size() - header_bytes); },
     "a picture block is not the size of its strip"},
    {"the last strip's head zeroed",
     [](map_bytes& b) { zero(b, header_bytes + 4 * strip_bytes, 4); },
     "a picture block is not the size of its strip"},
    {"a header half as wide as its blocks", [](map_bytes& b) { b[19] = 63, b[20] = 1; },
     "a picture block is not the size of its strip"},
    {"a header shorter than its blocks",
     [](map_bytes& b) { b[21] = static_cast<char>(239), b[22] = 0; },
     "a picture block is not the size of its strip"},
    {"a byte cut from the end", [](map_bytes& b) { b.pop_back(); },
     "the file is shorter than the picture it announces"},
    {"cut inside the header", [](map_bytes& b) { b.resize(20); },
     "the file is shorter than its header"},
};

TEST(damaged_map, each_damage_is_refused_before_anything_is_drawn) {
    const map_bytes real = real_map();
    ASSERT_EQ(real.size(), header_bytes + 5 * strip_bytes) << "the real map's layout changed";
    const scratch_directory scratch;
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(scratch.path);
    for (const damage& d : damages) {
        SCOPED_TRACE(d.name);
        map_bytes bytes = real;
        d.change(bytes);
        std::ofstream(map_file_name, std::ios::binary | std::ios::trunc)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        start_fresh_run();
        const int status = status_of(show_map);
        if (!d.fault) {
            EXPECT_EQ(status, -1) << "the whole map is drawn and the run goes on";
            EXPECT_LT(count_pixels(0), 640 * 480) << "the map is drawn";
            continue;
        }
        EXPECT_EQ(status, 2);
        EXPECT_EQ(headless::errors_shown(),
                  std::vector<std::string>{std::string(map_file_name) + ": " + d.fault});
        EXPECT_EQ(count_pixels(0), 640 * 480) << "nothing is drawn";
    }
    std::filesystem::current_path(previous);
}

} // namespace
