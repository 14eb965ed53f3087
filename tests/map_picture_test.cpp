// SPDX-License-Identifier: MIT
// The shipped world map against what the lesson needs of it, and the checker against maps
// damaged in the ways a made map can go wrong.

#include <functional>
#include <string>

#include "../tools/mapcheck/map_requirements.h"
#include "continents/continent_table.h"
#include "lesson_harness.h"
#include "map/show_map.h"
#include "platform/files.h"
#include "platform/graphics.h"

namespace {

void show_shipped_map() {
    start_fresh_run();
    test_hook::use_data_directory(TEST_DATA_DIR);
    show_map();
    test_hook::use_data_directory("");
}

// A 4-connected path of one colour: across, then down or up.
void draw_path(screen_point from, screen_point to, int colour) {
    const int step_x = to.x > from.x ? 1 : -1, step_y = to.y > from.y ? 1 : -1;
    for (int x = from.x; x != to.x; x += step_x) {
        putpixel(x, from.y, colour);
    }
    for (int y = from.y; y != to.y + step_y; y += step_y) {
        putpixel(to.x, y, colour);
    }
}

constexpr int africa = 2, europe = 3, antarctica = 6;

} // namespace

TEST(map_picture, shipped_map_meets_the_lessons_needs) {
    show_shipped_map();
    for (const map_failure& failure : check_shown_map()) {
        ADD_FAILURE() << describe(failure);
    }
}

TEST(map_picture, checker_names_each_fault_of_a_damaged_map) {
    struct row {
        const char* name;
        std::function<void()> damage;
        std::string expected;
    };
    const screen_point africa_seed = fill_seeds[africa][0];
    const row rows[] = {
        {"seed on the sea", [&] { putpixel(africa_seed.x, africa_seed.y, 0); },
         "Africa (220, 220): seed is not on land"},
        {"land bridge from Africa to Europe",
         [&] { draw_path(africa_seed, fill_seeds[europe][0], 1); }, "highlight also lights"},
        {"island that nothing lights",
         [] {
             for (int x = 440; x < 443; ++x) {
                 putpixel(x, 60, 1);
             }
         },
         "map (440, 60): land that no continent's highlight lights"},
        {"another colour inside a continent",
         [&] { putpixel(africa_seed.x + 1, africa_seed.y, 5); },
         "Africa (221, 220): highlight spills onto colour 5"},
        {"Antarctica runs into the label rows",
         [] {
             draw_path(fill_seeds[antarctica][0], {232, 330}, 1);
         },
         "Antarctica (232, 320): highlight reaches the screen edge or a text area"},
        {"drawing in the score box", [] { putpixel(600, 20, 14); },
         "map (600, 20): the lesson's text area is not colour 0"},
        {"highlight not yellow",
         [] {
             palettetype palette{16, {}};
             for (signed char& colour : palette.colors) {
                 colour = -1;
             }
             palette.colors[11] = 4;
             setallpalette(palette);
         },
         "palette index 11 is not the yellow of the highlight"},
    };
    for (const row& r : rows) {
        show_shipped_map();
        r.damage();
        std::string report;
        bool found = false;
        for (const map_failure& failure : check_shown_map()) {
            report += describe(failure) + "\n";
            found = found || describe(failure).find(r.expected) != std::string::npos;
        }
        EXPECT_TRUE(found) << r.name << ": expected \"" << r.expected << "\", got:\n" << report;
    }
}
