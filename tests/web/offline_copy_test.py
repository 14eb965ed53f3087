#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The page's offline copy, its service worker's cache, in each engine whose driver runs service
workers (Chromium, Firefox and WebKit all do): a copy damaged or missing a file is never
served, the page starts from the network as one version and the copy is made whole again, and
with no network the page says so in words; two folders of one site keep a copy each; a first
visit fetches no file twice (cmake/web.cmake runs that one in Chromium and Firefox only).

    offline_copy_test.py ENGINE WEB_DIR SCREENS_DIR OUT_DIR SCENARIO

ENGINE is chromium, firefox or webkit, SCENARIO one of SCENARIOS; the rest as for
browser_test.py. The page runs on the real clock, as built: a copy of WEB_DIR in folders of a
server of the test's own, which counts the requests for each file and can stop answering as a
network that is gone."""

import base64
import functools
import hashlib
import http.server
import json
import os
import shutil
import sys
import threading
from collections import Counter

import browser_test
from devtools import Browser as Chromium
from firefox_bidi import Firefox
from web_app_test import CHANGED_TITLE, change_the_page, page_files
from webkit_webdriver import WebKit

ENGINES = {"chromium": Chromium, "firefox": Firefox, "webkit": WebKit}
# How long the page is given to start, its worker to be ready, or its copy to be whole again.
WAIT_MS = 20_000

# Once the page shows the lesson's first frame or its ending, or the words of a page that is not
# the lesson's: what it says, or nothing for the lesson.
STARTED = """new Promise(resolve => {
  const deadline_ms = performance.now() + %d;
  const look = () => {
    const line = id => document.getElementById(id);
    if (!line('loading')) {
      return resolve(document.body ? document.body.innerText : '');
    }
    if (!line('ending').hidden) {
      return resolve(line('ending-text').textContent);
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

# Once the page's worker has kept its copy and taken over, the older copies cleared.
WORKER_READY = """Promise.race([
  navigator.serviceWorker.ready.then(registration => new Promise(resolve => {
    const worker = registration.active;
    const look = () => worker.state === 'activated' && resolve(true);
    worker.addEventListener('statechange', look);
    look();
  })),
  new Promise(resolve => setTimeout(() => resolve(false), %d))])""" % WAIT_MS

# The page's caches as JSON: each cache's files, by path, with their SHA-256.
CACHES = """(async () => {
  const hex = bytes => Array.from(new Uint8Array(bytes),
                                  byte => byte.toString(16).padStart(2, '0')).join('');
  const found = {};
  for (const name of await caches.keys()) {
    const cache = await caches.open(name);
    found[name] = {};
    for (const request of await cache.keys()) {
      const bytes = await (await cache.match(request)).arrayBuffer();
      found[name][new URL(request.url).pathname] =
          hex(await crypto.subtle.digest('SHA-256', bytes));
    }
  }
  return JSON.stringify(found);
})()"""

# Does to the entry of one file, by its path, in every cache of the site what a damaged disk, a cleaner or a
# browser short of space does: "damaged" changes its second half, "emptied" leaves nothing of
# it, "missing" takes it out.
DAMAGE = """(async () => {
  const [path, damage] = %s;
  for (const cache_name of await caches.keys()) {
    const cache = await caches.open(cache_name);
    for (const request of await cache.keys()) {
      if (new URL(request.url).pathname !== path) {
        continue;
      }
      const kept = await cache.match(request);
      const bytes = new Uint8Array(await kept.arrayBuffer());
      if (damage === 'missing') {
        await cache.delete(request);
      } else {
        bytes.fill(damage === 'damaged' ? 0x20 : 0, bytes.length / 2);
        const body = damage === 'damaged' ? bytes : new Uint8Array(0);
        await cache.put(request, new Response(body, {headers: kept.headers}));
      }
    }
  }
})()"""

# A copy's files as a cache may hold them: a damaged program, map and script, an emptied page
# and a missing script.
DAMAGES = [
    ("continents.wasm", "damaged"),
    ("continents.data", "damaged"),
    ("index.js", "damaged"),
    ("index.html", "emptied"),
    ("continents.js", "missing"),
]

# What the page says when it has neither a whole copy nor the network.
NO_WHOLE_COPY = "cannot be reached"


class ServerState:
    """What the test's server does now: whether it answers, and the requests it has had."""

    def __init__(self):
        self.answering = True
        self.requests = Counter()
        self.lock = threading.Lock()


class CountingHandler(browser_test.QuietHandler):
    state = None

    def do_GET(self):
        with self.state.lock:
            self.state.requests[self.path.split("?")[0]] += 1
        if not self.state.answering:
            # A network that is gone: the connection ends with no answer.
            self.close_connection = True
            return
        super().do_GET()

    def end_headers(self):
        # Each file checked with the server at each use, as a server may ask: the worker's
        # fetches of what the page has already fetched still come from the browser's cache.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()


def serve(directory, state):
    handler = functools.partial(type("Handler", (CountingHandler,), {"state": state}),
                                directory=directory)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", browser_test.served_port()), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def file_hashes(folder):
    hashes = {}
    for name in page_files(folder):
        with open(os.path.join(folder, name), "rb") as file:
            hashes[name] = hashlib.sha256(file.read()).hexdigest()
    return hashes


class Visit:
    """The page opened at a folder of the test's site, in the scenario's one tab: WebKit's
    driver opens no window once the one it is on has closed."""

    def __init__(self, run, folder):
        self.run = run
        self.folder = folder
        self.url = f"{run.site}/{folder}/"
        self.page = run.page()

    def damage(self, name, damage):
        self.page.evaluate(DAMAGE % json.dumps([f"/{self.folder}/{name}", damage]))

    def start(self):
        """Opens the page: what it says, or None when it shows the lesson."""
        self.page.open(self.url)
        return self.page.evaluate(STARTED)

    def worker_ready(self):
        return self.page.evaluate(WORKER_READY)

    def caches(self):
        return json.loads(self.page.evaluate(CACHES))

    def canvas(self):
        return base64.b64decode(self.page.evaluate(browser_test.READ_CANVAS))


def whole_copies(caches, folder_path, hashes):
    """The names of the caches that hold every file of the version, as it is, for that folder."""
    wanted = {folder_path + name: digest for name, digest in hashes.items()}
    return [name for name, files in caches.items()
            if {path: digest for path, digest in files.items()
                if path in wanted} == wanted]


def copy_made_whole(visit, folder_path, hashes):
    """Whether the page's caches come to hold the version whole within the wait."""
    deadline = f"performance.now() + {WAIT_MS}"
    return visit.page.evaluate("""(async () => {
      const deadline_ms = %s;
      for (;;) {
        const caches_now = JSON.parse(await %s);
        const found = Object.values(caches_now).some(files => Object.entries(%s).every(
            ([path, digest]) => files[path] === digest));
        if (found || performance.now() > deadline_ms) {
          return found;
        }
        await new Promise(resolve => setTimeout(resolve, 100));
      }
    })()""" % (deadline, CACHES, json.dumps({folder_path + name: digest
                                             for name, digest in hashes.items()})))


def started_with_title(failures, visit, what):
    said = visit.start()
    if not failures.check(said is None, f"{what}: the page says {said!r}"):
        return False
    browser_test.compare_canvas(failures, visit, visit.run.screens_dir, visit.run.out_dir,
                                "title")
    return True


def damaged_copy(failures, run):
    """Each damage of DAMAGES in turn, each in a folder of its own: the page still starts from
    the network, the copy is whole again soon after, and with no network it starts from it."""
    for number, (name, damage) in enumerate(DAMAGES):
        what = f"{name} {damage} in the copy"
        folder = f"damaged-{number}"
        shutil.copytree(run.web_dir, os.path.join(run.served, folder))
        hashes = file_hashes(run.web_dir)
        visit = Visit(run, folder)
        run.state.answering = True
        if not (started_with_title(failures, visit, f"{what}: the first visit") and
                failures.check(visit.worker_ready(), f"{what}: the worker did not start")):
            continue
        visit.damage(name, damage)
        if started_with_title(failures, visit, f"{what}: the next start"):
            failures.check(copy_made_whole(visit, f"/{folder}/", hashes),
                           f"{what}: the copy was not made whole again")
            run.state.answering = False
            started_with_title(failures, visit, f"{what}, made whole: a start with no network")


def damaged_copy_offline(failures, run):
    """A copy with a damaged file, and no network: the page says so in words."""
    shutil.copytree(run.web_dir, os.path.join(run.served, "page"))
    visit = Visit(run, "page")
    if started_with_title(failures, visit, "the first visit") and \
            failures.check(visit.worker_ready(), "the worker did not start"):
        visit.damage("continents.wasm", "damaged")
        run.state.answering = False
        said = visit.start()
        failures.check(said and NO_WHOLE_COPY in said,
                       f"a damaged copy with no network: the page says {said!r}")


def one_version(failures, run):
    """A copy missing continents.js while the server has a newer version: the page that starts
    is one version whole, not the old index.html with the new script."""
    folder = os.path.join(run.served, "page")
    shutil.copytree(run.web_dir, folder)
    visit = Visit(run, "page")
    if started_with_title(failures, visit, "the first visit") and \
            failures.check(visit.worker_ready(), "the worker did not start"):
        change_the_page(folder)
        visit.damage("continents.js", "missing")
        said = visit.start()
        failures.check(said is None, f"with the server updated the page says {said!r}")
        versions = {"index.html": visit.page.evaluate("document.title") == CHANGED_TITLE,
                    "continents.js": visit.page.evaluate("window.changed_script === true")}
        failures.check(len(set(versions.values())) == 1,
                       f"the page ran two versions, the new one for: {versions}")


def two_folders(failures, run):
    """Two versions of the page in two folders of one site each keep their own copy: opened
    one after the other, then with no network, each starts, and its copy is its own version."""
    folders = ["one", "two"]
    for folder in folders:
        shutil.copytree(run.web_dir, os.path.join(run.served, folder))
    change_the_page(os.path.join(run.served, "two"))
    visits = [Visit(run, folder) for folder in folders]
    for folder, visit in zip(folders, visits):
        if not (started_with_title(failures, visit, f"the first visit of {folder}/") and
                failures.check(visit.worker_ready(), f"{folder}/: the worker did not start")):
            return
    run.state.answering = False
    for folder, visit in zip(folders, visits):
        if started_with_title(failures, visit, f"{folder}/ with no network"):
            hashes = file_hashes(os.path.join(run.served, folder))
            failures.check(whole_copies(visit.caches(), f"/{folder}/", hashes),
                           f"{folder}/: no whole copy of its own version")


def first_visit(failures, run):
    """A first visit, until the offline copy is kept, asks the server for each file at most
    once: the worker keeps what the page fetched."""
    shutil.copytree(run.web_dir, os.path.join(run.served, "page"))
    visit = Visit(run, "page")
    if started_with_title(failures, visit, "the first visit") and \
            failures.check(visit.worker_ready(), "the worker did not start"):
        with run.state.lock:
            requests = Counter({("/page/index.html" if path == "/page/" else path): count
                                for path, count in run.state.requests.items()})
        twice = {path: count for path, count in requests.items() if count > 1}
        failures.check(not twice, f"files asked for more than once: {twice}")


SCENARIOS = {
    "damaged_copy": damaged_copy,
    "damaged_copy_offline": damaged_copy_offline,
    "one_version": one_version,
    "two_folders": two_folders,
    "first_visit": first_visit,
}


class Run:
    def __init__(self, browser, site, served, state, web_dir, screens_dir, out_dir):
        self.browser = browser
        self.site = site
        self.served = served
        self.state = state
        self.web_dir = web_dir
        self.screens_dir = screens_dir
        self.out_dir = out_dir
        self.tab = None

    def page(self):
        if self.tab is None:
            self.tab = self.browser.new_page(1024, 768)
        return self.tab


def main():
    engine, web_dir, screens_dir, out_dir, scenario = sys.argv[1:6]
    if engine not in ENGINES:
        print(f"no engine {engine!r}; there are: {' '.join(ENGINES)}")
        return 2
    out_dir = os.path.join(out_dir, "offline-copy", engine, scenario)
    state = ServerState()
    laid_out = {}

    def lay_out(served):
        laid_out["served"] = served
        return web_dir

    return browser_test.run_scenario(
        SCENARIOS, scenario, out_dir, screens_dir, lay_out,
        lambda out: ENGINES[engine](os.path.join(out, engine + ".log")),
        lambda served, script: serve(served, state),
        lambda failures, browser, site, page_dir, script: Run(
            browser, site, laid_out["served"], state, web_dir, screens_dir, out_dir))


if __name__ == "__main__":
    sys.exit(main())
