// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "display/headless/rgb_png.h"
#include "picture_difference.h"
#include "support/scratch_directory.h"

namespace {

// The fixtures' picture, 5x3: each channel runs its own way across the rows and the columns,
// so that a swapped channel, a skipped pixel or a row unfiltered wrongly shows. The fixtures
// were written by ImageMagick 6.9 from this picture as a plain PPM file (in.ppm):
//   convert in.ppm -define png:compression-filter=5 -define png:color-type=2
//     -define png:exclude-chunks=date,time,bKGD imagemagick_filtered_rgb.png
//   convert in.ppm -define png:exclude-chunks=date,time,bKGD PNG8:imagemagick_palette.png
// The first is 8-bit RGB whose rows are filtered (Sub, Paeth, Paeth), the second a palette
// picture; both carry ImageMagick's gAMA and cHRM chunks.
rgb_image fixture_picture() {
    rgb_image image{5, 3, {}};
    for (int y = 0; y < image.height_px; ++y) {
        for (int x = 0; x < image.width_px; ++x) {
            image.rgb.insert(image.rgb.end(),
                             {static_cast<uint8_t>(50 * x + 7), static_cast<uint8_t>(80 * y + 13),
                              static_cast<uint8_t>(255 - 40 * x - 25 * y)});
        }
    }
    return image;
}

std::string fixture(const char* name) {
    return std::string(PNG_FIXTURES_DIR) + "/" + name;
}

} // namespace

TEST(rgb_png_test, pictures_written_by_another_encoder_read_pixel_for_pixel) {
    for (const char* name : {"imagemagick_filtered_rgb.png", "imagemagick_palette.png"}) {
        SCOPED_TRACE(name);
        std::string error;
        const std::optional<rgb_image> read = read_rgb_png(fixture(name), error);
        ASSERT_TRUE(read) << error;
        EXPECT_EQ(first_difference(fixture_picture(), *read), "");
    }
}

TEST(rgb_png_test, a_written_picture_reads_back_the_same) {
    const scratch_directory scratch;
    const std::string path = (scratch.path / "written.png").string();
    ASSERT_TRUE(write_rgb_png(path, fixture_picture()));
    std::string error;
    const std::optional<rgb_image> read = read_rgb_png(path, error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(first_difference(fixture_picture(), *read), "");
}

TEST(rgb_png_test, a_picture_that_cannot_be_written_says_so) {
    const scratch_directory scratch;
    EXPECT_FALSE(write_rgb_png((scratch.path / "no-such-directory/written.png").string(),
                               fixture_picture()));
}

// Each file that is not a whole PNG is refused with a reason, not read as a picture.
TEST(rgb_png_test, files_that_are_not_whole_pngs_are_refused) {
    std::ifstream whole(fixture("imagemagick_filtered_rgb.png"), std::ios::binary);
    const std::string png_bytes{std::istreambuf_iterator<char>(whole), {}};
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"text.png", "not a picture\n"},
        {"empty.png", ""},
        // The header and the start of the image data, without the rest.
        {"cut_short.png", png_bytes.substr(0, png_bytes.size() - 30)},
    };
    const scratch_directory scratch;
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const std::string path = scratch.write(row.name, row.bytes).string();
        std::string error;
        EXPECT_FALSE(read_rgb_png(path, error));
        EXPECT_NE(error.find(path + ": "), std::string::npos) << error;
    }
    std::string error;
    EXPECT_FALSE(read_rgb_png((scratch.path / "missing.png").string(), error));
    EXPECT_NE(error, "");
}
