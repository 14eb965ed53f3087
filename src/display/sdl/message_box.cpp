// SPDX-License-Identifier: MIT
#include "display/sdl/message_box.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <poll.h>

#include <algorithm>
#include <string_view>

#include "display/sdl/desktop.h"
#include "display/sdl/utf8.h"

namespace {

constexpr char box_title[] = "Continents: error";
constexpr char button_label[] = "OK";

// The words as the box's font has them: Latin-1, a '?' for any other character. Longer words
// than this are cut: the program's own are far shorter.
struct latin1_line {
    char text[512];
    int length;
};

latin1_line latin1_of(const char* words) {
    latin1_line line{};
    std::string_view utf8 = words;
    while (line.length < static_cast<int>(sizeof line.text)) {
        const auto code_point = take_code_point(utf8);
        if (!code_point) {
            break;
        }
        line.text[line.length++] = *code_point <= 0xFF ? static_cast<char>(*code_point) : '?';
    }
    return line;
}

// A sans serif of 12 points at the display's resolution where the server has one, else the
// font that every X server has built in.
XFontStruct* load_font(Display* display) {
    if (XFontStruct* font =
            XLoadQueryFont(display, "-*-helvetica-medium-r-normal--*-120-*-*-p-*-iso8859-1")) {
        return font;
    }
    return XLoadQueryFont(display, "fixed");
}

struct box_layout {
    int width_px, height_px;
    XPoint words;
    XRectangle button;
    XPoint label;
};

// Everything in lines of the font: a line's margin around the words and the button, a line
// between them, and a button two lines high.
box_layout layout_of(XFontStruct* font, const latin1_line& line) {
    const int line_px = font->ascent + font->descent;
    const int words_px = XTextWidth(font, line.text, line.length);
    const int label_px = XTextWidth(font, button_label, sizeof button_label - 1);
    const int button_width_px = std::max(label_px + 2 * line_px, 5 * line_px);
    const int button_height_px = 2 * line_px;
    box_layout layout{};
    layout.width_px = std::max(words_px, button_width_px) + 4 * line_px;
    layout.height_px = 2 * line_px + line_px + line_px + button_height_px + 2 * line_px;
    layout.words = {static_cast<short>((layout.width_px - words_px) / 2),
                    static_cast<short>(2 * line_px + font->ascent)};
    const int button_top_px = 2 * line_px + 2 * line_px;
    layout.button = {static_cast<short>((layout.width_px - button_width_px) / 2),
                     static_cast<short>(button_top_px),
                     static_cast<unsigned short>(button_width_px),
                     static_cast<unsigned short>(button_height_px)};
    layout.label = {
        static_cast<short>((layout.width_px - label_px) / 2),
        static_cast<short>(button_top_px + (button_height_px - line_px) / 2 + font->ascent)};
    return layout;
}

// Set by the X handlers below while the box shows: the connection broke, or a request of the
// box failed, as when another client destroyed it. Either way the box is gone.
constinit bool box_gone = false;

int on_failed_request(Display*, XErrorEvent*) {
    box_gone = true;
    return 0;
}

// Xlib calls the exit handler after this; that it returns keeps the program, which still has
// its own ending to make, and Xlib refuses the display every call after it.
int on_lost_connection(Display*) {
    box_gone = true;
    return 0;
}

void stay_after_lost_connection(Display*, void*) {}

struct x_handlers {
    XErrorHandler failed_request;
    XIOErrorHandler lost_connection;
};

x_handlers take_x_errors(Display* display) {
    box_gone = false;
    XSetIOErrorExitHandler(display, stay_after_lost_connection, nullptr);
    return {XSetErrorHandler(on_failed_request), XSetIOErrorHandler(on_lost_connection)};
}

void put_back(const x_handlers& kept) {
    XSetErrorHandler(kept.failed_request);
    XSetIOErrorHandler(kept.lost_connection);
}

void set_atom_property(Display* display, Window window, const char* name, const char* value) {
    const Atom atom = XInternAtom(display, value, False);
    XChangeProperty(display, window, XInternAtom(display, name, False), XA_ATOM, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(&atom), 1);
}

// What window managers read: the title, a dialog of a fixed size in the middle of the screen,
// that takes the keyboard, and whose close button asks rather than kills.
void describe_to_window_managers(Display* display, Window window, const box_layout& layout) {
    XStoreName(display, window, box_title);
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False),
                    XInternAtom(display, "UTF8_STRING", False), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(box_title), sizeof box_title - 1);
    XClassHint class_hint{const_cast<char*>("continents"), const_cast<char*>("Continents")};
    XSetClassHint(display, window, &class_hint);
    set_atom_property(display, window, "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_DIALOG");
    XSizeHints size{};
    size.flags = PPosition | PSize | PMinSize | PMaxSize | PWinGravity;
    size.min_width = size.max_width = layout.width_px;
    size.min_height = size.max_height = layout.height_px;
    size.win_gravity = CenterGravity;
    XSetWMNormalHints(display, window, &size);
    XWMHints wm{};
    wm.flags = InputHint | StateHint;
    wm.input = True;
    wm.initial_state = NormalState;
    XSetWMHints(display, window, &wm);
    Atom close_request = XInternAtom(display, "WM_DELETE_WINDOW", False);
    XSetWMProtocols(display, window, &close_request, 1);
}

// White, centred on the screen: where no window manager places it, it stays there.
Window create_box_window(Display* display, const box_layout& layout) {
    const int screen = DefaultScreen(display);
    const Window window = XCreateSimpleWindow(
        display, RootWindow(display, screen), (DisplayWidth(display, screen) - layout.width_px) / 2,
        (DisplayHeight(display, screen) - layout.height_px) / 2,
        static_cast<unsigned>(layout.width_px), static_cast<unsigned>(layout.height_px), 0,
        BlackPixel(display, screen), WhitePixel(display, screen));
    XSelectInput(display, window,
                 ExposureMask | KeyPressMask | KeyReleaseMask | ButtonPressMask |
                     ButtonReleaseMask | StructureNotifyMask);
    describe_to_window_managers(display, window, layout);
    return window;
}

struct shown_box {
    Display* display;
    Window window;
    GC gc;
    const box_layout& layout;
    const latin1_line& line;
};

// Black on white: the words, and the button, a frame two pixels wide around its label.
void draw(const shown_box& box) {
    Display* display = box.display;
    const box_layout& layout = box.layout;
    XDrawString(display, box.window, box.gc, layout.words.x, layout.words.y, box.line.text,
                box.line.length);
    const XRectangle& button = layout.button;
    XRectangle frame[] = {{button.x, button.y, static_cast<unsigned short>(button.width - 1),
                           static_cast<unsigned short>(button.height - 1)},
                          {static_cast<short>(button.x + 1), static_cast<short>(button.y + 1),
                           static_cast<unsigned short>(button.width - 3),
                           static_cast<unsigned short>(button.height - 3)}};
    XDrawRectangles(display, box.window, box.gc, frame, 2);
    XDrawString(display, box.window, box.gc, layout.label.x, layout.label.y, button_label,
                sizeof button_label - 1);
}

bool on_button(const box_layout& layout, int x, int y) {
    const XRectangle& button = layout.button;
    return x >= button.x && x < button.x + button.width && y >= button.y &&
           y < button.y + button.height;
}

bool is_answer_key(KeySym key) {
    return key == XK_Return || key == XK_KP_Enter || key == XK_Escape || key == XK_space;
}

// A key or a click answers the box only once both its press and its release came to it: a key
// that was down already when the box came, as the one that ended the lesson, answers nothing.
struct answer_progress {
    KeySym key_pressed = NoSymbol;
    bool button_pressed = false;
};

// Handles one event of the box; true once it is answered.
bool take_in(const shown_box& box, XEvent& event, answer_progress& progress) {
    switch (event.type) {
    case Expose:
        if (event.xexpose.count == 0) {
            draw(box);
        }
        return false;
    case MapNotify:
        // Nobody else would give it the keyboard.
        if (is_unmanaged_x_display(box.display)) {
            XSetInputFocus(box.display, box.window, RevertToPointerRoot, CurrentTime);
        }
        return false;
    case KeyPress:
        progress.key_pressed = XLookupKeysym(&event.xkey, 0);
        return false;
    case KeyRelease:
        return is_answer_key(progress.key_pressed) &&
               XLookupKeysym(&event.xkey, 0) == progress.key_pressed;
    case ButtonPress:
        progress.button_pressed = on_button(box.layout, event.xbutton.x, event.xbutton.y);
        return false;
    case ButtonRelease:
        return progress.button_pressed && on_button(box.layout, event.xbutton.x, event.xbutton.y);
    case ClientMessage:
        return true; // the only one asked for: the window manager's close button
    case DestroyNotify:
        box_gone = true;
        return false;
    default:
        return false;
    }
}

// Waits in poll, not in Xlib, which after a lost connection would wait on nothing for ever.
void wait_for_answer(const shown_box& box) {
    answer_progress progress;
    for (;;) {
        while (!box_gone && XPending(box.display) > 0) {
            XEvent event;
            XNextEvent(box.display, &event);
            if (take_in(box, event, progress)) {
                return;
            }
        }
        if (box_gone) {
            return;
        }
        pollfd connection{ConnectionNumber(box.display), POLLIN, 0};
        poll(&connection, 1, -1);
    }
}

void show_box(Display* display, XFontStruct* font, const latin1_line& line) {
    const box_layout layout = layout_of(font, line);
    const Window window = create_box_window(display, layout);
    XGCValues values{};
    values.foreground = BlackPixel(display, DefaultScreen(display));
    values.font = font->fid;
    const GC gc = XCreateGC(display, window, GCForeground | GCFont, &values);
    XMapWindow(display, window);
    wait_for_answer({display, window, gc, layout, line});
    // On a lost connection Xlib refuses these but frees its own memory; a window that another
    // client destroyed only fails once more.
    XFreeGC(display, gc);
    XDestroyWindow(display, window);
}

} // namespace

void show_x_message_box(const char* words) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        return;
    }
    const x_handlers kept = take_x_errors(display);
    if (XFontStruct* font = load_font(display)) {
        show_box(display, font, latin1_of(words));
        XFreeFont(display, font);
    }
    XCloseDisplay(display);
    put_back(kept);
}
