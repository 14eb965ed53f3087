// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <vector>

#include "platform/console.h"
#include "platform/display.h"
#include "platform/key_queue.h"
#include "platform/process.h"
#include "platform/sdl/sdl_display.h"

// The real backend under SDL's offscreen driver: SDL events in, key codes out of the console,
// and the window surface read back.

namespace {

class sdl_window : public testing::Test {
  protected:
    void SetUp() override {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        discard_keys();
        std::string reason;
        ASSERT_TRUE(display::open(reason)) << reason;
    }
    void TearDown() override { display::close(); }
};

void push_key(SDL_Keycode sym, Uint16 modifiers = KMOD_NONE, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.repeat = repeat;
    event.key.keysym.sym = sym;
    event.key.keysym.mod = modifiers;
    SDL_PushEvent(&event);
}

void push_text(const char* utf8) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    SDL_strlcpy(event.text.text, utf8, sizeof event.text.text);
    SDL_PushEvent(&event);
}

void push_quit() {
    SDL_Event event{};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
}

TEST_F(sdl_window, typed_keys_reach_the_console_as_pc_key_codes) {
    push_key(SDLK_ESCAPE);
    push_key(SDLK_a); // its character comes as text, the key itself gives nothing
    push_text("a\xC3\xA9");
    push_key(SDLK_F1);
    push_key(SDLK_LEFT, KMOD_NONE, 1);
    push_key(SDLK_RETURN, KMOD_LALT);
    push_text("\xD0\x96");
    push_text("b");
    push_quit();

    const std::vector<int> expected = {27, 97, 233, 0, 59, 0, 75, 98};
    std::vector<int> read;
    for (size_t i = 0; i < expected.size(); ++i)
        read.push_back(read_key());
    EXPECT_EQ(read, expected);
    try {
        read_key();
        ADD_FAILURE() << "closing the window did not end the run";
    } catch (const program_end& end) {
        EXPECT_EQ(end.status, 1);
    }
}

struct pixel_check {
    int x, y;
    display::rgb expected;
    const char* where;
};

void expect_pixels(SDL_Surface* surface, const std::vector<pixel_check>& checks) {
    ASSERT_EQ(surface->format->BytesPerPixel, 4);
    for (const pixel_check& check : checks) {
        const auto* row = static_cast<const uint8_t*>(surface->pixels) + check.y * surface->pitch;
        display::rgb seen{};
        SDL_GetRGB(reinterpret_cast<const Uint32*>(row)[check.x], surface->format, &seen.r, &seen.g,
                   &seen.b);
        EXPECT_TRUE(seen.r == check.expected.r && seen.g == check.expected.g &&
                    seen.b == check.expected.b)
            << check.where << " at " << check.x << "," << check.y << ": " << int{seen.r} << " "
            << int{seen.g} << " " << int{seen.b};
    }
}

TEST_F(sdl_window, frame_is_scaled_into_black_bars_and_redrawn_after_a_resize) {
    std::vector<uint8_t> frame(screen_width_px * screen_height_px, 1);
    frame.front() = 2;
    frame.back() = 3;
    std::array<display::rgb, 16> colours{};
    colours[1] = {0, 0, 170};
    colours[2] = {0, 170, 0};
    colours[3] = {170, 0, 0};
    const display::rgb black{0, 0, 0};
    display::present(frame.data(), colours);

    // The offscreen desktop is 1024×768: 1×, picture at 192,144.
    SDL_Window* window = sdl_state().window;
    expect_pixels(SDL_GetWindowSurface(window), {
                                                    {191, 144, black, "left bar"},
                                                    {192, 143, black, "top bar"},
                                                    {192, 144, colours[2], "first pixel"},
                                                    {193, 144, colours[1], "second pixel"},
                                                    {831, 623, colours[3], "last pixel"},
                                                    {832, 623, black, "right bar"},
                                                    {831, 624, black, "bottom bar"},
                                                });

    SDL_SetWindowFullscreen(window, 0);
    SDL_SetWindowSize(window, 1400, 1000);
    EXPECT_EQ(display::wait_event(display::now_ms()).type, display::event::kind::timeout);

    // 2×, picture at 60,20.
    expect_pixels(SDL_GetWindowSurface(window), {
                                                    {59, 20, black, "left bar"},
                                                    {60, 19, black, "top bar"},
                                                    {60, 20, colours[2], "first pixel"},
                                                    {61, 21, colours[2], "first pixel, scaled"},
                                                    {62, 20, colours[1], "second pixel"},
                                                    {1339, 979, colours[3], "last pixel"},
                                                    {1338, 978, colours[3], "last pixel, scaled"},
                                                    {1340, 979, black, "right bar"},
                                                    {1339, 980, black, "bottom bar"},
                                                });
}

TEST_F(sdl_window, opens_again_after_a_close) {
    display::close();
    display::close();
    std::string reason;
    ASSERT_TRUE(display::open(reason)) << reason;
    EXPECT_NE(sdl_state().window, nullptr);
}

bool is_full_screen() {
    return (SDL_GetWindowFlags(sdl_state().window) & SDL_WINDOW_FULLSCREEN) != 0;
}

bool is_pointer_shown() {
    return SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE;
}

// Full screen hides the pointer, a window shows it, and Alt+Enter carries that across; the
// screen saver may start in either.
TEST_F(sdl_window, opens_as_chosen_with_the_pointer_only_in_a_window) {
    EXPECT_TRUE(is_full_screen()) << "the default";
    EXPECT_FALSE(is_pointer_shown());
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());

    display::close();
    display::choose_window_mode(display::window_mode::windowed);
    std::string reason;
    ASSERT_TRUE(display::open(reason)) << reason;
    display::choose_window_mode(display::window_mode::full_screen);
    EXPECT_FALSE(is_full_screen());
    int width_px = 0;
    int height_px = 0;
    SDL_GetWindowSize(sdl_state().window, &width_px, &height_px);
    EXPECT_EQ(width_px, screen_width_px) << "the offscreen desktop, 1024x768, has no room for 2x";
    EXPECT_EQ(height_px, screen_height_px);
    EXPECT_TRUE(is_pointer_shown());
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());

    toggle_full_screen();
    EXPECT_TRUE(is_full_screen());
    EXPECT_FALSE(is_pointer_shown());
    toggle_full_screen();
    EXPECT_TRUE(is_pointer_shown());
}

} // namespace
