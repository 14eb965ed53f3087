// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "platform/files.h"

// The places a data file is looked for (docs/data-files.md), beyond the current directory.

TEST(data_files_test, are_looked_for_beside_the_program_then_in_debians_font_directory) {
    // The build fills the tests' data directory with the map and the stroked font.
    EXPECT_EQ(find_data_file("futural.jhf"), std::string(TEST_DATA_DIR) + "/futural.jhf");
    // Another of hershey-fonts-data's fonts is in its directory only.
    EXPECT_EQ(find_data_file("futuram.jhf"), "/usr/share/hershey-fonts/futuram.jhf");
    EXPECT_EQ(find_data_file("no-such-file.jhf"), "");
}
