#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The page as an installed web app, in Debian's headless Chromium: once opened it starts with
no network; an update replaces every file at once, and no start mixes two versions; Debian's
full Chromium finds nothing that keeps it from installing the page, and finds what keeps it
from installing one with a broken manifest, and the manifest's icons load.

    web_app_test.py WEB_DIR SCREENS_DIR OUT_DIR SCENARIO

as browser_test.py, whose pieces it uses. The page is a copy of WEB_DIR, served on 127.0.0.1,
so that a scenario can change it."""

import base64
import hashlib
import json
import os
import shutil
import subprocess
import sys

from browser_test import PAGE_CLOCK_AND_FRAMES, READ_CANVAS, compare_canvas, run_in_chromium
from devtools import BROWSERS, FULL_CHROMIUM

REPOSITORY = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")

# How long the page is given to show its first frame, have its service worker ready, or a new
# one take over.
WORKER_TIMEOUT_MS = 20_000

# Before the page's scripts too: the SHA-256 of what each fetch of the page brought, by file
# name, and a promise that the page's service worker has changed.
PAGE_WATCH = """
const hex = bytes => Array.from(new Uint8Array(bytes),
                                byte => byte.toString(16).padStart(2, '0')).join('');
window.fetched = {};
const page_fetch = window.fetch;
window.fetch = async function(...args) {
  const response = await page_fetch.apply(this, args);
  fetched[new URL(response.url).pathname.split('/').pop()] = response.clone().arrayBuffer()
      .then(bytes => crypto.subtle.digest('SHA-256', bytes)).then(hex);
  return response;
};
window.controller_changed = new Promise(resolve =>
    navigator.serviceWorker.addEventListener('controllerchange', () => resolve(true)));
window.within = (promise, ms) => Promise.race([
    promise, new Promise(resolve => setTimeout(() => resolve(false), ms))]);
"""

# The SHA-256 of each of the page's files as the page gets them now, by fetching them as it
# does: through its service worker, when it has one.
PAGE_FILE_HASHES = """(async () => {
  const hashes = {};
  for (const name of %s) {
    const bytes = await (await fetch(name)).arrayBuffer();
    hashes[name] = Array.from(new Uint8Array(await crypto.subtle.digest('SHA-256', bytes)),
                              byte => byte.toString(16).padStart(2, '0')).join('');
  }
  return hashes;
})()"""

# Each icon of the manifest, loaded and decoded: its size in pixels, or what went wrong.
ICON_SIZES = """(async () => {
  const manifest = await (await fetch(%s)).json();
  const sizes = {};
  for (const icon of manifest.icons) {
    try {
      const image = await createImageBitmap(await (await fetch(icon.src)).blob());
      sizes[icon.src] = [icon.sizes, `${image.width}x${image.height}`];
    } catch (error) {
      sizes[icon.src] = [icon.sizes, String(error)];
    }
  }
  return sizes;
})()"""


class Tab:
    """One tab of the page on the real clock: the service worker runs as it would."""

    def __init__(self, browser, url, calendar_s):
        self.page = browser.new_page(1400, 1000)
        self.page.before_scripts(PAGE_CLOCK_AND_FRAMES % (calendar_s * 1000))
        self.page.before_scripts(PAGE_WATCH)
        self.page.open(url)
        self.page.evaluate("window.first_frame()")

    def reload(self):
        """Whether the page, loaded again, shows its first frame in time."""
        self.page.call("Page.reload", ignoreCache=False)
        self.page.wait_event("Page.loadEventFired")
        return self.page.evaluate("typeof first_frame === 'function' && "
                                  f"within(first_frame().then(() => true), {WORKER_TIMEOUT_MS})")

    def worker_ready(self):
        """Whether the page's service worker becomes active, its files all kept, in time."""
        return self.page.evaluate(
            f"within(navigator.serviceWorker.ready.then(() => true), {WORKER_TIMEOUT_MS})")

    def worker_changed(self):
        """Whether a new service worker takes over the page in time."""
        return self.page.evaluate(f"within(controller_changed, {WORKER_TIMEOUT_MS})")

    def canvas(self):
        return base64.b64decode(self.page.evaluate(READ_CANVAS))

    def versions_run(self, old, new):
        """Of which version, "old" or "new", each file is that this start of the page runs; a
        file that the change left as it was is of "either"."""
        fetched = self.page.evaluate(
            "(async () => Object.fromEntries(await Promise.all(Object.entries(fetched).map("
            "async ([name, hash]) => [name, await hash]))))()")
        versions = {name: "either" if old[name] == new[name] == fetched.get(name) else
                    "new" if fetched.get(name) == new[name] else
                    "old" if fetched.get(name) == old[name] else "neither"
                    for name in ("continents.wasm", "continents.data")}
        versions["index.html"] = ("new" if self.page.evaluate("document.title") == CHANGED_TITLE
                                  else "old")
        versions["continents.js"] = ("new" if self.page.evaluate("window.changed_script === true")
                                     else "old")
        return versions

    def file_hashes(self, names):
        return self.page.evaluate(PAGE_FILE_HASHES % json.dumps(names))


def file_hashes(directory, names):
    hashes = {}
    for name in names:
        with open(os.path.join(directory, name), "rb") as file:
            hashes[name] = hashlib.sha256(file.read()).hexdigest()
    return hashes


def page_files(directory):
    """The files the service worker keeps: as the build lists them in it."""
    with open(os.path.join(directory, "service-worker.js")) as worker:
        text = worker.read()
    return sorted(line.split("'")[1] for line in text.splitlines()
                  if line.startswith("  '") and line.rstrip().endswith("',"))


def offline(failures, run):
    """Opened once, then with no network, the page starts and shows its title."""
    tab = Tab(run.browser, run.url, run.calendar_s)
    if not failures.check(tab.worker_ready(), "the page's service worker did not start"):
        return
    tab.page.call("Network.enable")
    tab.page.call("Network.emulateNetworkConditions", offline=True, latency=0,
                  downloadThroughput=-1, uploadThroughput=-1)
    if not failures.check(tab.reload(), "with no network the page did not start"):
        return
    compare_canvas(failures, tab, run.screens_dir, run.out_dir, "title")
    failures.check(tab.page.evaluate("navigator.onLine") is False,
                   "the page was not offline when it started again")


CHANGED_TITLE = "Continents, changed"


def change_the_page(directory):
    """A new version of the page: its title and its script changed, and the service worker
    written again as the build writes it."""
    index = os.path.join(directory, "index.html")
    with open(index) as file:
        text = file.read()
    with open(index, "w") as file:
        file.write(text.replace("<title>Continents</title>", f"<title>{CHANGED_TITLE}</title>"))
    with open(os.path.join(directory, "continents.js"), "a") as file:
        file.write("\nwindow.changed_script = true;\n")
    write_the_worker(directory)


def write_the_worker(directory):
    subprocess.run(["cmake", f"-DWEB_DIR={directory}",
                    f"-DTEMPLATE={REPOSITORY}/src/display/web/service-worker.js",
                    "-P", f"{REPOSITORY}/cmake/service_worker.cmake"], check=True)


def an_update(failures, run):
    """The page changes on the server. The next start is still the old one, whole, while the
    new one is fetched; once it has taken over, the start after is the new one, whole, and the
    worker keeps only new files."""
    names = page_files(run.page_dir)
    old = file_hashes(run.page_dir, names)
    tab = Tab(run.browser, run.url, run.calendar_s)
    if not failures.check(tab.worker_ready(), "the page's service worker did not start"):
        return
    change_the_page(run.page_dir)
    new = file_hashes(run.page_dir, names)
    if not failures.check(tab.reload(), "during the update the page did not start"):
        return
    during = tab.versions_run(old, new)
    failures.check(set(during.values()) == {"old", "either"},
                   f"the start during the update was not the old version whole: {during}")
    if not failures.check(tab.worker_changed(), "the new version did not take over"):
        return
    if not failures.check(tab.reload(), "after the update the page did not start"):
        return
    after = tab.versions_run(old, new)
    failures.check(set(after.values()) == {"new", "either"},
                   f"the start after the update was not the new version whole: {after}")
    kept = tab.file_hashes(names)
    stale = [name for name in names if kept[name] != new[name]]
    failures.check(not stale, f"after the update, the worker gives old files: {stale}")
    compare_canvas(failures, tab, run.screens_dir, run.out_dir, "title")


def without_names(manifest):
    return {key: value for key, value in manifest.items() if key not in ("name", "short_name")}


# Manifests, as a change of the built one, and the installability errors Chromium must find.
MANIFESTS = [
    ("as built", lambda manifest: manifest, []),
    ("with no name", without_names, ["manifest-missing-name-or-short-name"]),
]


def change_the_manifest(directory, change):
    """The page's manifest changed, and the service worker written again as the build writes
    it, so that it keeps the changed one."""
    path = os.path.join(directory, "continents.webmanifest")
    with open(path) as file:
        manifest = json.load(file)
    with open(path, "w") as file:
        json.dump(change(manifest), file)
    write_the_worker(directory)


def installable(failures, run):
    """Chromium finds nothing that keeps it from installing the page, and finds what keeps it
    from installing a page whose manifest is broken; the manifest's icons load at their sizes.
    In Debian's full Chromium: its headless shell finds no installability errors at all."""
    for number, (what, change, wanted) in enumerate(MANIFESTS):
        folder = os.path.join(os.path.dirname(run.page_dir), f"manifest-{number}")
        shutil.copytree(run.page_dir, folder)
        change_the_manifest(folder, change)
        tab = Tab(run.browser, run.url.replace("/page/", f"/manifest-{number}/"), run.calendar_s)
        if not failures.check(tab.worker_ready(), f"manifest {what}: no service worker"):
            continue
        errors = tab.page.call("Page.getInstallabilityErrors")["installabilityErrors"]
        found = sorted(error["errorId"] for error in errors)
        failures.check(found == wanted, f"manifest {what}: installability errors {errors}, "
                                        f"not {wanted}")
        if wanted:
            continue
        manifest_url = tab.page.call("Page.getAppManifest")["url"]
        failures.check(manifest_url.endswith("/continents.webmanifest"),
                       f"the page's manifest is {manifest_url!r}")
        for src, (sizes, loaded) in tab.page.evaluate(
                ICON_SIZES % json.dumps(manifest_url)).items():
            failures.check(sizes == loaded,
                           f"icon {src}: {sizes} in the manifest, loaded {loaded}")


SCENARIOS = {
    "offline": offline,
    "update": an_update,
    "installable": installable,
}


class Run:
    def __init__(self, browser, site, page_dir, script, screens_dir, out_dir):
        self.browser = browser
        self.url = site + "/page/"
        self.page_dir = page_dir
        self.calendar_s = script["calendar_s"]
        self.screens_dir = screens_dir
        self.out_dir = out_dir


def page_copy(web_dir, served):
    """A copy of the page, which the update scenario changes."""
    page_dir = os.path.join(served, "page")
    shutil.copytree(web_dir, page_dir)
    return page_dir


def main():
    full = sys.argv[4:5] == ["installable"]
    return run_in_chromium(SCENARIOS, page_copy, Run,
                           binaries=[FULL_CHROMIUM] if full else BROWSERS)


if __name__ == "__main__":
    sys.exit(main())
