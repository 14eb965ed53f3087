// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "lesson_harness.h"
#include "lesson_pictures.h"
#include "picture_difference.h"
#include "platform/graphics.h"
#include "platform/internal/screen.h"
#include "script_json.h"

// The screens of the README and the package's icons are made by running the lesson; these
// tests keep the committed files true to what it shows now.

namespace {

rgb_image two_by_two(uint8_t top_right_red) {
    rgb_image image{2, 2, std::vector<uint8_t>(12, 0)};
    image.rgb[3] = top_right_red;
    return image;
}

} // namespace

TEST(lesson_pictures_test, committed_pictures_are_what_the_lesson_shows_now) {
    const std::filesystem::path made_now_dir = PICTURES_MADE_NOW_DIR;
    for (const named_picture& made : make_lesson_pictures()) {
        SCOPED_TRACE(made.path);
        std::string error;
        const std::optional<rgb_image> committed =
            read_rgb_png(std::string(PICTURES_ROOT_DIR) + "/" + made.path, error);
        const std::string difference = committed ? first_difference(*committed, made.image) : error;
        if (difference.empty()) {
            continue;
        }
        const std::filesystem::path made_now = made_now_dir / made.path;
        std::filesystem::create_directories(made_now.parent_path());
        write_rgb_png(made_now, made.image);
        ADD_FAILURE() << difference << "\nthe picture made now is " << made_now
                      << "\nif the change is meant, rewrite the pictures with: cmake --build "
                         "--preset tests --target screens";
    }
}

// The web page's browser test plays the committed script and expects the committed pictures.
TEST(lesson_pictures_test, committed_script_is_the_one_the_pictures_are_made_with) {
    std::ifstream committed_file(std::string(PICTURES_ROOT_DIR) + "/" + script_json_path);
    std::stringstream committed;
    committed << committed_file.rdbuf();
    EXPECT_EQ(committed.str(), script_json(script_the_lesson()))
        << "if the change is meant, rewrite the pictures and their script with: cmake --build "
           "--preset tests --target screens";
}

TEST(lesson_pictures_test, a_difference_is_named_by_its_first_pixel) {
    EXPECT_EQ(first_difference(two_by_two(7), two_by_two(7)), "");
    EXPECT_EQ(first_difference(two_by_two(7), two_by_two(9)),
              "first differing pixel at x 1, y 0: committed rgb(7,0,0), made now rgb(9,0,0)");
    EXPECT_EQ(first_difference(two_by_two(7), rgb_image{2, 1, std::vector<uint8_t>(6, 0)}),
              "the committed picture is 2x2, the one made now 2x1");
}

// A screenshot of the headless backend holds the presented screen in its palette's colours.
TEST(lesson_pictures_test, a_headless_screenshot_reads_back_as_the_presented_screen) {
    start_fresh_run();
    for (int x = 0; x < screen_width_px; ++x) {
        plot_screen_pixel(x, x % screen_height_px, x % 16);
    }
    present_if_changed();
    const std::string path = std::string(PICTURES_MADE_NOW_DIR) + "-screenshot.png";
    ASSERT_TRUE(headless::save_png(path.c_str()));
    std::string error;
    const std::optional<rgb_image> read = read_rgb_png(path, error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(first_difference(*read, image_of_drawn_screen()), "");
}
