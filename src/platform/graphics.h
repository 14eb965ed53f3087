// SPDX-License-Identifier: MIT
#pragma once
// The graphics layer: one 640×480 screen of colour indices 0–15 under a 16-entry palette,
// drawn by the classic graphics calls under their published names. The lesson code uses
// nothing else to draw. Every call clips to the screen: no argument makes it write outside
// the 640×480 buffer.
//
// Until initgraph has succeeded, every call but initgraph, closegraph and imagesize, which
// only counts, ends the program with "graphics error: <reason>" on the standard error and
// status 255.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

inline constexpr int screen_width_px = 640;
inline constexpr int screen_height_px = 480;

// Driver and mode numbers, as the classic interface numbers them.
inline constexpr int16_t DETECT = 0;
inline constexpr int16_t VGA = 9;
inline constexpr int16_t VGAHI = 2;

inline constexpr int DEFAULT_FONT = 0;
inline constexpr int SMALL_FONT = 2;
inline constexpr int HORIZ_DIR = 0;
inline constexpr int SOLID_FILL = 1;
inline constexpr int COPY_PUT = 0;

// A palette record: how many entries to take from index 0 on (above 16 counts as 16), and a
// 6-bit rgbRGB colour value per index, where -1 keeps the index's colour. See
// docs/graphics.md for the colour values.
struct palettetype {
    unsigned char size;
    signed char colors[16];
};

// Starts graphics. DETECT picks the 640×480 16-colour mode and writes the driver and mode it
// chose back through the references; a later call with those values opens the same mode.
// Every start resets the layer: default palette, colour 15, solid fill in 15, DEFAULT_FONT at
// size 1, blank screen. The driver path is accepted and not used: data files are found as
// docs/data-files.md describes. A start that cannot open a display leaves graphics off.
void initgraph(int16_t& driver, int16_t& mode, const char* driver_path);

// Leaves graphics: every call but initgraph, closegraph and imagesize then fails as before the
// first start. The display's window stays, showing the last frame, for the next initgraph to take
// again or the program's end to take away. Safe to call when graphics are off.
void closegraph();

// Clears the whole screen to colour 0.
void clearviewport();

// Drawing colour of text, lines and single pixels set through it.
void setcolor(int colour);

// Selects the font, direction and size for the texts that follow. SMALL_FONT is loaded from
// its file on first use; when it cannot be loaded, this selection falls back to DEFAULT_FONT
// at size 1.
void settextstyle(int font, int direction, int size);

// Draws text with its top-left corner at (x, y) in the current colour, font and size. The text
// is UTF-8; a byte that does not belong to a whole, valid sequence counts as U+FFFD on its own.
// A character the font has no glyph for (docs/graphics.md says which it has) draws nothing: in
// DEFAULT_FONT it leaves its blank cell, in SMALL_FONT it takes no room.
void outtextxy(int x, int y, const char* text);

// Height in pixels of a line of text in the current font and size: 8 × size for DEFAULT_FONT,
// the capital height for SMALL_FONT.
int textheight(const char* text);

// Width in pixels that outtextxy advances for the UTF-8 text in the current font and size: 8 ×
// size a character for DEFAULT_FONT, the glyphs' own widths for SMALL_FONT, where a character
// without a glyph takes none.
int textwidth(const char* text);

// Fill pattern and colour of later floodfill calls; every pattern is drawn solid.
void setfillstyle(int pattern, int colour);

// Border fill: every pixel 4-connected to (x, y) that is not of the border colour takes the
// fill colour. A seed on the border colour, or off the screen, fills nothing.
void floodfill(int x, int y, int border);

void putpixel(int x, int y, int colour);

// Outline of the rectangle with these corners, one pixel wide, in the drawing colour.
void rectangle(int left, int top, int right, int bottom);

// Bytes of a picture block covering the rectangle, by the rule in docs/picture-block.md;
// 0xFFFF when the pixel bytes would reach 65530.
uint16_t imagesize(int left, int top, int right, int bottom);

// Draws a picture block (docs/picture-block.md) with its top-left corner at (left, top).
// Rows below the screen are cut; a block whose right edge would pass x = 639 is not drawn.
void putimage(int left, int top, const void* block, int op);

// Takes the entries of a palette record; see palettetype.
void setallpalette(const palettetype& palette);

// Test hooks: for the tests and what is built with them (tools, fuzz targets, benchmarks); the
// program itself never calls them. These are classic calls that the lesson does not make, and
// they need graphics started as the calls above do.
namespace test_hook {

// Colour index at (x, y); 0 off the screen.
int getpixel(int x, int y);

struct text_pixel {
    int x, y;
};

// A text as outtextxy drew it: its words, colour and top-left corner, the width textwidth gives
// it in the style it was drawn in, and each pixel its glyphs set, also those off the screen.
struct drawn_text {
    std::string text;
    int x, y, colour, width_px;
    std::vector<text_pixel> pixels;
};

// Calls the watcher with what each outtextxy from now on has drawn, once it has drawn it; an
// empty watcher stops the watching.
void watch_drawn_texts(std::function<void(const drawn_text&)> watcher);

} // namespace test_hook
