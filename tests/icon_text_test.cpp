// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "icon_text.h"
#include "support/scratch_directory.h"

// The drawings of the small icons, as tools/screens and tools/icongen read them.

namespace {

constexpr const char* colours = "colour ~ 0 0 85\ncolour Y 255 255 85\n";

} // namespace

TEST(icon_text_test, reads_each_pixel_in_its_colour) {
    const scratch_directory scratch;
    // The comment and the blank line between the rows must not count as pixel rows. Two rows of
    // two pixels at three bytes each give the 12 bytes expected, left to right and top row first.
    const std::string text = std::string("; a comment\n") + colours + "size 2\n~Y\n\nYY\n";
    const icon_pixels icon = read_icon_text(scratch.write("icon-good.txt", text).string());
    EXPECT_EQ(icon.size_px, 2);
    const std::vector<uint8_t> expected = {0, 0, 85, 255, 255, 85, 255, 255, 85, 255, 255, 85};
    EXPECT_EQ(icon.rgb, expected);
}

TEST(icon_text_test, a_broken_drawing_is_refused_naming_its_line) {
    struct row {
        const char* fault;
        std::string text;
        std::string message;
    };
    // A surplus row is reported at its own line, but something missing is reported at the last
    // line read: 4 for too few rows, 2 for no size.
    const std::vector<row> rows = {
        {"short row", std::string(colours) + "size 2\n~Y\nY\n", ":5: a row of 1 pixels, not 2"},
        {"long row", std::string(colours) + "size 2\n~Y\nYYY\n", ":5: a row of 3 pixels, not 2"},
        {"unknown colour", std::string(colours) + "size 2\n~Y\nYg\n", ":5: no colour is named 'g'"},
        {"too few rows", std::string(colours) + "size 2\n~Y\n", ":4: 1 rows, not 2"},
        {"too many rows", std::string(colours) + "size 1\n~\nY\n", ":5: more than 1 rows"},
        {"colour twice", "colour ~ 0 0 85\ncolour ~ 1 1 1\n", ":2: colour '~' given twice"},
        {"colour out of range", "colour ~ 0 0 256\n", ":1: expected \"colour C R G B\""},
        {"rows before the size", std::string(colours) + "~Y\n", ":3: expected \"colour\" or"},
        {"no size", std::string(colours), ":2: no \"size\" line"},
    };
    const scratch_directory scratch;
    for (const row& r : rows) {
        try {
            read_icon_text(scratch.write("icon-broken.txt", r.text).string());
            ADD_FAILURE() << r.fault << ": read without an error";
        } catch (const icon_text_error& error) {
            // Only a part is matched, because the scratch directory's path comes before the file
            // name and some expected messages are just the beginning.
            EXPECT_NE(std::string(error.what()).find("icon-broken.txt" + r.message),
                      std::string::npos)
                << r.fault << ": " << error.what();
        }
    }
}
