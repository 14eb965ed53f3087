#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The browser test in the engines that have no virtual time: Debian's Firefox ESR over
WebDriver BiDi (firefox_bidi.py) and WebKit over classic WebDriver (webkit_webdriver.py). They
play scenarios of browser_test.py on the same page, with the test's own clock put in the page
before its scripts (page_clock.js); cmake/web.cmake names which engine plays which.

    engines.py ENGINE WEB_DIR SCREENS_DIR OUT_DIR SCENARIO

ENGINE is one of ENGINES below, SCENARIO one of SCENARIOS; the other arguments, the port and
what is written to OUT_DIR/ENGINE/SCENARIO are as for browser_test.py. A page that throws an
error no script of its own catches fails the scenario too."""

import base64
import functools
import http.server
import io
import os
import sys
import threading

from PIL import Image

import browser_test
from firefox_bidi import Firefox
from scaled_picture import fitted_box, settled_faults
from webdriver_shared import chord_actions, click_actions, key_actions
from webkit_webdriver import WebKit

ENGINES = {"firefox": Firefox, "webkit": WebKit}
# Windows where the picture's scale is no whole number, so that the page draws it on a canvas of
# its box, and where it is 2, so that the browser scales up a canvas of the picture's own size.
SCALING_WINDOWS = [(1400, 1000), (1280, 960)]


def scaling(failures, run):
    """The picture fills the window crisp, as in Chromium, at one device pixel to the CSS pixel:
    WebDriver sets no other. The screenshots are kept in the scenario's folder."""
    with Image.open(os.path.join(run.screens_dir, "title.png")) as title:
        title = title.convert("RGB")
    # Each window stays open to the end: WebKit's driver opens no window once the one it is on
    # has closed.
    lessons = []
    for width, height in SCALING_WINDOWS:
        lessons.append(ClockedLesson(run.browser, run.url, failures, width, height))
        shown, first, count = settled_faults(lessons[-1].screenshot, title,
                                             lambda size: fitted_box(*size))
        shown.save(os.path.join(run.out_dir, f"title-{width}x{height}.png"))
        failures.check(count == 0, f"a window of {width}x{height}, its page {shown.size}: "
                                   f"{count} pixels wrong, first {first}")
    for lesson in lessons:
        lesson.close()


# Headless Firefox never has the focus (document.hasFocus() stays false), so full screen and the
# focus line are WebKit's only.
SCENARIOS = {
    "script": browser_test.play_the_script,
    "scaling": scaling,
    "keys_of_the_page": browser_test.keys_of_the_page,
    "losing_focus": browser_test.losing_the_focus,
}

# What WebKit's driver answers when it has lost a script's answer.
LOST_ANSWER = "Could not parse script result"

PAGE_CLOCK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "page_clock.js")


class ClockedLesson:
    """One page of the lesson in a window of its own, its clock stopped until the test moves
    it; the same calls as browser_test.Lesson."""

    def __init__(self, browser, url, failures, width_px=1400, height_px=1000):
        self.failures = failures
        self.settles = 0
        self.page = browser.new_page(width_px, height_px)
        self.page.open(url)
        self.page.evaluate("window.first_frame()")

    def type(self, keys):
        if keys:
            self.page.perform([key_actions(keys)])

    def press(self, key, code, key_code, modifiers=0):
        """key with the modifiers held; code and key_code are DevTools' and go unused."""
        self.page.perform([chord_actions(key, modifiers)])

    def click(self, x_px, y_px):
        self.page.perform([click_actions(x_px, y_px)])

    def settle(self):
        """Moves the clock on until every pause before the lesson's next key read has passed.
        On a busy machine WebKit's driver may lose the answer of this long script while the page
        runs it to its end: each move marks its end in the page, and the mark is waited for."""
        self.settles += 1
        move = (f"lesson_clock.advance({browser_test.SETTLE_MS})"
                f".then(() => {{ window.clock_moves_done = {self.settles}; }})")
        try:
            self.page.evaluate(move)
        except RuntimeError as error:
            if LOST_ANSWER not in str(error):
                raise
            done = browser_test.settled(lambda: self.page.evaluate("window.clock_moves_done"),
                                        lambda done: done == self.settles)
            if done != self.settles:
                raise

    def canvas(self):
        return base64.b64decode(self.page.evaluate(browser_test.READ_CANVAS))

    def ending(self):
        return browser_test.ended(self.page)

    def running(self, look):
        """look()'s answer: the test's clock stops only the page's timers, not its frames."""
        return look()

    def screenshot(self):
        with Image.open(io.BytesIO(self.page.screenshot_png())) as image:
            return image.convert("RGB")

    def close(self):
        errors = self.page.evaluate("page_errors")
        self.failures.check(not errors, f"errors in the page: {errors}")
        self.page.close()


class ClockedRun(browser_test.Run):
    def __init__(self, failures, *args):
        super().__init__(*args)
        self.failures = failures

    def open_lesson(self, url):
        return ClockedLesson(self.browser, url, self.failures)


class ClockingHandler(browser_test.QuietHandler):
    """Serves the page with the test's clock as the first script of every index.html."""

    def __init__(self, *args, clock_script, **kwargs):
        self.clock_script = clock_script
        super().__init__(*args, **kwargs)

    def do_GET(self):
        path = self.translate_path(self.path)
        if os.path.basename(path) != "index.html" or not os.path.isfile(path):
            return super().do_GET()
        with open(path, "rb") as file:
            page = file.read()
        page = page.replace(b"<head>", b"<head>\n" + self.clock_script, 1)
        self.send_response(200)
        self.send_header("Content-Type", "text/html; charset=utf-8")
        self.send_header("Content-Length", str(len(page)))
        self.end_headers()
        self.wfile.write(page)


def serve(directory, port, calendar_s):
    with open(PAGE_CLOCK, "rb") as file:
        clock = file.read()
    clock_script = (b"<script>const lesson_calendar_ms = %d;\n" % (calendar_s * 1000) + clock
                    + b"</script>")
    handler = functools.partial(ClockingHandler, directory=directory, clock_script=clock_script)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def main():
    engine, web_dir, screens_dir, out_dir, scenario = sys.argv[1:6]
    if engine not in ENGINES:
        print(f"no engine {engine!r}; there are: {' '.join(ENGINES)}")
        return 2
    out_dir = os.path.join(out_dir, engine, scenario)

    def lay_out(served):
        os.symlink(os.path.abspath(web_dir), os.path.join(served, "page"))
        return web_dir

    return browser_test.run_scenario(
        SCENARIOS, scenario, out_dir, screens_dir, lay_out,
        lambda out: ENGINES[engine](os.path.join(out, engine + ".log")),
        lambda served, script: serve(served, browser_test.served_port(), script["calendar_s"]),
        lambda failures, *args: ClockedRun(failures, *args, screens_dir, out_dir))


if __name__ == "__main__":
    sys.exit(main())
