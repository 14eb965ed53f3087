// SPDX-License-Identifier: MIT
// Times a program's frames from outside it, on the X screen it draws to: no build of the
// program is changed for the measurement. It reads one row of the screen, a few thousand times a
// second, and reports when that row changes.
//
//   frame_watch launch ROW PROGRAM [ARGS...]
//       starts the program and prints its pid, then the milliseconds from the start until the
//       row first shows anything but black.
//   frame_watch key ROW
//       watches the window that has the keyboard focus, prints "ready", and prints the
//       milliseconds from the next key press reaching that window until the row changes.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using watch_clock = std::chrono::steady_clock;

constexpr auto poll_interval = std::chrono::microseconds(200);
constexpr auto give_up_after = std::chrono::seconds(20);

struct screen_row {
    Display* display;
    Window root;
    int y;
    int width_px;
};

std::vector<unsigned long> read_row(const screen_row& row) {
    XImage* image = XGetImage(row.display, row.root, 0, row.y, static_cast<unsigned>(row.width_px),
                              1, AllPlanes, ZPixmap);
    std::vector<unsigned long> pixels(static_cast<size_t>(row.width_px));
    for (int x = 0; x < row.width_px; ++x) {
        pixels[static_cast<size_t>(x)] = XGetPixel(image, x, 0) & 0xFFFFFF;
    }
    XDestroyImage(image);
    return pixels;
}

bool is_black(const std::vector<unsigned long>& pixels) {
    for (const unsigned long pixel : pixels) {
        if (pixel != 0) {
            return false;
        }
    }
    return true;
}

double ms_since(watch_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(watch_clock::now() - start).count();
}

// Polls the row until done(row) holds; false when it never does.
template <typename condition> bool wait_for_row(const screen_row& row, condition done) {
    const auto deadline = watch_clock::now() + give_up_after;
    while (watch_clock::now() < deadline) {
        if (done(read_row(row))) {
            return true;
        }
        const timespec pause{0, std::chrono::nanoseconds(poll_interval).count()};
        nanosleep(&pause, nullptr);
    }
    return false;
}

int launch(const screen_row& row, char** program) {
    const auto start = watch_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(program[0], program);
        std::perror(program[0]);
        _exit(127);
    }
    std::printf("pid %d\n", pid);
    std::fflush(stdout);
    if (!wait_for_row(row,
                      [](const std::vector<unsigned long>& pixels) { return !is_black(pixels); })) {
        std::fprintf(stderr, "frame_watch: no frame\n");
        return 1;
    }
    std::printf("first_frame_ms %.2f\n", ms_since(start));
    return 0;
}

int key_to_frame(const screen_row& row) {
    Window focus = None;
    int revert_to = 0;
    XGetInputFocus(row.display, &focus, &revert_to);
    if (focus == None || focus == PointerRoot || focus == row.root) {
        std::fprintf(stderr, "frame_watch: no window has the focus\n");
        return 1;
    }
    // Key presses go to every client that asks for them on the window, so this one sees the
    // press when the program does.
    XSelectInput(row.display, focus, KeyPressMask);
    const std::vector<unsigned long> before = read_row(row);
    std::printf("ready\n");
    std::fflush(stdout);
    XEvent event;
    do {
        XNextEvent(row.display, &event);
    } while (event.type != KeyPress);
    const auto pressed = watch_clock::now();
    if (!wait_for_row(row,
                      [&](const std::vector<unsigned long>& pixels) { return pixels != before; })) {
        std::fprintf(stderr, "frame_watch: the key brought no frame\n");
        return 1;
    }
    std::printf("key_to_frame_ms %.2f\n", ms_since(pressed));
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    const std::string mode = argc > 2 ? argv[1] : "";
    if (!(mode == "launch" && argc > 3) && !(mode == "key" && argc == 3)) {
        std::fprintf(stderr, "usage: frame_watch launch ROW PROGRAM [ARGS...]\n"
                             "       frame_watch key ROW\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "frame_watch: cannot open the display\n");
        return 1;
    }
    const int screen = DefaultScreen(display);
    const screen_row row{display, RootWindow(display, screen), std::atoi(argv[2]),
                         DisplayWidth(display, screen)};
    const int status = mode == "launch" ? launch(row, argv + 3) : key_to_frame(row);
    XCloseDisplay(display);
    return status;
}
