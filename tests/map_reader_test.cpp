// SPDX-License-Identifier: MIT
// Reading map picture files: both layouts, the palette record, and the files that are refused.

#include <filesystem>
#include <fstream>
#include <vector>

#include "language/language_in_use.h"
#include "language/languages.h"
#include "lesson_harness.h"
#include "map/show_map.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/internal/screen.h"
#include "platform/memory.h"
#include "support/output_capture.h"
#include "support/scratch_directory.h"

namespace {

struct map_fixture {
    int16_t max_x = 639, max_y = 479;
    int32_t data_offset = 27;
    uint8_t palette_size = 16;
    std::vector<int8_t> palette = std::vector<int8_t>(16, -1);
    uint8_t unused[2] = {0, 0};
    int32_t cut_bytes = 0; // bytes missing at the end
};

void put_le(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
}

// Block i is plain colour i + 1, so each strip's top shows where the colour changes.
std::vector<uint8_t> fixture_bytes(const map_fixture& f) {
    std::vector<uint8_t> out = {f.unused[0], f.unused[1], f.palette_size};
    for (int8_t c : f.palette) {
        out.push_back(static_cast<uint8_t>(c));
    }
    put_le(out, static_cast<uint16_t>(f.max_x), 2);
    put_le(out, static_cast<uint16_t>(f.max_y), 2);
    put_le(out, static_cast<uint32_t>(f.data_offset), 4);
    // An offset far past the blocks is for a file that is refused: no padding is written.
    while (out.size() < static_cast<size_t>(std::clamp(f.data_offset, 27, 1000))) {
        out.push_back(0xEE);
    }
    const bool strips = f.max_y > 200;
    const int rows = strips ? (f.max_y + 1) / 5 + 1 : f.max_y + 1;
    const int width = f.max_x + 1;
    const size_t plane_bytes = static_cast<size_t>(width + 7) / 8;
    for (int block = 0; block < (strips ? 5 : 1); ++block) {
        const int colour = block + 1;
        put_le(out, static_cast<uint32_t>(width - 1), 2);
        put_le(out, static_cast<uint32_t>(rows - 1), 2);
        for (int row = 0; row < rows; ++row) {
            for (int plane = 0; plane < 4; ++plane) {
                out.insert(out.end(), plane_bytes, (colour >> plane) & 1 ? 0xFF : 0x00);
            }
        }
        put_le(out, 0, 2);
    }
    out.resize(out.size() - static_cast<size_t>(f.cut_bytes));
    return out;
}

class map_reader_test : public ::testing::Test {
  protected:
    void SetUp() override {
        previous = std::filesystem::current_path();
        std::filesystem::current_path(directory);
        start_fresh_run();
        test_hook::use_data_directory(directory.string());
    }
    void TearDown() override {
        std::filesystem::current_path(previous);
        test_hook::use_data_directory("");
    }
    void write_map(const map_fixture& f, const std::filesystem::path& path = map_file_name) {
        const auto bytes = fixture_bytes(f);
        write_file(path, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    }
    const scratch_directory scratch;
    const std::filesystem::path& directory = scratch.path;
    std::filesystem::path previous;
};

// The top of each block: the rows where the colour steps to the next block's.
std::vector<int> block_tops(int column) {
    std::vector<int> tops;
    int seen = -1;
    for (int y = 0; y < screen_height_px; ++y) {
        const int colour =
            graphics_screen.pixels[static_cast<size_t>(y * screen_width_px + column)];
        if (colour != seen && colour != 0) {
            tops.push_back(y);
        }
        seen = colour;
    }
    return tops;
}

TEST_F(map_reader_test, layouts_and_block_tops) {
    struct row {
        const char* name;
        int16_t max_x, max_y;
        std::vector<int> tops;
        int last_row; // bottom-most row drawn
    };
    const row rows[] = {
        {"single block at max_y 200", 639, 200, {0}, 200},
        {"strips from max_y 201", 639, 201, {0, 41, 82, 123, 164}, 204},
        {"640 by 480, last strip cut", 639, 479, {0, 97, 194, 291, 388}, 479},
        {"narrow picture", 9, 300, {0, 61, 122, 183, 244}, 304},
    };
    for (const row& r : rows) {
        start_fresh_run();
        map_fixture f;
        f.max_x = r.max_x;
        f.max_y = r.max_y;
        write_map(f);
        EXPECT_EQ(status_of(show_map), -1) << r.name;
        EXPECT_EQ(block_tops(r.max_x), r.tops) << r.name;
        EXPECT_NE(test_hook::getpixel(r.max_x, r.last_row), 0) << r.name;
        if (r.last_row < 479) {
            EXPECT_EQ(test_hook::getpixel(r.max_x, r.last_row + 1), 0) << r.name;
        }
        if (r.max_x < 639) {
            EXPECT_EQ(test_hook::getpixel(r.max_x + 1, 0), 0) << r.name;
        }
    }
}

TEST_F(map_reader_test, palette_record_and_skipped_bytes) {
    map_fixture f;
    f.data_offset = 100; // 73 bytes of 0xEE to skip
    f.unused[0] = 0xFF;
    f.unused[1] = 0x7F;
    f.palette = {10, -1, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25};
    f.palette_size = 3;
    write_map(f);
    show_map();
    EXPECT_EQ(graphics_screen.palette[0], 10);
    EXPECT_EQ(graphics_screen.palette[1], default_palette[1]);
    EXPECT_EQ(graphics_screen.palette[2], 12);
    EXPECT_EQ(graphics_screen.palette[3], default_palette[3]);
    EXPECT_EQ(block_tops(0), (std::vector<int>{0, 97, 194, 291, 388}));
    EXPECT_EQ(map_header.data_offset, 100);
}

TEST_F(map_reader_test, no_room_for_the_third_strip_ends_with_status_12) {
    write_map({});
    test_hook::heap_limit_allocations(2);
    output_capture captured_stdout(stdout);
    EXPECT_EQ(status_of(show_map), 12);
    EXPECT_EQ(captured_stdout.take(),
              "Mapview> Out of heap space.\nMapview> Press any key to abort");
    // The buffer still holds what was drawn before graphics closed.
    EXPECT_EQ(block_tops(0).size(), 2u);
    EXPECT_FALSE(graphics_screen.graphics_on);
}

TEST_F(map_reader_test, no_room_for_a_single_block_ends_with_status_12) {
    map_fixture f;
    f.max_y = 100;
    write_map(f);
    test_hook::heap_limit_allocations(0);
    output_capture unwanted_stdout(stdout);
    const int status = status_of(show_map);
    unwanted_stdout.take();
    EXPECT_EQ(status, 12);
}

TEST_F(map_reader_test, bad_files_are_refused_before_anything_is_drawn) {
    struct row {
        const char* name;
        map_fixture file;
        bool write;
        int truncate_to; // -1: whole
        const char* fault;
    };
    auto with = [](auto change) {
        map_fixture f;
        change(f);
        return f;
    };
    const row rows[] = {
        {"missing", {}, false, -1, "cannot be found or opened"},
        {"shorter than its header", {}, true, 20, "the file is shorter than its header"},
        {"a byte short of its blocks", with([](map_fixture& f) { f.cut_bytes = 1; }), true, -1,
         "the file is shorter than the picture it announces"},
        {"max_x 640", with([](map_fixture& f) { f.max_x = 640; }), true, -1,
         "the picture is wider than the screen"},
        {"max_x negative", with([](map_fixture& f) { f.max_x = -1; }), true, -1,
         "the picture is wider than the screen"},
        {"max_y 480", with([](map_fixture& f) { f.max_y = 480; }), true, -1,
         "the picture is taller than the screen"},
        {"max_y negative", with([](map_fixture& f) { f.max_y = -5; }), true, -1,
         "the picture is taller than the screen"},
        {"data_offset negative", with([](map_fixture& f) { f.data_offset = -27; }), true, -1,
         "the picture data offset is negative"},
        {"data_offset past the end", with([](map_fixture& f) { f.data_offset = 1 << 30; }), true,
         200, "the file is shorter than the picture it announces"},
    };
    // The message names the path read: the current directory's file, or the data directory's
    // when the current directory has none.
    const std::filesystem::path data_directory = directory / "data";
    std::filesystem::create_directories(data_directory);
    for (const bool in_data_directory : {false, true}) {
        const std::filesystem::path path =
            in_data_directory ? data_directory / map_file_name : map_file_name;
        for (const row& r : rows) {
            SCOPED_TRACE(std::string(r.name) + (in_data_directory ? ", data directory" : ""));
            start_fresh_run();
            test_hook::use_data_directory(data_directory.string());
            std::filesystem::remove(map_file_name);
            std::filesystem::remove(data_directory / map_file_name);
            map_fixture f = r.file;
            f.palette = std::vector<int8_t>(16, 7); // a palette that must not be taken
            if (r.write) {
                write_map(f, path);
            }
            if (r.truncate_to >= 0) {
                std::filesystem::resize_file(path, static_cast<uintmax_t>(r.truncate_to));
            }
            output_capture captured_stderr(stderr);
            EXPECT_EQ(status_of(show_map), 2);
            const std::string shown = r.write ? path.string() : map_file_name;
            EXPECT_EQ(captured_stderr.take(), shown + ": " + r.fault + "\n");
            // The same words for a learner with no terminal.
            EXPECT_EQ(headless::errors_shown(), std::vector<std::string>{shown + ": " + r.fault});
            EXPECT_EQ(count_pixels(0), 640 * 480);
            EXPECT_EQ(graphics_screen.palette[5], default_palette[5]);
            EXPECT_FALSE(graphics_screen.graphics_on);
        }
    }
}

} // namespace

// The map's faults are told in the lesson's language, after the path as it is; the map viewer's
// out-of-heap lines are its own, in English, in every language.
TEST_F(map_reader_test, the_faults_are_told_in_the_lessons_language) {
    struct row {
        const char* language;
        std::string missing, shorter_than_header;
    };
    const row rows[] = {
        {"de", "kann nicht gefunden oder geöffnet werden",
         "die Datei ist kürzer als ihr Dateikopf"},
        {"tr", "bulunamıyor ya da açılamıyor", "dosya, başlığından daha kısa"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.language);
        const lesson_language* language = held_language(r.language);
        ASSERT_NE(language, nullptr);
        for (const bool written : {false, true}) {
            start_fresh_run();
            test_hook::use_data_directory(directory.string());
            use_language(*language);
            std::filesystem::remove(map_file_name);
            if (written) {
                write_map({});
                std::filesystem::resize_file(map_file_name, 20);
            }
            output_capture captured_stderr(stderr);
            EXPECT_EQ(status_of(show_map), 2);
            const std::string line =
                map_file_name + (": " + (written ? r.shorter_than_header : r.missing));
            EXPECT_EQ(captured_stderr.take(), line + "\n");
            EXPECT_EQ(headless::errors_shown(), std::vector<std::string>{line});
        }
        start_fresh_run();
        use_language(*language);
        write_map({});
        test_hook::heap_limit_allocations(2);
        output_capture captured_stdout(stdout);
        EXPECT_EQ(status_of(show_map), 12);
        EXPECT_EQ(captured_stdout.take(),
                  "Mapview> Out of heap space.\nMapview> Press any key to abort");
        EXPECT_EQ(headless::errors_shown(),
                  std::vector<std::string>{"Mapview> Out of heap space."});
    }
}

// A block whose own header claims more rows than its strip holds would have putimage read past
// the buffer; the reader stops at it.
TEST_F(map_reader_test, block_claiming_more_than_its_strip_is_refused) {
    write_map({});
    std::fstream file(map_file_name, std::ios::binary | std::ios::in | std::ios::out);
    file.seekp(27 + 2); // the first block's height - 1
    file.put(static_cast<char>(200));
    file.close();
    ASSERT_TRUE(file) << "cannot change " << map_file_name;
    output_capture captured_stderr(stderr);
    EXPECT_EQ(status_of(show_map), 2);
    EXPECT_EQ(captured_stderr.take(),
              "mworld3.bgi: a picture block is not the size of its strip\n");
    EXPECT_FALSE(graphics_screen.graphics_on);
}
