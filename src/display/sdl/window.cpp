// SPDX-License-Identifier: MIT
// The lesson's window: opening it, the frame it keeps and shows, its scaling, and its switch
// between full screen and a window (docs/display.md).
#include "display/sdl/window.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "display/display.h"
#include "display/sdl/desktop.h"
#include "display/sdl/frame_drawing.h"
#include "display/sdl/lost_display.h"
#include "display/sdl/window_icon.h"
#include "display/sdl/windowed_size.h"

namespace {

// The window and what it shows, made afresh by each open of a new window.
struct window_state {
    SDL_Window* sdl_window = nullptr;
    // The size the window has when not full screen.
    SDL_Point windowed_size_px{display::frame_width_px, display::frame_height_px};
    // The last frame presented, shown again whenever the window needs it; black until the first.
    std::array<uint8_t, display::frame_width_px * display::frame_height_px> kept_frame{};
    std::array<display::rgb, 16> kept_colours{};
    // Alt+Enter pressed an odd number of times since the last switch: a switch waits to be made.
    bool full_screen_switch_asked = false;
};

// Made before main by the compiler, not at a first use: release, which may come first, must not
// allocate.
constinit window_state lesson_window;

// As the program's start-up chose them; the defaults until it does.
constinit display::window_mode chosen_window_mode = display::window_mode::full_screen;
constinit display::scaling chosen_scaling = display::scaling::fill;

// As large as the desktop's usable area, without its panels, has room for; the picture's own
// size where SDL does not know that area.
SDL_Point windowed_size_px() {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        usable = {0, 0, display::frame_width_px, display::frame_height_px};
    }
    const windowed_size size = fit_windowed_size(usable.w, usable.h);
    return {size.width_px, size.height_px};
}

// SDL's reason for its last failure; SDL gives none when it had no memory to record it.
std::string sdl_failure() {
    const char* reason = SDL_GetError();
    return reason && *reason ? reason : "SDL gave no reason";
}

// SDL's video drivers that draw into memory only: the program would wait there for keys that
// nobody can type. With no display to reach, SDL falls back to them by itself; a user's
// environment may also name them. Only the tests want them, and say so.
std::optional<std::string> unseen_display_fault() {
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool in_memory =
        driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
    if (!in_memory) {
        return std::nullopt;
    }
    const char* unseen_wanted = SDL_getenv("CONTINENTS_TEST_UNSEEN_DISPLAY");
    if (unseen_wanted && SDL_strcmp(unseen_wanted, "1") == 0) {
        return std::nullopt;
    }
    const char* requested = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (!requested || SDL_strcasecmp(driver, requested) != 0) {
        return "no display found";
    }
    return std::string("the display of SDL's \"") + driver + "\" driver cannot be seen";
}

bool is_full_screen(SDL_Window* window) {
    return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
}

// Without a window manager nobody moves a window to full screen or back: SDL only marks it so.
// The window is therefore placed over the whole display before it goes full screen, and back to
// its windowed size, centred, after; a window manager does the same itself.
void enter_full_screen(SDL_Window* window) {
    const SDL_Rect bounds = desktop_bounds(window);
    SDL_GetWindowSize(window, &lesson_window.windowed_size_px.x, &lesson_window.windowed_size_px.y);
    SDL_SetWindowPosition(window, bounds.x, bounds.y);
    SDL_SetWindowSize(window, bounds.w, bounds.h);
    SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// Back from full screen, the window keeps the size that its desktop gives it, as at a start in a
// window: a tiling window manager's tile. Where it comes back as large as the whole desktop (no
// window manager, or one that keeps the size the window was made with), it takes its windowed
// size, centred.
void leave_full_screen(SDL_Window* window) {
    SDL_SetWindowFullscreen(window, 0);
    int width_px = 0;
    int height_px = 0;
    SDL_GetWindowSize(window, &width_px, &height_px);
    const SDL_Rect desktop = desktop_bounds(window);
    if (width_px < desktop.w || height_px < desktop.h) {
        return;
    }
    SDL_SetWindowSize(window, lesson_window.windowed_size_px.x, lesson_window.windowed_size_px.y);
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

// The mouse does nothing in the lesson: its pointer would only sit on the picture. In a window
// it stays, to reach the window's buttons.
void show_pointer_only_in_window(SDL_Window* window) {
    SDL_ShowCursor(is_full_screen(window) ? SDL_DISABLE : SDL_ENABLE);
}

// Full screen to a window and back.
void switch_full_screen() {
    SDL_Window* window = lesson_window.sdl_window;
    if (is_full_screen(window)) {
        leave_full_screen(window);
    } else {
        enter_full_screen(window);
    }
    show_pointer_only_in_window(window);
    // With no window manager the keyboard may stay with the window as it was before the switch:
    // it is given to the window as it is now.
    if (is_unmanaged_x_desktop(window)) {
        SDL_SetWindowInputFocus(window);
    }
    show_kept_frame();
}

// For task bars and window switchers. SDL copies the pixels, so the surface goes at once.
void set_window_icon(SDL_Window* window) {
    // SDL only reads the pixels, though its signature takes them writable.
    void* pixels = const_cast<uint8_t*>(window_icon_rgb);
    SDL_Surface* icon =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, window_icon_size_px, window_icon_size_px, 24,
                                           window_icon_size_px * 3, SDL_PIXELFORMAT_RGB24);
    if (!icon) {
        return;
    }
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

constexpr Uint32 unused_event_types[] = {SDL_KEYUP, SDL_MOUSEMOTION, SDL_MOUSEBUTTONDOWN,
                                         SDL_MOUSEBUTTONUP, SDL_MOUSEWHEEL};

// Stops SDL from queuing events the lesson has no use for, so they never wake a wait.
void ignore_unused_events() {
    for (Uint32 type : unused_event_types) {
        SDL_EventState(type, SDL_IGNORE);
    }
}

// Full screen covers the display from its corner, also where no window manager makes it.
SDL_Window* create_window() {
    if (chosen_window_mode == display::window_mode::full_screen) {
        const SDL_Rect bounds = desktop_bounds(nullptr);
        return SDL_CreateWindow("Continents", bounds.x, bounds.y, bounds.w, bounds.h,
                                SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_RESIZABLE);
    }
    const SDL_Point size = windowed_size_px();
    return SDL_CreateWindow("Continents", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                            size.y, SDL_WINDOW_RESIZABLE);
}

// Whether the window gives a surface that the frame can be drawn into; the reason when not.
bool has_drawable_surface(SDL_Window* window, std::string& reason) {
    const SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (surface && can_draw_frame(surface->format)) {
        return true;
    }
    reason = std::string("the picture cannot be shown on this display (") +
             (surface ? SDL_GetPixelFormatName(surface->format->format) : sdl_failure()) + ")";
    return false;
}

// Leaves SDL's video, with the X error handlers that were there before it.
void stop_video() {
    stop_ending_on_lost_display();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    stop_passing_failed_requests();
}

// SDL's drivers for the desktops that the environment names, in SDL's own order: SDL would
// otherwise try each of its drivers, and libwayland-client, tried where no Wayland desktop
// runs, writes its own complaint to the standard error. Empty when the environment names none.
std::string named_desktop_drivers() {
    struct desktop_driver {
        const char* variable;
        const char* driver;
    };
    std::string drivers;
    for (const desktop_driver named :
         {desktop_driver{"DISPLAY", "x11"}, desktop_driver{"WAYLAND_DISPLAY", "wayland"}}) {
        const char* value = SDL_getenv(named.variable);
        if (!value || !*value) {
            continue;
        }
        if (!drivers.empty()) {
            drivers += ",";
        }
        drivers += named.driver;
    }
    return drivers;
}

constexpr const char* no_desktop_reason =
    "no display found: the lesson needs a graphical desktop (neither DISPLAY nor "
    "WAYLAND_DISPLAY is set)";
constexpr const char* unreachable_desktop_reason =
    "no display found: the lesson needs a graphical desktop, and the one that DISPLAY or "
    "WAYLAND_DISPLAY names cannot be reached";

// SDL's video on the drivers the user named (SDL_VIDEODRIVER), else on those of the desktops
// the environment names; false with the reason when it fails or the environment names none.
// A choice of the program's own lasts for this start only: the environment may change.
bool init_video(std::string& reason) {
    if (SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            reason = sdl_failure();
            return false;
        }
        return true;
    }
    const std::string drivers = named_desktop_drivers();
    if (drivers.empty()) {
        reason = no_desktop_reason;
        return false;
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    const bool started = SDL_Init(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!started) {
        reason = unreachable_desktop_reason;
    }
    return started;
}

// SDL with its video started; false with the reason when there is no display to reach.
bool start_video(std::string& reason) {
    pass_failed_requests_as_sdl_leaves();
    if (!init_video(reason)) {
        stop_passing_failed_requests();
        return false;
    }
    if (const auto fault = unseen_display_fault()) {
        reason = *fault;
        stop_video();
        return false;
    }
    end_on_lost_display();
    return true;
}

// A window whose picture can be shown, with SDL's video started; nullptr with the reason when
// there is none. First the plain window surface: a GL renderer would load the whole Mesa stack,
// and its memory, for a 640×480 picture. Where X cannot give that surface (a 30-bit or 8-bit
// display), SDL's surface on a GL texture; SDL decides between them once per start of its
// video. A lesson nobody can see is never run.
SDL_Window* open_window_that_shows(std::string& reason) {
    // Where the picture goes through GL after all (SDL's Wayland driver has no plain surface,
    // nor X at depth 30), Mesa's llvmpipe would start a drawing thread a core for a picture drawn
    // once a change: one thread, the program's own, draws it, and the others' memory is spared
    // (docs/performance.md). A setting of the user's own stays.
    SDL_setenv("LP_NUM_THREADS", "0", 0);
    for (const char* framebuffer_acceleration : {"0", "1"}) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, framebuffer_acceleration);
        if (!start_video(reason)) {
            return nullptr;
        }
        SDL_Window* window = create_window();
        if (!window) {
            reason = sdl_failure();
            stop_video();
            return nullptr;
        }
        if (has_drawable_surface(window, reason)) {
            return window;
        }
        SDL_DestroyWindow(window);
        stop_video();
    }
    return nullptr;
}

} // namespace

SDL_Window* lesson_sdl_window() {
    return lesson_window.sdl_window;
}

// The surface is fetched anew each time: SDL replaces it when the window's size changes.
void show_kept_frame() {
    if (!lesson_window.sdl_window) {
        return;
    }
    SDL_Surface* surface = SDL_GetWindowSurface(lesson_window.sdl_window);
    if (!surface) {
        return;
    }
    draw_frame(surface, lesson_window.kept_frame.data(), lesson_window.kept_colours,
               chosen_scaling);
    SDL_UpdateWindowSurface(lesson_window.sdl_window);
}

void note_full_screen_switch_key() {
    lesson_window.full_screen_switch_asked = !lesson_window.full_screen_switch_asked;
}

// Each switch waits on the X server, as long as SDL waits for a window manager where none
// answers. Made only when nothing else is queued, a burst of Alt+Enter costs one switch, or
// none, instead of a backlog in which the keys typed after it wait.
void switch_full_screen_when_idle() {
    if (!lesson_window.full_screen_switch_asked) {
        return;
    }
    SDL_PumpEvents();
    if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) {
        return;
    }
    lesson_window.full_screen_switch_asked = false;
    switch_full_screen();
}

void close_window() {
    if (!lesson_window.sdl_window) {
        return;
    }
    SDL_DestroyWindow(lesson_window.sdl_window);
    // Without allocating: the terminal is read also when memory has run out. The next open
    // starts the window's state afresh.
    lesson_window.sdl_window = nullptr;
    lesson_window.full_screen_switch_asked = false;
    stop_video();
}

namespace test_hook {

void switch_full_screen_now() {
    switch_full_screen();
}

} // namespace test_hook

namespace display {

void choose_window_mode(window_mode mode) {
    chosen_window_mode = mode;
}

void choose_scaling(scaling rule) {
    chosen_scaling = rule;
}

bool open(std::string& reason) {
    // Graphics closed and started again keep the window, with its last frame, and SDL's video
    // subsystem: leaving it would throw away SDL's event queue, and a window closed and opened
    // again would miss the keys typed in between and come back full screen. The window comes
    // back as the user left it; what they typed meanwhile is still in SDL's queue.
    if (lesson_window.sdl_window) {
        lesson_window.kept_frame.fill(0);
        lesson_window.kept_colours = {};
        return true;
    }
    // SDL keeps the screen awake by default; the lesson mostly waits for a key, and a child may
    // walk away from it.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // The program's own handlers end it on SIGINT and SIGTERM wherever it is; SDL's would only
    // queue a quit event that nobody reads outside a wait.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_Window* window = open_window_that_shows(reason);
    if (!window) {
        return false;
    }
    set_window_icon(window);
    show_pointer_only_in_window(window);
    ignore_unused_events();
    hear_desktop_size_changes(window);
    SDL_StartTextInput();
    // Made afresh in place: an assignment would build the new state, frame and all, on the
    // stack first.
    std::construct_at(&lesson_window);
    lesson_window.sdl_window = window;
    // The windowed size is what Alt+Enter brings back.
    lesson_window.windowed_size_px = windowed_size_px();
    // Nothing is drawn yet: the program's first frame follows at once, and a black one before it
    // would cost a whole window surface's conversion and upload on the way to the first picture.
    // An expose before then shows the kept frame, which is black.
    return true;
}

void present(const uint8_t* indices, const std::array<rgb, 16>& colours) {
    std::copy_n(indices, lesson_window.kept_frame.size(), lesson_window.kept_frame.begin());
    lesson_window.kept_colours = colours;
    show_kept_frame();
}

} // namespace display
