// SPDX-License-Identifier: MIT
// The graphics layer's drawing rules, on tiny hand-made pictures with distinct colours.

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "lesson_harness.h"
#include "picture_difference.h"
#include "platform/graphics.h"
#include "platform/internal/screen.h"
#include "screen_difference.h"
#include "support/output_capture.h"

namespace {

using graphics_test = lesson_test;

uint8_t pixel(int x, int y) {
    return static_cast<uint8_t>(test_hook::getpixel(x, y));
}

// A picture block in the documented layout, from rows of colour indices.
std::vector<uint8_t> make_block(const std::vector<std::vector<uint8_t>>& rows) {
    const size_t width = rows[0].size();
    const size_t plane_bytes = (width + 7) / 8;
    std::vector<uint8_t> block = {
        static_cast<uint8_t>(width - 1), static_cast<uint8_t>((width - 1) >> 8),
        static_cast<uint8_t>(rows.size() - 1), static_cast<uint8_t>((rows.size() - 1) >> 8)};
    for (const auto& row : rows) {
        for (int plane = 0; plane < 4; ++plane) {
            for (size_t byte = 0; byte < plane_bytes; ++byte) {
                uint8_t bits = 0;
                for (size_t bit = 0; bit < 8 && byte * 8 + bit < width; ++bit) {
                    if (row[byte * 8 + bit] & (1 << plane)) {
                        bits |= static_cast<uint8_t>(0x80 >> bit);
                    }
                }
                block.push_back(bits);
            }
        }
    }
    block.insert(block.end(), {0, 0});
    return block;
}

TEST(picture_block, matches_the_documented_three_pixel_example) {
    const std::vector<uint8_t> expected = {0x02, 0, 0, 0, 0xa0, 0x60, 0x20, 0x20, 0, 0};
    EXPECT_EQ(make_block({{1, 2, 15}}), expected);
    EXPECT_EQ(imagesize(0, 0, 2, 0), expected.size());
}

TEST(imagesize, follows_the_size_rule) {
    struct row {
        int left, top, right, bottom;
        uint16_t bytes;
    };
    const row rows[] = {
        {0, 0, 0, 0, 4 + 6},             // one pixel: one byte per plane
        {0, 0, 7, 0, 4 + 6},             // eight pixels still one byte
        {0, 0, 8, 0, 8 + 6},             // the ninth starts a new byte
        {0, 0, 639, 96, 320 * 97 + 6},   // a map strip
        {0, 0, 639, 200, 320 * 201 + 6}, // the largest single block
        {0, 0, 639, 203, 65286},         // 65280 pixel bytes: still a size
        {0, 0, 639, 204, 0xFFFF},        // 65600 pixel bytes: no block holds them
        {0, 0, 639, 479, 0xFFFF},        // the whole screen
        {10, 5, 3, 1, 4 * 5 + 6},        // corners in either order
    };
    for (const row& r : rows) {
        EXPECT_EQ(imagesize(r.left, r.top, r.right, r.bottom), r.bytes)
            << r.left << "," << r.top << " - " << r.right << "," << r.bottom;
    }
}

TEST_F(graphics_test, putimage_places_every_pixel_of_the_block) {
    const std::vector<std::vector<uint8_t>> rows = {
        {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
        {15, 14, 13, 12, 11, 0, 1, 2, 3, 4},
    };
    putimage(100, 50, make_block(rows).data(), COPY_PUT);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 10; ++x) {
            EXPECT_EQ(pixel(100 + x, 50 + y), rows[static_cast<size_t>(y)][static_cast<size_t>(x)])
                << x << "," << y;
        }
    }
    EXPECT_EQ(pixel(99, 50), 0);
    EXPECT_EQ(pixel(110, 50), 0);
}

TEST_F(graphics_test, putimage_cuts_at_the_bottom_and_refuses_past_the_right_edge) {
    const auto block = make_block({{9, 9}, {10, 10}, {11, 11}});
    putimage(0, 478, block.data(), COPY_PUT);
    EXPECT_EQ(pixel(0, 478), 9);
    EXPECT_EQ(pixel(1, 479), 10);

    putimage(638, 10, block.data(), COPY_PUT); // right edge at 639: drawn
    EXPECT_EQ(pixel(639, 10), 9);
    putimage(639, 20, block.data(), COPY_PUT); // right edge at 640: not drawn at all
    EXPECT_EQ(pixel(639, 20), 0);
    EXPECT_EQ(count_pixels(0), 640 * 480 - 4 - 6);
}

TEST_F(graphics_test, putimage_decodes_every_width_alike) {
    // Widths on both sides of 8, 128 and the whole row, so that every way a row is split into
    // groups of pixels is drawn; random colours make a pixel taken from the wrong place show,
    // and the pixel just right of the block shows a write past its edge.
    uint32_t random = 99;
    for (const int width : {1, 7, 8, 9, 127, 128, 129, 255, 256, 383, 639, 640}) {
        std::vector<std::vector<uint8_t>> rows(3, std::vector<uint8_t>(static_cast<size_t>(width)));
        for (auto& row : rows) {
            for (uint8_t& colour : row) {
                random = random * 1103515245 + 12345;
                colour = static_cast<uint8_t>(random >> 16 & 15);
            }
        }
        for (int y = 100; y < 103; ++y) {
            putpixel(width, y, 15); // just right of the block: must stay
        }
        screen_copy expected = copy_screen();
        for (int y = 0; y < 3; ++y) {
            std::copy(rows[static_cast<size_t>(y)].begin(), rows[static_cast<size_t>(y)].end(),
                      expected.pixels.begin() + (100 + y) * screen_width_px);
        }
        putimage(0, 100, make_block(rows).data(), COPY_PUT);
        EXPECT_TRUE(same_pixels(copy_screen(), expected, {0, 100, width - 1, 102}))
            << "width " << width;
        if (width < 640) {
            EXPECT_EQ(count_pixels(15, width, 100, width, 102), 3) << "width " << width;
        }
    }
}

TEST_F(graphics_test, floodfill_is_a_four_connected_border_fill) {
    // A 5×5 box of colour 4 with a colour-7 blot inside and a corner gap: the fill takes the
    // blot (it is not the border) and does not leak through the diagonal gap.
    setcolor(4);
    rectangle(10, 10, 14, 14);
    putpixel(12, 12, 7);
    putpixel(14, 14, 0); // opens a corner: only diagonally connected to the inside
    setfillstyle(SOLID_FILL, 3);
    floodfill(11, 11, 4);
    EXPECT_EQ(count_pixels(3, 11, 11, 13, 13), 9);
    EXPECT_EQ(pixel(14, 14), 0);
    EXPECT_EQ(pixel(15, 15), 0);
    EXPECT_EQ(count_pixels(3), 9);
}

TEST_F(graphics_test, floodfill_edge_cases) {
    struct row {
        const char* name;
        int seed_x, seed_y;
        int filled;
    };
    const row rows[] = {
        {"seed on the border fills nothing", 20, 20, 0},
        {"seed off the screen fills nothing", -1, 5, 0},
        {"outside the box, bounded by the screen", 0, 0, 640 * 480 - 11 * 11},
    };
    for (const row& r : rows) {
        start_fresh_run();
        setcolor(6);
        rectangle(20, 20, 30, 30); // 40 border pixels around 9×9 = 81 inside
        setfillstyle(SOLID_FILL, 6);
        floodfill(25, 25, 6); // fill colour equal to the border: painted pixels are not re-entered
        setfillstyle(SOLID_FILL, 2);
        floodfill(r.seed_x, r.seed_y, 6);
        EXPECT_EQ(count_pixels(2), r.filled) << r.name;
    }
}

TEST_F(graphics_test, floodfill_fills_a_spiral_whose_painted_pixels_are_not_border) {
    // A comb of colour 5 teeth: the fill must go down and back up every gap.
    setcolor(5);
    rectangle(0, 0, 40, 20);
    for (int x = 4; x < 40; x += 4) {
        for (int y = (x % 8 ? 1 : 5); y < (x % 8 ? 16 : 20); ++y) {
            putpixel(x, y, 5);
        }
    }
    const int open_before = count_pixels(0, 1, 1, 39, 19);
    setfillstyle(SOLID_FILL, 9);
    floodfill(1, 1, 5);
    EXPECT_EQ(count_pixels(9), open_before);
}

// A plain 4-connected border fill, a pixel at a time, on a copy of the screen: what floodfill
// must paint. Reaching is decided on the pixels as they were, so painted pixels never count.
std::vector<uint8_t> reference_fill(std::vector<uint8_t> pixels, int seed_x, int seed_y,
                                    uint8_t border, uint8_t colour) {
    std::vector<bool> reached(pixels.size());
    std::vector<std::pair<int, int>> queue;
    const auto reach = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= 640 || y >= 480) {
            return;
        }
        const size_t at = static_cast<size_t>(y * 640 + x);
        if (reached[at] || pixels[at] == border) {
            return;
        }
        reached[at] = true;
        queue.emplace_back(x, y);
    };
    reach(seed_x, seed_y);
    for (size_t next = 0; next < queue.size(); ++next) {
        const auto [x, y] = queue[next];
        reach(x - 1, y);
        reach(x + 1, y);
        reach(x, y - 1);
        reach(x, y + 1);
    }
    for (size_t at = 0; at < pixels.size(); ++at) {
        if (reached[at]) {
            pixels[at] = colour;
        }
    }
    return pixels;
}

uint32_t next_random(uint32_t& state) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

constexpr uint8_t fixture_border = 4;

// Border pixels scattered over the whole screen, one in `one_in`, the rest of other colours.
void draw_noise(uint32_t one_in) {
    uint32_t random = 12345;
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 640; ++x) {
            const uint32_t draw = next_random(random);
            const int other = static_cast<int>(draw >> 8) % 15;
            putpixel(x, y, draw % one_in == 0 ? fixture_border : other + (other >= 4));
        }
    }
}

// Walls one pixel wide on both sides of word edges, with gaps every few rows, over light noise.
void draw_walls_with_gaps() {
    draw_noise(16);
    uint32_t random = 777;
    for (const int x : {63, 128, 191, 192, 576}) {
        for (int y = 0; y < 480; ++y) {
            if (next_random(random) % 8 != 0) {
                putpixel(x, y, fixture_border);
            }
        }
    }
}

// Checkerboards of border across x = 63/64 and 127/128: the pixels on either side touch only
// diagonally, so no fill may cross them.
void draw_checkerboards() {
    for (int y = 0; y < 480; ++y) {
        for (const int band : {60, 124}) {
            for (int x = band; x < band + 8; ++x) {
                if ((x + y) % 2 == 0) {
                    putpixel(x, y, fixture_border);
                }
            }
        }
    }
}

// One open path through the whole screen: every even row, joined by single pixels at the left
// and right edges in turn, so a fill crosses every word edge on every row and turns at both
// screen edges.
void draw_serpentine() {
    for (int y = 1; y < 480; y += 2) {
        for (int x = 0; x < 640; ++x) {
            if (x != ((y / 2) % 2 == 0 ? 639 : 0)) {
                putpixel(x, y, fixture_border);
            }
        }
    }
}

TEST_F(graphics_test, floodfill_paints_what_a_pixel_by_pixel_fill_paints) {
    struct seed {
        int x, y;
    };
    struct row {
        const char* name;
        void (*draw)();
        uint8_t fill_colour;
        std::vector<seed> seeds;
    };
    const std::vector<seed> word_edges = {{0, 0},   {639, 479}, {63, 200}, {64, 200}, {127, 5},
                                          {128, 5}, {639, 0},   {0, 479},  {320, 240}};
    const row rows[] = {
        {"noise, one pixel in three border", [] { draw_noise(3); }, 9, word_edges},
        {"noise, half border: many small islands", [] { draw_noise(2); }, 9, word_edges},
        {"fill colour equal to the border, on noise", [] { draw_noise(3); }, fixture_border,
         word_edges},
        {"walls with gaps at word edges", draw_walls_with_gaps, 9, word_edges},
        {"checkerboards across word edges", draw_checkerboards, 9, {{10, 10}, {100, 10}, {639, 0}}},
        {"a serpentine through every row", draw_serpentine, 9, {{320, 240}}},
    };
    for (const row& r : rows) {
        start_fresh_run();
        r.draw();
        setfillstyle(SOLID_FILL, r.fill_colour);
        for (const seed s : r.seeds) {
            const std::vector<uint8_t> expected =
                reference_fill(copy_screen().pixels, s.x, s.y, fixture_border, r.fill_colour);
            floodfill(s.x, s.y, fixture_border);
            const std::vector<uint8_t> actual = copy_screen().pixels;
            const auto differ = std::mismatch(actual.begin(), actual.end(), expected.begin());
            if (differ.first == actual.end()) {
                continue;
            }
            const auto at = differ.first - actual.begin();
            ADD_FAILURE() << r.name << ", seed " << s.x << "," << s.y << ": first difference at "
                          << at % 640 << "," << at / 640 << ", painted " << int{*differ.first}
                          << ", expected " << int{*differ.second};
        }
    }
}

TEST_F(graphics_test, setallpalette_sizes_and_kept_entries) {
    struct row {
        const char* name;
        unsigned char size;
        signed char first, last;
        uint8_t expect_first, expect_last;
    };
    const row rows[] = {
        {"size 0 changes nothing", 0, 9, 9, 0, 63},
        {"size above 16 takes all 16", 200, 9, 10, 9, 10},
        {"-1 keeps the entry", 16, -1, 33, 0, 33},
        {"size 1 takes only index 0", 1, 12, 12, 12, 63},
    };
    for (const row& r : rows) {
        start_fresh_run();
        palettetype palette{};
        palette.size = r.size;
        std::memset(palette.colors, 1, sizeof palette.colors);
        palette.colors[0] = r.first;
        palette.colors[15] = r.last;
        setallpalette(palette);
        EXPECT_EQ(graphics_screen.palette[0], r.expect_first) << r.name;
        EXPECT_EQ(graphics_screen.palette[15], r.expect_last) << r.name;
    }
}

TEST_F(graphics_test, nothing_is_written_outside_the_screen) {
    setcolor(15);
    rectangle(-1000000, -5, 1000000, 479);
    rectangle(639, 479, 700, 900);
    putpixel(-1, 0, 15);
    putpixel(640, 0, 15);
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 10);
    outtextxy(600, 460, "WWWW");
    outtextxy(-2000000000, -2000000000, "W");
    setfillstyle(SOLID_FILL, 3);
    floodfill(1, 1, 15);
    // The buffer has exactly the screen's pixels; a write past it would have been caught by
    // the sanitizer build. Here: the clipped outline stands where it should.
    EXPECT_EQ(pixel(0, 479), 15);
    EXPECT_EQ(pixel(639, 479), 15);
}

TEST_F(graphics_test, a_restart_brings_every_setting_back_to_its_default) {
    setcolor(3);
    setfillstyle(SOLID_FILL, 4);
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 6);
    palettetype palette{16, {}};
    setallpalette(palette);
    putpixel(5, 5, 9);
    int16_t driver = DETECT, mode = 0;
    initgraph(driver, mode, "");
    EXPECT_EQ(driver, VGA);
    EXPECT_EQ(mode, VGAHI);
    closegraph();
    initgraph(driver, mode, "");
    EXPECT_EQ(count_pixels(0), 640 * 480);
    EXPECT_EQ(std::vector<uint8_t>(graphics_screen.palette.begin(), graphics_screen.palette.end()),
              std::vector<uint8_t>(default_palette.begin(), default_palette.end()));
    EXPECT_EQ(textheight("H"), 8);
    putpixel(0, 0, 15);
    floodfill(1, 1, 15); // default fill: solid 15
    EXPECT_EQ(pixel(1, 1), 15);
    rectangle(0, 0, 0, 0);
    EXPECT_EQ(pixel(0, 0), 15);
}

// Each way of changing the screen reaches the display at the next wait: what is presented then
// is what was drawn, in the colours of the palette as it stands. A change that forgot to mark
// the screen changed would leave the display showing the frame before it.
TEST_F(graphics_test, each_change_of_the_screen_is_presented_at_the_next_wait) {
    struct row {
        const char* change;
        void (*make)();
    };
    static const std::vector<uint8_t> block = make_block({{1, 2, 3, 4, 5, 6, 7, 8, 9}});
    const row rows[] = {
        {"putpixel", [] { putpixel(300, 200, 13); }},
        {"rectangle", [] { rectangle(300, 200, 310, 210); }},
        {"text in the bitmap font", [] { outtextxy(300, 200, "W"); }},
        {"text in the stroked font",
         [] {
             settextstyle(SMALL_FONT, HORIZ_DIR, 7);
             outtextxy(300, 200, "W");
         }},
        {"floodfill", [] { floodfill(25, 25, 4); }},
        {"putimage", [] { putimage(300, 200, block.data(), COPY_PUT); }},
        {"clearviewport", clearviewport},
        {"setallpalette, colours only",
         [] {
             setallpalette({2, {20, 40}});
         }},
        {"a restart of graphics",
         [] {
             int16_t driver = DETECT, mode = 0;
             initgraph(driver, mode, "");
         }},
    };
    for (const row& r : rows) {
        start_fresh_run();
        setcolor(4);
        rectangle(20, 20, 30, 30);
        setfillstyle(SOLID_FILL, 14);
        setcolor(12);
        present_if_changed();
        const screen_copy before = copy_screen();
        r.make();
        ASSERT_FALSE(same_screen(copy_screen(), before))
            << r.change << " changed nothing to present";
        present_if_changed();
        EXPECT_EQ(first_difference(image_of_drawn_screen(), headless::presented_image()), "")
            << r.change;
    }
}

TEST(graphics_start, drawing_without_graphics_ends_with_status_255) {
    start_fresh_run();
    closegraph();
    headless::fail_display_open(true);
    int16_t driver = DETECT, mode = 0;
    initgraph(driver, mode, "");
    output_capture captured_stderr(stderr);
    EXPECT_EQ(status_of(clearviewport), 255);
    EXPECT_EQ(captured_stderr.take(), "graphics error: no display available\n");
}

} // namespace
