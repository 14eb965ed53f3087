#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Measures the web page in Debian's headless Chromium, each figure beside its floor measured
in the same run (docs/performance.md). Goals are only the learner's: the first frame within
1.3x the bare page's, the key to frame within one frame at 60 Hz with the CPU slowed 6 times,
and no more CPU while waiting than about:blank's; the rest are figures to compare runs by.

- the bytes a browser is sent, gzipped at level 9: continents.js, .wasm and .data;
- navigation to the first frame of the title, against a bare page in the same template that
  draws one frame from a tiny wasm module (BUILD/bare-page/);
- CPU of all the browser's processes while the lesson waits at the title, against about:blank;
- key to frame: from the key at the title to the map's frame on the canvas, against one frame
  at 60 Hz, beside the bare page's key to the same frame put again;
- the page's files with index.html, gzipped and as a server that compresses nothing sends them;
- the first frame on a slow link (400 kbit/s, 400 ms round trips), from a server that sends
  the files as they are and from one that gzips them, and with the CPU slowed 4 and 6 times,
  first frame and key to frame: each beside the bare page in the same conditions.

    measure-web.py BUILD_DIR RUNS

BUILD_DIR is the web preset's build-web; times are medians of RUNS fresh tabs. The page is
served on 127.0.0.1, on the port CONTINENTS_WEB_PORT names or else any free one."""

import functools
import gzip
import http.server
import os
import statistics
import sys
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))

from browser_test import QuietHandler, serve  # noqa: E402
from devtools import Browser  # noqa: E402

# Chromium's network emulation of a slow link: 400 kbit/s each way, 400 ms round trips.
SLOW_LINK = {"latency": 400, "downloadThroughput": 400_000 / 8, "uploadThroughput": 400_000 / 8}
# Starts on the slow link take seconds each: medians of fewer.
SLOW_RUNS = 5
CPU_RATES = [4, 6]
# The files of the page as a first visit fetches them to start.
PAGE_FILES = ["index.html", "index.css", "fit_picture.js", "index.js", "program_fetch.js",
              "service_worker_start.js", "continents.js", "continents.wasm", "continents.data"]
# Idle CPU is compared in windows of the lesson and of about:blank taken in turn, so that both
# see the same machine; a window's figure varies with what else runs, so the medians of 4 are
# compared, over a minute of each.
IDLE_WINDOW_S = 15
IDLE_WINDOWS = 4
SETTLE_S = 2
FRAME_AT_60_HZ_MS = 1000 / 60

# Before the page's scripts: when each frame reaches the canvas, when each key was typed and
# when the page was given it (the first of its listeners), on the clock whose zero is the start
# of the navigation. The key's listener is called once as the script runs: V8 compiles a
# function at its first call, which V8's magic comment (first) does not always bring forward,
# and compiling it at the first key (up to 3 ms with the CPU slowed 6×) is not the lesson's.
TIMES = """//# allFunctionsCalledOnLoad
window.frame_times = [];
window.key_times = [];
window.dispatch_times = [];
window.frame_waiters = [];
const put = CanvasRenderingContext2D.prototype.putImageData;
CanvasRenderingContext2D.prototype.putImageData = function(...args) {
  put.apply(this, args);
  frame_times.push(performance.now());
  frame_waiters.splice(0).forEach(resolve => resolve());
};
const note_key = event => {
  key_times.push(event.timeStamp);
  dispatch_times.push(performance.now());
};
note_key({timeStamp: 0});
key_times.length = dispatch_times.length = 0;
addEventListener('keydown', note_key, true);
window.frame_after = count => frame_times.length > count ? Promise.resolve(frame_times[count])
    : new Promise(resolve => frame_waiters.push(() => resolve(frame_times[count])));
"""


def gzipped_bytes(path):
    with open(path, "rb") as file:
        return len(gzip.compress(file.read(), compresslevel=9))


def fresh_page(browser, url, network=None, cpu_rate=1):
    """A first visit: no cache, and no service worker from an earlier tab answering."""
    page = browser.new_page(1280, 960)
    page.call("Network.enable")
    page.call("Network.setCacheDisabled", cacheDisabled=True)
    page.call("Network.setBypassServiceWorker", bypass=True)
    if network:
        page.call("Network.emulateNetworkConditions", offline=False, **network)
    if cpu_rate != 1:
        page.call("Emulation.setCPUThrottlingRate", rate=cpu_rate)
    page.before_scripts(TIMES)
    page.call("Page.navigate", url=url)
    return page


def first_frame_ms(browser, url, **conditions):
    page = fresh_page(browser, url, **conditions)
    ms = page.evaluate("frame_after(0)")
    page.close()
    return ms


def key_to_frame_ms(browser, url, **conditions):
    """From the key at the title to the map's frame (the bare page's frame put again), and
    from the key's dispatch to the page: the difference is the browser's, which gives the page
    the key once the title's own frame is done with."""
    page = fresh_page(browser, url, **conditions)
    page.evaluate("frame_after(0)")
    for kind in ("keyDown", "keyUp"):
        page.call("Input.dispatchKeyEvent", type=kind, key="t", text="t")
    frame_ms = page.evaluate("frame_after(1)")
    key_ms, dispatch_ms = page.evaluate("[key_times[0], dispatch_times[0]]")
    page.close()
    return frame_ms - key_ms, frame_ms - dispatch_ms


class GzipHandler(QuietHandler):
    """As a server that compresses: each file gzipped at level 6, a common servers' default."""

    def do_GET(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        try:
            with open(path, "rb") as file:
                body = gzip.compress(file.read(), compresslevel=6)
        except OSError:
            self.send_error(404)
            return
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)


def serve_gzipped(directory):
    handler = functools.partial(GzipHandler, directory=directory)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def beside_bare(what, measure, lesson, bare, runs, goal_ratio):
    """The median of runs starts of the lesson and of the bare page, one of each in turn, with
    its goal for the ratio, if it has one."""
    starts, bare_starts = [], []
    for _ in range(runs):
        starts.append(measure(lesson))
        bare_starts.append(measure(bare))
    start, bare_start = statistics.median(starts), statistics.median(bare_starts)
    ratio = start / bare_start
    goal = "" if goal_ratio is None else (f", goal <= {goal_ratio}x: "
                                          f"{'yes' if ratio <= goal_ratio else 'no'}")
    print(f"{what:34} {start:8.1f} ms   bare page {bare_start:.1f} ms, ratio {ratio:.2f}x{goal}")
    print(f"  lesson runs {' '.join(f'{ms:.1f}' for ms in starts)}")
    print(f"  bare runs   {' '.join(f'{ms:.1f}' for ms in bare_starts)}")


def key_row(what, measure, lesson, bare, runs, goal):
    """Key to frame in the lesson and in the bare page, one of each in turn."""
    lessons, bares = [], []
    for _ in range(runs):
        lessons.append(measure(lesson))
        bares.append(measure(bare))
    key_rows(what, lessons, bares, goal)


def key_rows(what, lessons, bares, goal):
    """lessons and bares: (from the key, from its dispatch) of each tab; goal: whether one
    frame at 60 Hz is this row's goal."""
    keys, dispatched = zip(*lessons)
    bare_keys = [key for key, _ in bares]
    key, bare_key = statistics.median(keys), statistics.median(bare_keys)
    met = (f"; one frame at 60 Hz {FRAME_AT_60_HZ_MS:.2f} ms: "
           f"{'yes' if key <= FRAME_AT_60_HZ_MS else 'no'}") if goal else ""
    print(f"{what:34} {key:8.2f} ms   bare page {bare_key:.2f} ms{met}")
    print(f"  runs        {' '.join(f'{ms:.2f}' for ms in keys)}")
    print(f"  from its dispatch {statistics.median(dispatched):.2f} ms, runs "
          f"{' '.join(f'{ms:.2f}' for ms in dispatched)}")
    print(f"  bare runs   {' '.join(f'{ms:.2f}' for ms in bare_keys)}")


def size_rows(web_dir):
    """The page's files with index.html, gzipped and plain, and what installing it adds."""
    plain = sum(os.path.getsize(os.path.join(web_dir, name)) for name in PAGE_FILES)
    packed = sum(gzipped_bytes(os.path.join(web_dir, name)) for name in PAGE_FILES)
    print(f"the page: {' + '.join(PAGE_FILES)}")
    print(f"{'  gzipped at level 9':34} {packed / 1000:6.1f} KB")
    print(f"{'  as they are':34} {plain / 1000:6.1f} KB")
    installing = sorted(set(os.listdir(web_dir)) - set(PAGE_FILES) - {"continents.html"})
    extra = sum(os.path.getsize(os.path.join(web_dir, name)) for name in installing)
    print(f"{'  installing adds, as they are':34} {extra / 1000:6.1f} KB ({', '.join(installing)})")


def condition_rows(browser, build_dir, site, runs):
    """The first frame on the slow link, from a plain and from a compressing server, and with
    the CPU slowed; the key to frame at the title with the CPU slowed; the single file from
    file://. Each beside the bare page's in the same conditions."""
    gzipped = serve_gzipped(build_dir)
    try:
        for name, server_site in [("plain server", site),
                                  ("gzip", f"http://127.0.0.1:{gzipped.server_address[1]}")]:
            beside_bare(f"slow link, {name}: first frame",
                        lambda url: first_frame_ms(browser, url, network=SLOW_LINK),
                        server_site + "/web/index.html", server_site + "/bare-page/index.html",
                        SLOW_RUNS, None)
    finally:
        gzipped.shutdown()
    lesson, bare = site + "/web/index.html", site + "/bare-page/index.html"
    for rate in CPU_RATES:
        beside_bare(f"CPU {rate}x slower: first frame",
                    lambda url: first_frame_ms(browser, url, cpu_rate=rate), lesson, bare, runs,
                    1.3)
        key_row(f"CPU {rate}x slower: key to frame",
                lambda url: key_to_frame_ms(browser, url, cpu_rate=rate), lesson, bare, runs,
                rate == 6)
    single = "file://" + os.path.abspath(os.path.join(build_dir, "web", "continents.html"))
    beside_bare("single file from file://: first frame",
                lambda url: first_frame_ms(browser, url), single, bare, runs, 1.3)


def group_cpu_ns(group):
    """CPU time so far of every thread of every process in the process group, by thread."""
    times = {}
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open(f"/proc/{pid}/stat") as stat:
                if int(stat.read().rsplit(")", 1)[1].split()[2]) != group:
                    continue
            for task in os.listdir(f"/proc/{pid}/task"):
                with open(f"/proc/{pid}/task/{task}/schedstat") as schedstat:
                    times[pid, task] = int(schedstat.read().split()[0])
        except (FileNotFoundError, ProcessLookupError):
            continue
    return times


def cpu_used_ns(before, after):
    """The CPU time between two readings of group_cpu_ns: a thread that ended in between takes
    its time with it, so only those that lived to the end count, from their start if they
    began in between."""
    return sum(ns - before.get(task, 0) for task, ns in after.items())


def idle_percent(browser, url):
    """The browser's CPU, in percent of one core, over IDLE_WINDOW_S seconds with the page
    open."""
    page = browser.new_page(1280, 960)
    page.open(url)
    time.sleep(SETTLE_S)
    before = group_cpu_ns(browser.process.pid)
    time.sleep(IDLE_WINDOW_S)
    used_ns = cpu_used_ns(before, group_cpu_ns(browser.process.pid))
    page.close()
    return used_ns / (IDLE_WINDOW_S * 1e9) * 100


def main():
    build_dir, runs = sys.argv[1], int(sys.argv[2])
    web_dir = os.path.join(build_dir, "web")
    program = ["continents.js", "continents.wasm", "continents.data"]
    sizes = {name: gzipped_bytes(os.path.join(web_dir, name)) for name in program}
    total = sum(sizes.values())
    print("== page size, gzipped at level 9")
    for name in program:
        print(f"{name:18} {sizes[name] / 1000:6.1f} KB")
    print(f"{'together':18} {total / 1000:6.1f} KB")
    for name in ["index.html", "continents.html"]:
        print(f"{name:18} {gzipped_bytes(os.path.join(web_dir, name)) / 1000:6.1f} KB")
    size_rows(web_dir)

    browser = Browser(os.path.join(build_dir, "bench-chromium.log"))
    server = serve(build_dir, int(os.environ.get("CONTINENTS_WEB_PORT", "0")))
    site = f"http://127.0.0.1:{server.server_address[1]}"
    lesson, bare = site + "/web/index.html", site + "/bare-page/index.html"
    try:
        starts, bare_starts, keys, bare_keys = [], [], [], []
        # One of each in turn, so that both see the same machine.
        for _ in range(runs):
            starts.append(first_frame_ms(browser, lesson))
            bare_starts.append(first_frame_ms(browser, bare))
            keys.append(key_to_frame_ms(browser, lesson))
            bare_keys.append(key_to_frame_ms(browser, bare))
        start, bare_start = statistics.median(starts), statistics.median(bare_starts)
        print(f"== Chromium {browser.call('Browser.getVersion')['product']}, median of {runs}")
        print(f"navigation to first frame {start:7.1f} ms   bare page {bare_start:.1f} ms, "
              f"ratio {start / bare_start:.2f}x, goal <= 1.3x: "
              f"{'yes' if start <= 1.3 * bare_start else 'no'}")
        print(f"  lesson runs {' '.join(f'{ms:.1f}' for ms in starts)}")
        print(f"  bare runs   {' '.join(f'{ms:.1f}' for ms in bare_starts)}")
        key_rows("key to frame", keys, bare_keys, False)
        condition_rows(browser, build_dir, site, runs)
        waitings, blanks = [], []
        for _ in range(IDLE_WINDOWS):
            waitings.append(idle_percent(browser, lesson))
            blanks.append(idle_percent(browser, "about:blank"))
        waiting, blank = statistics.median(waitings), statistics.median(blanks)
        print(f"CPU waiting at the title  {waiting:7.3f} %    about:blank {blank:.3f} %, "
              f"medians of {IDLE_WINDOWS} windows of {IDLE_WINDOW_S} s, difference "
              f"{waiting - blank:+.3f} % of a core, "
              f"goal at most 0.1 % more: {'yes' if waiting - blank <= 0.1 else 'no'}")
        print(f"  title       {' '.join(f'{percent:.3f}' for percent in waitings)}")
        print(f"  about:blank {' '.join(f'{percent:.3f}' for percent in blanks)}")
    finally:
        browser.close()
        server.shutdown()


if __name__ == "__main__":
    main()
