#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The page under what a school's web server may impose on it, in Chromium, Firefox and WebKit:
under the Content-Security-Policy that docs/web.md gives the lesson starts; a policy that blocks
what it needs has the page name the policy, not a damaged file; a sandbox without
allow-same-origin, a frame's or the policy's, has it say so, with no error left uncaught.
Over plain HTTP from a server's name, in Chromium, the page says in a line that it keeps no
offline copy.

    server_policy_test.py ENGINE WEB_DIR SCREENS_DIR OUT_DIR SCENARIO

as offline_copy_test.py. Each policy is a folder of its own on the test's server, which sends
the policy with every file of it and puts a script that records the page's errors first in its
index.html, a file of the site, as the policy lets in."""

import base64
import functools
import http.server
import os
import shutil
import sys
import threading

import browser_test
from devtools import Browser as Chromium
from firefox_bidi import Firefox
from webkit_webdriver import WebKit

ENGINES = {"chromium": Chromium, "firefox": Firefox, "webkit": WebKit}
WAIT_MS = 20_000

SCHOOL_POLICY = "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'"
# Folders, the policy each is served with, and what its page must say: nothing, as the lesson
# starts, or each of the words.
POLICIES = [
    ("school", SCHOOL_POLICY, None),
    ("self-only", "default-src 'self'", ["Content-Security-Policy", "WebAssembly"]),
    ("no-wasm", "script-src 'self'", ["Content-Security-Policy", "WebAssembly"]),
    ("no-style", SCHOOL_POLICY + "; style-src 'none'", ["Content-Security-Policy", "index.css"]),
    ("no-fetch", SCHOOL_POLICY + "; connect-src 'none'", ["Content-Security-Policy"]),
    ("sandboxed", "sandbox allow-scripts", ["sandbox", "allow-same-origin"]),
]

# Put first in each index.html: the page's errors that reach its top and that the page's own
# listeners leave uncaught, kept on its root element, where a script of the test's own world
# reads them too.
ERROR_WATCH = b"""'use strict';
const page_errors = [];
const keep = (event, what) => setTimeout(() => {
  if (!event.defaultPrevented) {
    page_errors.push(String(what));
    document.documentElement.setAttribute('data-page-errors', JSON.stringify(page_errors));
  }
});
addEventListener('error', event => keep(event, event.message));
addEventListener('unhandledrejection', event => keep(event, event.reason));
"""
PAGE_ERRORS = "JSON.parse(document.documentElement.getAttribute('data-page-errors') || '[]')"

# Once the page shows the lesson's first frame or its ending: the ending's words, or None.
STARTED = """new Promise(resolve => {
  const deadline_ms = performance.now() + %d;
  const look = () => {
    const line = id => document.getElementById(id);
    if (!line('ending').hidden) {
      return resolve(line('ending').innerText);
    }
    if (line('loading').hidden) {
      return resolve(null);
    }
    if (performance.now() > deadline_ms) {
      return resolve('nothing within the wait: ' + document.body.innerText);
    }
    setTimeout(look, 50);
  };
  look();
})""" % WAIT_MS

# The page in a frame sandboxed without allow-same-origin.
FRAMED = b"""<!doctype html><title>A page around the lesson</title>
<iframe sandbox="allow-scripts" src="school/index.html" width="800" height="600"></iframe>"""


class PolicyHandler(browser_test.QuietHandler):
    """Sends each folder's policy with its files, and puts the error watch in its page."""

    def do_GET(self):
        if self.path == "/error_watch.js":
            return self.send_bytes(ERROR_WATCH, "text/javascript")
        if self.path == "/framed.html":
            return self.send_bytes(FRAMED, "text/html")
        if not self.path.endswith("/index.html"):
            return super().do_GET()
        with open(self.translate_path(self.path), "rb") as file:
            page = file.read()
        page = page.replace(b"<head>", b'<head>\n<script src="/error_watch.js"></script>', 1)
        return self.send_bytes(page, "text/html; charset=utf-8")

    def send_bytes(self, body, content_type):
        self.send_response(200)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def end_headers(self):
        folder = self.path.split("/")[1]
        policy = next((policy for name, policy, _ in POLICIES if name == folder), None)
        if policy:
            self.send_header("Content-Security-Policy", policy)
        super().end_headers()


def serve(directory):
    handler = functools.partial(PolicyHandler, directory=directory)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", browser_test.served_port()), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


class Shown:
    """What compare_canvas takes: the page's picture."""

    def __init__(self, page):
        self.page = page

    def canvas(self):
        return base64.b64decode(self.page.evaluate(browser_test.READ_CANVAS))


def policies(failures, run):
    """Each folder of POLICIES, in the scenario's one tab: WebKit's driver opens no window once
    the one it is on has closed."""
    page = run.browser.new_page(1024, 768)
    for folder, policy, words in POLICIES:
        what = f"under {policy!r}"
        page.open(f"{run.site}/{folder}/index.html")
        said = page.evaluate(STARTED)
        if words is None:
            if failures.check(said is None, f"{what} the page says {said!r}"):
                browser_test.compare_canvas(failures, Shown(page), run.screens_dir, run.out_dir,
                                            "title")
        elif failures.check(said is not None, f"{what} the lesson started"):
            for part in words:
                failures.check(part in said, f"{what}: no {part!r} in {said!r}")
            failures.check("damaged" not in said, f"{what} the page blames a file: {said!r}")
        errors = page.evaluate(PAGE_ERRORS)
        failures.check(errors == [], f"{what}: errors left uncaught: {errors}")


def plain_http(failures, run):
    """Served over HTTP from a server's name, not the machine's own, the page keeps no offline
    copy, says so in a line, and the lesson starts."""
    page = run.browser.new_page(1024, 768)
    page.open(run.site.replace("127.0.0.1", PLAIN_HTTP_NAME) + "/school/index.html")
    said = page.evaluate(STARTED)
    failures.check(said is None, f"over plain HTTP the page says {said!r}")
    note = page.evaluate("(n => n && !n.hidden && n.innerText)(document.getElementById("
                         "'offline-note'))")
    failures.check(note and "HTTPS" in note, f"over plain HTTP the page's line is {note!r}")


PLAIN_HTTP_NAME = "school.test"


def sandboxed_frame(failures, run):
    """In a frame sandboxed without allow-same-origin, the page says so, with nothing uncaught:
    read in a world of the test's own in the frame, which the page's origin keeps out of reach
    of the page around it."""
    page = run.browser.new_page(1024, 768)
    page.open(f"{run.site}/framed.html")
    frames = page.call("Page.getFrameTree")["frameTree"].get("childFrames", [])
    if not failures.check(len(frames) == 1, f"the page around the lesson has frames {frames}"):
        return
    world = page.call("Page.createIsolatedWorld", frameId=frames[0]["frame"]["id"])
    context = world["executionContextId"]

    def evaluate(expression):
        reply = page.call("Runtime.evaluate", expression=expression, contextId=context,
                          returnByValue=True, awaitPromise=True)
        return reply["result"].get("value")
    said = evaluate(STARTED)
    failures.check(said and "allow-same-origin" in said,
                   f"in a sandboxed frame the page says {said!r}")
    errors = evaluate(PAGE_ERRORS)
    failures.check(errors == [], f"in a sandboxed frame errors left uncaught: {errors}")

SCENARIOS = {
    "policies": policies,
    "plain_http": plain_http,
    "sandboxed_frame": sandboxed_frame,
}


def start_browser(engine, scenario, out):
    log = os.path.join(out, engine + ".log")
    if scenario == "plain_http":
        return Chromium(log, [f"--host-resolver-rules=MAP {PLAIN_HTTP_NAME} 127.0.0.1"])
    return ENGINES[engine](log)


class Run:
    def __init__(self, browser, site, screens_dir, out_dir):
        self.browser = browser
        self.site = site
        self.screens_dir = screens_dir
        self.out_dir = out_dir


def main():
    engine, web_dir, screens_dir, out_dir, scenario = sys.argv[1:6]
    if engine not in ENGINES:
        print(f"no engine {engine!r}; there are: {' '.join(ENGINES)}")
        return 2
    out_dir = os.path.join(out_dir, "server-policy", engine, scenario)

    def lay_out(served):
        for folder, _, _ in POLICIES:
            shutil.copytree(web_dir, os.path.join(served, folder))
        return web_dir

    return browser_test.run_scenario(
        SCENARIOS, scenario, out_dir, screens_dir, lay_out,
        lambda out: start_browser(engine, scenario, out),
        lambda served, script: serve(served),
        lambda failures, browser, site, page_dir, script: Run(browser, site, screens_dir,
                                                              out_dir))


if __name__ == "__main__":
    sys.exit(main())
