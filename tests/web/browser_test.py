#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The lesson in a real browser: Debian's headless Chromium plays the page in build-web/web/
with the learner's script of the README's screens, and the canvas must match each committed
screen pixel for pixel. Then: Esc at the title ends the lesson and the page says so, as it says
what is wrong with a damaged map; keys typed during a pause reach the next reads; the page
keeps the lesson's keys from the browser, and Alt+Enter switches full screen; the single file
opens from file://; the picture fills the page at its 4:3 shape, crisp, whatever the page's
size; the page says how to give the picture the keyboard back.

    browser_test.py WEB_DIR SCREENS_DIR OUT_DIR SCENARIO

SCENARIO is one of SCENARIOS below; each is a test of its own, with a browser of its own, so
that one failure hides no other. SCREENS_DIR holds the committed screens and script.json, the
learner's script they are made with. The page is served on 127.0.0.1, on the port
CONTINENTS_WEB_PORT names or else any free one.
Failures are listed and the status is 1; what the canvas showed goes to OUT_DIR/SCENARIO."""

import base64
import functools
import gzip
import http.server
import io
import json
import os
import shutil
import signal
import sys
import tempfile
import threading
import time

from PIL import Image

from devtools import BROWSERS, Browser
from scaled_picture import settled_faults

WIDTH_PX, HEIGHT_PX = 640, 480
# Long enough for every pause between two key reads to pass, in virtual time.
SETTLE_MS = 60_000
# How long a browser may take, with every core busy, to show what a check looks for: a key's
# frame, the ending, the focus line, full screen.
SHOWN_TIMEOUT_S = 30
SHOWN_INTERVAL_S = 0.1

# Before the page's own scripts: the calendar at the script's time, so the quiz asks what the
# script answers, a promise for each frame that reaches the canvas, and a record of the keys
# that reach the window and whether the page kept them from the browser.
PAGE_CLOCK_AND_FRAMES = """
Date.now = () => %d;
window.keys_seen = [];
addEventListener('keydown', event => keys_seen.push([event.key, event.defaultPrevented]));
window.frames_drawn = 0;
window.frame_waiters = [];
const put = CanvasRenderingContext2D.prototype.putImageData;
CanvasRenderingContext2D.prototype.putImageData = function(...args) {
  put.apply(this, args);
  window.frames_drawn += 1;
  window.frame_waiters.splice(0).forEach(resolve => resolve());
};
window.first_frame = () => window.frames_drawn > 0 ? Promise.resolve()
    : new Promise(resolve => window.frame_waiters.push(resolve));
"""

READ_CANVAS = """(() => {
  const data = document.getElementById('picture').getContext('2d')
      .getImageData(0, 0, %d, %d).data;
  const rgb = new Uint8Array(data.length / 4 * 3);
  for (let i = 0, j = 0; i < data.length; i += 4, j += 3)
    rgb.set(data.subarray(i, i + 3), j);
  let text = '';
  for (let i = 0; i < rgb.length; i += 0x8000)
    text += String.fromCharCode.apply(null, rgb.subarray(i, i + 0x8000));
  return btoa(text);
})()""" % (WIDTH_PX, HEIGHT_PX)

ENDING_TEXT = """(() => {
  const ending = document.getElementById('ending');
  return ending.hidden ? null : document.getElementById('ending-text').textContent;
})()"""


def settled(look, done):
    """look()'s answer once done(answer) holds, or its last one when SHOWN_TIMEOUT_S have passed
    without: a check waits for what it compares, and reports what it saw last."""
    deadline_s = time.monotonic() + SHOWN_TIMEOUT_S
    while True:
        seen = look()
        if done(seen) or time.monotonic() > deadline_s:
            return seen
        time.sleep(SHOWN_INTERVAL_S)


class Failures:
    def __init__(self):
        self.found = []

    def check(self, ok, what):
        if not ok:
            self.found.append(what)
            print(f"FAIL: {what}", flush=True)
        return ok


def first_difference(expected, actual, width_px):
    """Where two RGB pictures first differ, in words; None when they are the same."""
    if len(expected) != len(actual):
        return f"the sizes differ: {len(expected) // 3} and {len(actual) // 3} pixels"
    for i in range(0, len(expected), 3):
        if expected[i:i + 3] != actual[i:i + 3]:
            pixel = i // 3
            return (f"first differing pixel at x {pixel % width_px}, y {pixel // width_px}: "
                    f"committed rgb{tuple(expected[i:i + 3])}, canvas rgb{tuple(actual[i:i + 3])}")
    return None


def rgb_of_png(path):
    with Image.open(path) as image:
        return image.convert("RGB").tobytes()


class Lesson:
    """One page of the lesson in a tab of its own, its clock stopped until the test moves it."""

    def __init__(self, browser, url, calendar_s, width_px=1400, height_px=1000, setup=None):
        self.page = browser.new_page(width_px, height_px)
        if setup:
            setup(self.page)
        self.page.before_scripts(PAGE_CLOCK_AND_FRAMES % (calendar_s * 1000))
        self.page.open(url)
        # Nothing waits on a timer before the title, so the clock can stop once it is shown.
        self.page.evaluate("window.first_frame()")
        self.page.call("Emulation.setVirtualTimePolicy", policy="pause")

    def type(self, keys):
        for key in keys:
            self.page.call("Input.dispatchKeyEvent", type="keyDown", **key_fields(key))
            self.page.call("Input.dispatchKeyEvent", type="keyUp", **key_fields(key))

    def settle(self):
        """Lets the lesson's clock run until every pause before its next key read has passed."""
        self.page.call("Emulation.setVirtualTimePolicy", policy="advance", budget=SETTLE_MS)
        self.page.wait_event("Emulation.virtualTimeBudgetExpired")

    def press(self, key, code, key_code, modifiers=0):
        press(self.page, key, code, key_code, modifiers)

    def click(self, x_px, y_px):
        for kind in ("mousePressed", "mouseReleased"):
            self.page.call("Input.dispatchMouseEvent", type=kind, x=x_px, y=y_px, button="left",
                           clickCount=1)

    def canvas(self):
        return base64.b64decode(self.page.evaluate(READ_CANVAS))

    def ending(self):
        return ended(self.page)

    def running(self, look):
        """look()'s answer, looked for with the clock running: Chromium draws no new frame
        while it is stopped, and a screenshot or a switch to full screen waits for one. Only
        where the lesson waits for a key, as no timer of its is due there."""
        self.page.call("Emulation.setVirtualTimePolicy", policy="advance")
        try:
            return look()
        finally:
            self.page.call("Emulation.setVirtualTimePolicy", policy="pause")

    def screenshot(self):
        """The page as shown."""
        png = base64.b64decode(self.running(
            lambda: self.page.call("Page.captureScreenshot", format="png")["data"]))
        with Image.open(io.BytesIO(png)) as image:
            return image.convert("RGB")

    def close(self):
        self.page.close()


def ended(page):
    """The ending's words, once it shows; None when it has not within the wait."""
    return settled(lambda: page.evaluate(ENDING_TEXT), lambda words: words is not None)


def press(page, key, code, key_code, modifiers=0):
    """A key without a character, or a chord of ALT, CTRL and META."""
    for kind in ("rawKeyDown", "keyUp"):
        page.call("Input.dispatchKeyEvent", type=kind, key=key, code=code,
                  windowsVirtualKeyCode=key_code, modifiers=modifiers)


def key_fields(key):
    if key == "\n":
        return {"key": "Enter", "code": "Enter", "windowsVirtualKeyCode": 13, "text": "\r"}
    if key == "\x1b":
        return {"key": "Escape", "code": "Escape", "windowsVirtualKeyCode": 27}
    return {"key": key, "text": key}


def compare_canvas(failures, lesson, screens_dir, out_dir, name):
    """The canvas is the committed screen NAME, once the page has drawn it."""
    committed = rgb_of_png(os.path.join(screens_dir, name + ".png"))
    canvas = settled(lesson.canvas, lambda canvas: canvas == committed)
    difference = first_difference(committed, canvas, WIDTH_PX)
    if difference:
        made_now = os.path.join(out_dir, name + ".png")
        Image.frombytes("RGB", (WIDTH_PX, HEIGHT_PX), canvas).save(made_now)
        difference += f"; the canvas is in {made_now}"
    failures.check(difference is None, f"screen {name}: {difference}")


def play_the_script(failures, run):
    """The script of the README's screens: at each shot the canvas is the committed screen.

    A key shot falls at the key read after its keys, once the pauses before it have passed. A
    pause shot falls at the first pause after its last key: the keys before that one are read
    first, then the last one starts the pause, and the clock stays stopped in it."""
    script, screens_dir, out_dir = run.script, run.screens_dir, run.out_dir
    lesson = run.open_lesson(run.url)
    keys = script["keys"]
    typed = 0
    for shot in script["shots"]:
        last = shot["keys_before"] - (1 if shot["at"] == "pause" else 0)
        lesson.type(keys[typed:last])
        typed = last
        lesson.settle()
        if shot["at"] == "pause":
            lesson.type(keys[typed])
            typed += 1
        compare_canvas(failures, lesson, screens_dir, out_dir, shot["name"])
        if shot["name"] == "tour":
            lesson.screenshot().save(os.path.join(out_dir, "page.png"))
    lesson.type(keys[typed:])
    lesson.settle()
    ending = lesson.ending()
    failures.check(ending == "The lesson has ended.", f"after the script the page says {ending!r}")
    lesson.close()


def esc_at_the_title(failures, run):
    lesson = Lesson(run.browser, run.url, run.calendar_s)
    lesson.type("\x1b")
    ending = lesson.ending()
    failures.check(ending == "The lesson has ended.", f"after Esc at the title: {ending!r}")
    failures.check(lesson.page.evaluate("document.getElementById('screen').hidden"),
                   "after Esc at the title the picture is still shown")
    lesson.close()


def a_damaged_map(failures, run):
    """A map wider than the screen: after the title the page says so in the desktop's words."""
    lesson = Lesson(run.browser, run.damaged_url, run.calendar_s)
    lesson.type("t")
    ending = lesson.ending()
    failures.check(ending == "mworld3.bgi: the picture is wider than the screen",
                   f"after a damaged map the page says {ending!r}")
    lesson.close()


def damage_the_map(web_dir, into_dir):
    """A copy of the page whose map, gzipped in continents.data, says it is 32768 pixels wide."""
    shutil.copytree(web_dir, into_dir)
    path = os.path.join(into_dir, "continents.data")
    with gzip.open(path) as data:
        map_bytes = bytearray(data.read())
    map_bytes[19:21] = b"\xff\x7f"
    with open(path, "wb") as data:
        data.write(gzip.compress(map_bytes))


def keys_during_a_pause(failures, run):
    """The tour's four keys, typed while the first label's pause is still running, are read by
    the tour once the labels are done: Africa lights up as in the tour's screen."""
    script = run.script
    lesson = Lesson(run.browser, run.url, run.calendar_s)
    tour = next(shot for shot in script["shots"] if shot["name"] == "tour")
    lesson.type(script["keys"][0])
    lesson.type(script["keys"][1:tour["keys_before"]])
    lesson.settle()
    compare_canvas(failures, lesson, run.screens_dir, run.out_dir, "tour")
    lesson.close()


# Keys that the lesson takes, which the browser must not act on while the picture has the focus.
LESSON_KEYS = [("Tab", "Tab", 9), ("Backspace", "Backspace", 8), ("F1", "F1", 112),
               ("F5", "F5", 116), ("F12", "F12", 123)]
ALT, CTRL, META = 1, 2, 4

# The browser switches full screen after the key has been handled, on a busy machine a while
# after: the page is looked at until it is full screen or not, as wanted, for as long as the
# browser's answer may take; the test holds the page's clock, so the page's timers would wait.
FULL_SCREEN = "document.fullscreenElement === document.documentElement"


def full_screen_becomes(lesson, wanted):
    return lesson.running(lambda: settled(lambda: lesson.page.evaluate(FULL_SCREEN),
                                          lambda now: now == wanted)) == wanted


def keys_of_the_page(failures, run):
    """Alt+Enter switches full screen and Meta+C stays the browser's, and neither reaches the
    lesson, still at its title; Ctrl+C, a key to the lesson as on the desktop, goes on to the
    map; the browser gets none of the lesson's keys, and the picture keeps the focus."""
    screens_dir, out_dir = run.screens_dir, run.out_dir
    lesson = run.open_lesson(run.url)
    page = lesson.page
    lesson.press("Enter", "Enter", 13, modifiers=ALT)
    failures.check(full_screen_becomes(lesson, True), "Alt+Enter did not switch to full screen")
    lesson.press("c", "KeyC", 67, modifiers=META)
    compare_canvas(failures, lesson, screens_dir, out_dir, "title")
    lesson.press("Enter", "Enter", 13, modifiers=ALT)
    failures.check(full_screen_becomes(lesson, False),
                   "Alt+Enter again did not leave full screen")
    lesson.press("c", "KeyC", 67, modifiers=CTRL)
    lesson.settle()
    compare_canvas(failures, lesson, screens_dir, out_dir, "map")
    for key, code, key_code in LESSON_KEYS:
        lesson.press(key, code, key_code)
    lesson.type(" ")
    seen = [tuple(key) for key in page.evaluate("keys_seen")]
    wanted = [("Enter", True), ("c", False), ("Enter", True), ("c", True)]
    wanted += [(key, True) for key, _, _ in LESSON_KEYS] + [(" ", True)]
    failures.check(seen == wanted, f"keys and whether the browser was kept from them: {seen}")
    failures.check(page.evaluate("document.activeElement.id") == "screen",
                   "the picture lost the focus to the lesson's keys")
    lesson.close()


# The size of the page's favicon once loaded, or what went wrong; null with no favicon.
FAVICON_SIZE = """(() => {
  const link = document.querySelector('link[rel="icon"]');
  if (!link) return null;
  const image = new Image();
  image.src = link.href;
  return image.decode().then(() => `${image.naturalWidth}x${image.naturalHeight} ` +
                                   link.href.slice(0, 22), error => String(error));
})()"""


def single_file(failures, run):
    """The single file from file:// shows the title, and has its favicon inside it."""
    url = "file://" + os.path.abspath(os.path.join(run.web_dir, "continents.html"))
    lesson = Lesson(run.browser, url, run.calendar_s)
    compare_canvas(failures, lesson, run.screens_dir, run.out_dir, "title")
    lesson.page.call("Emulation.setVirtualTimePolicy", policy="advance")
    favicon = lesson.page.evaluate(FAVICON_SIZE)
    failures.check(favicon == "32x32 data:image/png;base64,",
                   f"the single file's favicon: {favicon!r}")
    lesson.close()


# Page sizes in CSS pixels, device pixels to the CSS pixel, and the picture's box in device
# pixels that the desktop window's fill gives: left, top, width, height. Between them they take
# each way the page shows the picture (index.html's fit): on a canvas of the box, on one of the
# picture's own size scaled by the browser, and on one of the page, where the box's edges fall
# between the layout's 64ths of a CSS pixel.
PAGE_SIZES = [
    (1366, 768, 1, (171, 0, 1024, 768)),
    (1000, 700, 1.5, (50, 0, 1400, 1050)),
    (800, 600, 1.5, (0, 0, 1200, 900)),
    (1280, 960, 1, (0, 0, 1280, 960)),
    (700, 480, 2, (60, 0, 1280, 960)),
    (1400, 1000, 1, (33, 0, 1333, 1000)),
]


def scaling(failures, run):
    """The page's picture fills it at its 4:3 shape, crisp, at each size and ratio of device
    pixels, with its edges on whole device pixels; the screenshots are taken with the clock
    running, at the title's key read."""
    lesson = Lesson(run.browser, run.url, run.calendar_s)
    lesson.page.call("Emulation.setVirtualTimePolicy", policy="advance")
    with Image.open(os.path.join(run.screens_dir, "title.png")) as title:
        title = title.convert("RGB")
    for width, height, ratio, box in PAGE_SIZES:
        row = f"page {width}x{height} at {ratio} device pixels a CSS pixel"
        lesson.page.resize(width, height, ratio)
        size_px = (round(width * ratio), round(height * ratio))
        shown, first, count = settled_faults(lesson.screenshot, title,
                                             lambda size, box=box: box if size == size_px else None)
        if not failures.check(shown.size == size_px, f"{row}: a screenshot of {shown.size}"):
            continue
        if (width, height, ratio) == (1366, 768, 1):
            shown.save(os.path.join(run.out_dir, "fill-page-1366x768.png"))
        failures.check(count == 0, f"{row}: {count} pixels wrong, first {first}")
    lesson.close()


def losing_the_focus(failures, run):
    lesson = run.open_lesson(run.url)

    def note_becomes(wanted):
        shown = "!document.getElementById('focus-note').hidden"
        return settled(lambda: lesson.page.evaluate(shown), lambda now: now == wanted) == wanted
    failures.check(note_becomes(False), "the focus note shows at the start")
    lesson.page.evaluate("document.getElementById('screen').blur()")
    failures.check(note_becomes(True), "no note once the picture lost the focus")
    lesson.click(5, 5)
    failures.check(note_becomes(False), "the note stays after a click")
    lesson.close()


def serve(directory, port):
    """Serves directory on 127.0.0.1, on any free port when port is 0."""
    handler = functools.partial(QuietHandler, directory=directory)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


class Run:
    """What every scenario is given: the page's addresses, the learner's script, where the
    committed screens are and where its own findings go."""

    def __init__(self, browser, site, web_dir, script, screens_dir, out_dir):
        self.browser = browser
        self.url = site + "/page/index.html"
        self.damaged_url = site + "/damaged/index.html"
        self.web_dir = web_dir
        self.script = script
        self.calendar_s = script["calendar_s"]
        self.screens_dir = screens_dir
        self.out_dir = out_dir

    def open_lesson(self, url):
        return Lesson(self.browser, url, self.calendar_s)


SCENARIOS = {
    "script": play_the_script,
    "esc_at_title": esc_at_the_title,
    "damaged_map": a_damaged_map,
    "keys_during_pause": keys_during_a_pause,
    "keys_of_the_page": keys_of_the_page,
    "single_file": single_file,
    "scaling": scaling,
    "losing_focus": losing_the_focus,
}


def run_scenario(scenarios, scenario, out_dir, screens_dir, lay_out, start_browser,
                 start_server, make_run):
    """One scenario of a test script, with a browser and a server of its own: the status is 0
    when it passes, 1 with its failures listed, 2 when there is no such scenario.

    lay_out(served) puts the page's folders into a fresh directory, which start_server(served,
    script) serves, and gives what the scenario takes as the page's folder; start_browser(log)
    starts the browser; make_run(failures, browser, site, page_dir, script) makes what the
    scenario is given. The browser, the server and the directory go at the end, whatever
    happens, also when the test is ended from outside (ctest's timeout)."""
    signal.signal(signal.SIGTERM, lambda number, frame: sys.exit(1))
    if scenario not in scenarios:
        print(f"no scenario {scenario!r}; there are: {' '.join(scenarios)}")
        return 2
    os.makedirs(out_dir, exist_ok=True)
    with open(os.path.join(screens_dir, "script.json")) as file:
        script = json.load(file)
    failures = Failures()
    served = tempfile.mkdtemp(prefix="continents-served-")
    try:
        page_dir = lay_out(served)
        # The browser first: it is started from a process that has no other threads yet.
        browser = start_browser(out_dir)
        try:
            server = start_server(served, script)
            try:
                site = f"http://127.0.0.1:{server.server_address[1]}"
                scenarios[scenario](failures, make_run(failures, browser, site, page_dir, script))
            finally:
                server.shutdown()
        finally:
            browser.close()
    finally:
        shutil.rmtree(served)
    if failures.found:
        print(f"{scenario}: {len(failures.found)} failed")
        return 1
    print(f"{scenario}: passed")
    return 0


def served_port():
    return int(os.environ.get("CONTINENTS_WEB_PORT", "0"))


def run_in_chromium(scenarios, lay_out, run_class, binaries=BROWSERS):
    """The command line of a test in Chromium, WEB_DIR SCREENS_DIR OUT_DIR SCENARIO, run:
    lay_out(web_dir, served) as run_scenario's lay_out, run_class made as Run is, and the first
    of binaries installed as the browser."""
    web_dir, screens_dir, out_dir, scenario = sys.argv[1:5]
    out_dir = os.path.join(out_dir, scenario)
    return run_scenario(scenarios, scenario, out_dir, screens_dir,
                        lambda served: lay_out(web_dir, served),
                        lambda out: Browser(os.path.join(out, "chromium.log"),
                                            binaries=binaries),
                        lambda served, script: serve(served, served_port()),
                        lambda failures, *args: run_class(*args, screens_dir, out_dir))


def page_and_damaged_copy(web_dir, served):
    """The page as built, and a copy with a damaged map beside it."""
    os.symlink(os.path.abspath(web_dir), os.path.join(served, "page"))
    damage_the_map(web_dir, os.path.join(served, "damaged"))
    return web_dir


def main():
    # The scenarios of the page by touch and of its loading; imported here, as they use this
    # module's helpers.
    import loading_test
    import touch_test
    return run_in_chromium({**SCENARIOS, **touch_test.SCENARIOS, **loading_test.SCENARIOS},
                           page_and_damaged_copy, Run)


if __name__ == "__main__":
    sys.exit(main())
