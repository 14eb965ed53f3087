// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <vector>

#include "display/display.h"
#include "display/sdl/window.h"
#include "platform/console.h"
#include "platform/internal/event_pump.h"
#include "platform/process.h"
#include "scaled_picture.h"
#include "sdl/unseen_display.h"
#include "sdl/x_key_press_event.h"

// The real backend under SDL's offscreen driver: SDL events in, key codes out of the console,
// and the window surface read back.

namespace {

class sdl_window : public testing::Test {
  protected:
    void SetUp() override {
        use_unseen_display();
        test_hook::discard_queued_codes();
        std::string reason;
        ASSERT_TRUE(display::open(reason)) << reason;
    }
    void TearDown() override { display::release(); }
};

void push_key(SDL_Keycode sym, Uint16 modifiers = KMOD_NONE, Uint8 repeat = 0,
              SDL_Scancode scancode = SDL_SCANCODE_UNKNOWN) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.repeat = repeat;
    event.key.keysym.sym = sym;
    event.key.keysym.scancode = scancode;
    event.key.keysym.mod = modifiers;
    SDL_PushEvent(&event);
}

void push_keypad(SDL_Scancode scancode, Uint16 modifiers) {
    push_key(SDL_GetKeyFromScancode(scancode), modifiers, 0, scancode);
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

std::vector<int> read_keys(size_t count) {
    std::vector<int> read;
    for (size_t i = 0; i < count; ++i) {
        read.push_back(read_key());
    }
    return read;
}

void expect_close_ends_the_run() {
    try {
        read_key();
        ADD_FAILURE() << "closing the window did not end the run";
    } catch (const program_end& end) {
        EXPECT_EQ(end.status, 1);
    }
}

TEST_F(sdl_window, typed_keys_reach_the_console_as_pc_key_codes) {
    push_key(SDLK_ESCAPE);
    push_key(SDLK_a); // its character comes as text, the key itself gives nothing
    push_text("a\xC3\xA9");
    push_key(SDLK_F1);
    push_key(SDLK_LEFT);
    push_key(SDLK_RIGHT, KMOD_NONE, 1); // a held key's repeat answers no prompt
    push_key(SDLK_RETURN, KMOD_LALT);
    push_text("\xD0\x96");
    push_text("b");
    push_key(SDLK_a, KMOD_LCTRL);
    push_key(SDLK_q, KMOD_LALT);
    push_text("q"); // what Alt+Q types does not count again
    push_key(SDLK_q, KMOD_RALT);
    push_text("@"); // AltGr+Q types
    push_key(SDLK_F1, KMOD_LSHIFT);
    push_keypad(SDL_SCANCODE_KP_8, KMOD_NONE);
    push_keypad(SDL_SCANCODE_KP_5, KMOD_NONE);
    push_keypad(SDL_SCANCODE_KP_8, KMOD_NUM);
    push_text("8"); // with NumLock on, the keypad types its digit
    push_text("\xF0\x9F\x98\x80");
    push_quit();

    const std::vector<int> expected = {27, 97, 233, 0, 0, '?', 98, 1, 0, '@', 0, 0, 0, '8', '?'};
    EXPECT_EQ(read_keys(expected.size()), expected);
    expect_close_ends_the_run();
}

// SDL empties its modifiers when the window loses the keyboard, and takes them from the
// keyboard as it is when the window gets it back: a Return pressed with Alt in between comes
// without Alt. The X server's word on the press makes it Alt+Enter still, so that an answer
// being typed is not handed in; a Return the server saw without Alt is Enter.
TEST_F(sdl_window, alt_enter_that_sdl_lost_the_alt_of_switches_and_types_no_enter) {
    push_text("a");
    push_x_key_press(x_alt::held);
    push_key(SDLK_RETURN);
    push_x_key_press(x_alt::held);
    push_key(SDLK_KP_ENTER);
    push_text("b");
    push_x_key_press(x_alt::up);
    push_key(SDLK_RETURN);
    push_x_key_press(x_alt::held); // a key that an input method took has no key event of its own
    push_text("c");
    push_key(SDLK_RETURN);
    EXPECT_EQ(read_keys(5), (std::vector<int>{'a', 'b', 13, 'c', 13}));
}

// Graphics closed and started again, as the lesson's replay does, open the display again: what
// was typed before, while graphics were off and after the open comes out whole and in order,
// and a close request made while they were off is honoured.
TEST_F(sdl_window, keys_typed_across_a_restart_all_come_out_in_order) {
    push_text("xy");
    push_key(SDLK_F2);
    push_text("z");
    std::string reason;
    ASSERT_TRUE(display::open(reason)) << reason;
    push_text("w");
    const std::vector<int> expected = {'x', 'y', 0, 'z', 'w'};
    EXPECT_EQ(read_keys(expected.size()), expected);

    push_quit();
    ASSERT_TRUE(display::open(reason)) << reason;
    expect_close_ends_the_run();
}

// Alt+Enter, a resize and a restart of graphics drop nothing, and the restart keeps the
// window mode the user chose.
TEST_F(sdl_window, a_restart_keeps_the_window_mode_and_switches_drop_no_key) {
    SDL_Window* window = lesson_sdl_window();
    ASSERT_TRUE(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN);
    push_text("a");
    push_key(SDLK_RETURN, KMOD_LALT);
    push_text("b");
    SDL_SetWindowSize(window, 900, 700);
    push_text("c");
    std::string reason;
    ASSERT_TRUE(display::open(reason)) << reason;
    EXPECT_EQ(read_keys(3), (std::vector<int>{'a', 'b', 'c'}));
    EXPECT_FALSE(SDL_GetWindowFlags(lesson_sdl_window()) & SDL_WINDOW_FULLSCREEN);
}

struct geometry {
    int x, y, w, h;
    bool full_screen;
    bool operator==(const geometry&) const = default;
};

std::ostream& operator<<(std::ostream& out, const geometry& g) {
    return out << g.w << "x" << g.h << "+" << g.x << "+" << g.y << (g.full_screen ? " full" : "");
}

geometry geometry_of(SDL_Window* window) {
    geometry g{};
    SDL_GetWindowPosition(window, &g.x, &g.y);
    SDL_GetWindowSize(window, &g.w, &g.h);
    g.full_screen = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
    return g;
}

// The window itself is placed over the whole display for full screen, as no window manager
// may be there to do it, and comes back centred at the size it had.
TEST_F(sdl_window, full_screen_covers_the_display_from_its_corner) {
    SDL_Window* window = lesson_sdl_window();
    // The offscreen desktop is 1024×768: the window is 868×651 there.
    EXPECT_EQ(geometry_of(window), (geometry{0, 0, 1024, 768, true}));
    test_hook::switch_full_screen_now();
    EXPECT_EQ(geometry_of(window), (geometry{78, 58, 868, 651, false}));
    SDL_SetWindowSize(window, 800, 600);
    test_hook::switch_full_screen_now();
    EXPECT_EQ(geometry_of(window), (geometry{0, 0, 1024, 768, true}));
    test_hook::switch_full_screen_now();
    EXPECT_EQ(geometry_of(window), (geometry{112, 84, 800, 600, false}));
}

// A held key's repeats are taken only by a read that waits with nothing queued: they pass by
// during a pause and never pile up behind a key that waits.
TEST_F(sdl_window, a_held_key_repeats_only_into_a_waiting_read) {
    auto push_held_space = [] {
        push_key(SDLK_SPACE, KMOD_NONE, 1);
        push_text(" ");
    };
    push_held_space();
    pump_next_event(display::now_ms(), waiting_for::time);
    EXPECT_FALSE(code_queued()) << "during a pause";

    push_text("a");
    push_held_space();
    pump_next_event(display::wait_forever, waiting_for::key);
    pump_next_event(display::wait_forever, waiting_for::key);
    ASSERT_TRUE(code_queued());
    EXPECT_EQ(take_queued_code().code, 'a');
    EXPECT_FALSE(code_queued()) << "behind a key that waits";

    push_held_space();
    pump_next_event(display::wait_forever, waiting_for::key);
    ASSERT_TRUE(code_queued()) << "into a waiting read";
    const queued_code held = take_queued_code();
    EXPECT_EQ(held.code, ' ');
    EXPECT_TRUE(held.repeat);
}

// The frame as the window shows it, redrawn after each resize: full screen on the offscreen
// desktop, then windows of the sizes of the commonest full screens, by each scaling rule.
TEST_F(sdl_window, frame_fills_the_window_crisp_and_is_redrawn_after_a_resize) {
    struct row {
        const char* window;
        int width_px, height_px;
        display::scaling rule;
        letterbox expected;
    };
    const row rows[] = {
        {"full screen on the 1024x768 desktop", 0, 0, display::scaling::fill, {0, 0, 1024, 768}},
        {"1366x768", 1366, 768, display::scaling::fill, {171, 0, 1024, 768}},
        {"1920x1080", 1920, 1080, display::scaling::fill, {240, 0, 1440, 1080}},
        {"1280x960: exactly 2x", 1280, 960, display::scaling::fill, {0, 0, 1280, 960}},
        {"1400x1000", 1400, 1000, display::scaling::fill, {33, 0, 1333, 1000}},
        {"1366x768, whole numbers",
         1366,
         768,
         display::scaling::whole_number,
         {363, 144, 640, 480}},
        {"1400x1000, whole numbers",
         1400,
         1000,
         display::scaling::whole_number,
         {60, 20, 1280, 960}},
    };
    const test_frame frame = make_test_frame();
    display::present(frame.indices.data(), frame.colours);
    SDL_Window* window = lesson_sdl_window();
    for (const row& r : rows) {
        SCOPED_TRACE(r.window);
        display::choose_scaling(r.rule);
        if (r.width_px > 0) {
            SDL_SetWindowFullscreen(window, 0);
            SDL_SetWindowSize(window, r.width_px, r.height_px);
            EXPECT_EQ(display::wait_event(display::now_ms(), display::waiting_for::time).type,
                      display::event::kind::timeout);
        }
        expect_scaled_picture(SDL_GetWindowSurface(window), frame, r.expected, 5);
    }
    display::choose_scaling(display::scaling::fill);
}

TEST_F(sdl_window, opens_again_in_the_same_window_and_after_a_release_in_a_new_one) {
    SDL_Window* kept = lesson_sdl_window();
    std::string reason;
    ASSERT_TRUE(display::open(reason)) << reason;
    EXPECT_EQ(lesson_sdl_window(), kept);
    display::release();
    display::release();
    EXPECT_EQ(lesson_sdl_window(), nullptr);
    ASSERT_TRUE(display::open(reason)) << reason;
    EXPECT_NE(lesson_sdl_window(), nullptr);
}

bool is_full_screen() {
    return (SDL_GetWindowFlags(lesson_sdl_window()) & SDL_WINDOW_FULLSCREEN) != 0;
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

    display::release(); // an open would take the window as it is
    display::choose_window_mode(display::window_mode::windowed);
    std::string reason;
    ASSERT_TRUE(display::open(reason)) << reason;
    display::choose_window_mode(display::window_mode::full_screen);
    EXPECT_FALSE(is_full_screen());
    int width_px = 0;
    int height_px = 0;
    SDL_GetWindowSize(lesson_sdl_window(), &width_px, &height_px);
    // The offscreen desktop is 1024×768: the window is the size fit_windowed_size gives it.
    EXPECT_EQ(width_px, 868);
    EXPECT_EQ(height_px, 651);
    EXPECT_TRUE(is_pointer_shown());
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());

    test_hook::switch_full_screen_now();
    EXPECT_TRUE(is_full_screen());
    EXPECT_FALSE(is_pointer_shown());
    test_hook::switch_full_screen_now();
    EXPECT_TRUE(is_pointer_shown());
}

} // namespace
