# SPDX-License-Identifier: MIT
"""The page is never black without words, in scenarios of browser_test.py: a line says that the
lesson is loading from the first paint, and each fault of loading, and a crash of the page's
code, says what happened and what to do, with the detail in small type, within 2 s. Nothing on
the page moves as it loads."""

import functools
import http.server
import os
import shutil
import tempfile
import threading

import browser_test as page_test

WAIT_MS = 20_000
FAULT_WITHIN_MS = 2_000
LOADING_WITHIN_MS = 500

# Before the page's own scripts: when the ending first shows, on the page's clock.
ENDING_WATCH = """
new MutationObserver(() => {
  const ending = document.getElementById('ending');
  if (ending && !ending.hidden && window.ending_shown_ms === undefined)
    window.ending_shown_ms = performance.now();
}).observe(document, {subtree: true, childList: true, attributes: true});
"""

# The ending's words, once they show, or a timeout's rejection that names what was shown.
ENDING_WORDS = """new Promise((resolve, reject) => {
  const words = () => {
    const line = id => document.getElementById(id);
    if (!line('ending') || line('ending').hidden)
      return null;
    const size = id => parseFloat(getComputedStyle(line(id)).fontSize);
    return {text: line('ending-text').textContent, advice: line('ending-advice').textContent,
            detail: line('ending-detail').textContent,
            detail_smaller: size('ending-detail') < size('ending-text'),
            shown_ms: window.ending_shown_ms};
  };
  const look = () => words() ? resolve(words()) : requestAnimationFrame(look);
  setTimeout(() => reject('no ending within %d ms: ' + document.body.innerText), %d);
  look();
})""" % (WAIT_MS, WAIT_MS)

SERVE_THE_FOLDER = ["whole folder", "continents.html"]

WEB_PAGE = b"<!doctype html><p>Not found here.</p>"


def without(name):
    return lambda folder: os.remove(os.path.join(folder, name))


def only_index(folder):
    for name in os.listdir(folder):
        if name != "index.html":
            os.remove(os.path.join(folder, name))


def a_web_page_as(name):
    def make(folder):
        with open(os.path.join(folder, name), "wb") as file:
            file.write(WEB_PAGE)
    return make


def cut_short(name, by_bytes):
    def make(folder):
        path = os.path.join(folder, name)
        os.truncate(path, os.path.getsize(path) - by_bytes)
    return make


# Folders as a server may hold them, and the words each must bring: its first line, then all
# its lines together.
SERVED_FAULTS = [
    ("continents.data missing", without("continents.data"),
     ["could not load one of its files: continents.data", *SERVE_THE_FOLDER]),
    ("continents.wasm missing", without("continents.wasm"),
     ["could not load one of its files: continents.wasm", *SERVE_THE_FOLDER]),
    ("continents.js missing", without("continents.js"),
     ["could not load one of its files: continents.js", *SERVE_THE_FOLDER]),
    ("a web page served as the data", a_web_page_as("continents.data"),
     ["continents.data is not the lesson's: the server sent a web page", *SERVE_THE_FOLDER]),
    ("a web page served as the program", a_web_page_as("continents.js"),
     ["continents.js is not the lesson's: the server sent a web page", *SERVE_THE_FOLDER]),
    ("the data cut 100 bytes short", cut_short("continents.data", 100),
     ["continents.data is not the lesson's: it is damaged or cut short", *SERVE_THE_FOLDER]),
]


# With only index.html on the server neither the page's style nor its script arrives: its own
# text, which its style hides, says what to do.
FILES_MISSING_TEXT = """new Promise(resolve => {
  const look = () => document.body && document.getElementById('ending')
      ? resolve(document.body.innerText) : requestAnimationFrame(look);
  look();
})"""


def within_the_wait(promise, what):
    """A promise of the page's, or a rejection that says what it waited for when WAIT_MS have
    passed on the page's clock, which these scenarios leave running."""
    return ("Promise.race([%s, new Promise((resolve, reject) => setTimeout(() => "
            "reject(%r), %d))])" % (promise, f"no {what} within {WAIT_MS} ms", WAIT_MS))


def check_only_index(failures, browser, site, number):
    page = open_without_waiting(browser, f"{site}/{number}/index.html")
    text = page.evaluate(within_the_wait(FILES_MISSING_TEXT, "page"))
    for part in ["its files have not all arrived", *SERVE_THE_FOLDER]:
        failures.check(part in text, f"only index.html served: no {part!r} in {text!r}")
    page.close()


def check_ending(failures, what, words, wanted, since_ms=0):
    if not failures.check(isinstance(words, dict), f"{what}: {words}"):
        return
    text = f"{words['text']} {words['advice']}"
    failures.check(wanted[0] in words["text"],
                   f"{what}: the page says {words['text']!r}")
    for part in wanted[1:]:
        failures.check(part in text, f"{what}: no {part!r} in {text!r}")
    failures.check(words["detail"] and words["detail_smaller"],
                   f"{what}: no detail in small type under the words: {words['detail']!r}")
    failures.check(words["shown_ms"] - since_ms < FAULT_WITHIN_MS,
                   f"{what}: the words came after {words['shown_ms'] - since_ms:.0f} ms")


def ending_of(page):
    try:
        return page.evaluate(ENDING_WORDS)
    except RuntimeError as error:
        return str(error)


def open_without_waiting(browser, url):
    page = browser.new_page(1024, 768)
    page.before_scripts(ENDING_WATCH)
    page.call("Page.navigate", url=url)
    return page


def faults(failures, run):
    """Each folder of SERVED_FAULTS, index.html opened as a file, and a crash of the page's code
    after the title."""
    folders = tempfile.mkdtemp(prefix="continents-faults-")
    server = page_test.serve(folders, 0)
    site = f"http://127.0.0.1:{server.server_address[1]}"
    try:
        for number, (what, make, wanted) in enumerate(SERVED_FAULTS):
            folder = os.path.join(folders, str(number))
            shutil.copytree(run.web_dir, folder)
            make(folder)
            page = open_without_waiting(run.browser, f"{site}/{number}/index.html")
            check_ending(failures, what, ending_of(page), wanted)
            page.close()
        folder = os.path.join(folders, "only-index")
        shutil.copytree(run.web_dir, folder)
        only_index(folder)
        check_only_index(failures, run.browser, site, "only-index")
        page = open_without_waiting(
            run.browser, "file://" + os.path.abspath(os.path.join(run.web_dir, "index.html")))
        check_ending(failures, "index.html opened as a file", ending_of(page),
                     ["A browser will not load the lesson from index.html opened as a file",
                      "Open continents.html instead"])
        page.close()
    finally:
        server.shutdown()
        shutil.rmtree(folders)

    lesson = page_test.Lesson(run.browser, run.url, run.calendar_s,
                              setup=lambda page: page.before_scripts(ENDING_WATCH))
    since_ms = lesson.page.evaluate("""(() => {
      CanvasRenderingContext2D.prototype.putImageData = () => { throw new Error('a fault'); };
      return performance.now();
    })()""")
    lesson.type("t")
    lesson.page.call("Emulation.setVirtualTimePolicy", policy="advance")
    words = ending_of(lesson.page)
    check_ending(failures, "a crash", words,
                 ["The lesson stopped because of a fault in the page.", "Start again"], since_ms)
    failures.check("ASSERTIONS" not in str(words), f"a crash: build advice in {words}")
    lesson.close()


class HeldHandler(http.server.SimpleHTTPRequestHandler):
    """Serves the page's own files (index.html, its style and its scripts) at once and holds
    the program's (continents.*) until released: a slow server."""

    released = None

    def do_GET(self):
        if os.path.basename(self.path).startswith("continents."):
            self.released.wait(WAIT_MS / 1000)
        super().do_GET()

    def log_message(self, *args):
        pass


LOADING_SHOWN = """(() => {
  const line = document.getElementById('loading');
  const navigation = performance.getEntriesByType('navigation')[0];
  const paint = performance.getEntriesByName('first-contentful-paint')[0];
  return {text: line && !line.hidden && line.innerText,
          files_missing_shown: document.getElementById('files-missing').getClientRects().length > 0,
          painted_after_ms: paint ? paint.startTime - navigation.responseEnd : null};
})()"""


# Once the page has been first painted with content.
PAINTED = """new Promise(resolve => {
  const look = () => performance.getEntriesByName('first-contentful-paint').length
      ? resolve() : requestAnimationFrame(look);
  look();
})"""


def serve_with(handler, directory, **attributes):
    """Serves directory on a free port of 127.0.0.1, by handler with those class attributes."""
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(
        type(handler.__name__, (handler,), attributes), directory=directory))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def loading_line(failures, run):
    """While the program's files are held back by the server, the page says that the lesson is
    loading, and that is the first thing it paints, within 0.5 s of index.html arriving with its
    style and scripts."""
    released = threading.Event()
    server = serve_with(HeldHandler, run.web_dir, released=released)
    try:
        page = run.browser.new_page(1024, 768)
        page.call("Page.navigate", url=f"http://127.0.0.1:{server.server_address[1]}/index.html")
        page.wait_event("Page.domContentEventFired")
        shown = page.evaluate(within_the_wait(f"{PAINTED}.then(() => {LOADING_SHOWN})",
                                              "first paint"))
        failures.check(shown["text"] and shown["text"].startswith("The lesson is loading"),
                       f"while the files are held back the page shows {shown['text']!r}")
        failures.check(shown["painted_after_ms"] is not None and
                       shown["painted_after_ms"] < LOADING_WITHIN_MS,
                       f"the loading line was painted {shown['painted_after_ms']} ms after "
                       "index.html arrived")
        failures.check(not shown["files_missing_shown"],
                       "the words for a page whose files have not arrived show while it loads")
        released.set()
        page.evaluate(within_the_wait(
            "new Promise(resolve => document.getElementById('loading').hidden ? "
            "resolve() : new MutationObserver(resolve).observe("
            "document.getElementById('loading'), {attributes: true}))", "end of the loading line"))
        page.close()
    finally:
        released.set()
        server.shutdown()


class SplitHandler(http.server.SimpleHTTPRequestHandler):
    """Sends index.html up to the script in its body, which lays the page out, and the rest only
    once the page has been painted: what a busy machine does to a page whose parsing it
    interrupts."""

    painted = None

    def do_GET(self):
        if not self.path.endswith("/index.html"):
            super().do_GET()
            return
        with open(os.path.join(self.directory, "index.html"), "rb") as file:
            page = file.read()
        script_at = page.index(b"<script", page.index(b"<body>"))
        self.send_response(200)
        self.send_header("Content-Type", "text/html; charset=utf-8")
        self.send_header("Content-Length", str(len(page)))
        self.end_headers()
        self.wfile.write(page[:script_at])
        self.wfile.flush()
        self.painted.wait(WAIT_MS / 1000)
        self.wfile.write(page[script_at:])

    def log_message(self, *args):
        pass


# Before the page's own scripts: every layout shift, with what moved.
LAYOUT_SHIFTS = """
window.layout_shifts = [];
new PerformanceObserver(list => list.getEntries().forEach(entry => layout_shifts.push({
  value: entry.value,
  moved: entry.sources.map(source => source.node ? source.node.id || source.node.nodeName : '?'),
}))).observe({type: 'layout-shift', buffered: true});
"""

# Once the page has been painted: whether its script had run by then.
FIRST_PAINT = f"{PAINTED}.then(() => typeof Module !== 'undefined')"


def no_layout_shift(failures, run):
    """Painted before the script that places the picture has run, the page still shifts nothing
    on its way to the title: Lighthouse counts every move of the picture's canvas. In a page
    wider than 4:3, the size of Lighthouse's desktop, so that the picture's box is off the
    page's corner."""
    painted = threading.Event()
    server = serve_with(SplitHandler, run.web_dir, painted=painted)
    try:
        page = run.browser.new_page(1350, 940)
        page.before_scripts(LAYOUT_SHIFTS)
        page.call("Page.navigate", url=f"http://127.0.0.1:{server.server_address[1]}/index.html")
        script_ran = page.evaluate(within_the_wait(FIRST_PAINT, "first paint"))
        painted.set()
        failures.check(not script_ran, "the page was not painted before its script ran")
        page.evaluate(within_the_wait("""new Promise(resolve => {
          const look = () => document.getElementById('loading').hidden
              ? requestAnimationFrame(() => requestAnimationFrame(resolve))
              : requestAnimationFrame(look);
          look();
        })""", "title"))
        shifts = page.evaluate("layout_shifts")
        failures.check(not shifts, f"the page shifted as it loaded: {shifts}")
        page.close()
    finally:
        painted.set()
        server.shutdown()


SCENARIOS = {
    "faults": faults,
    "loading_line": loading_line,
    "no_layout_shift": no_layout_shift,
}
