#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Measures the web page in Debian's headless Chromium, each figure beside its floor measured
in the same run (docs/performance.md):

- the bytes a browser is sent, gzipped at level 9: continents.js, .wasm and .data;
- navigation to the first frame of the title, against a bare page in the same template that
  draws one frame from a tiny wasm module (BUILD/bare-page/);
- CPU of all the browser's processes while the lesson waits at the title, against about:blank;
- key to frame: from the key at the title to the map's frame on the canvas, against one frame
  at 60 Hz.

    measure-web.py BUILD_DIR RUNS

BUILD_DIR is the web preset's build-web; times are medians of RUNS fresh tabs. The page is
served on 127.0.0.1, on the port CONTINENTS_WEB_PORT names or else any free one."""

import gzip
import os
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))

from browser_test import serve  # noqa: E402
from devtools import Browser  # noqa: E402

# Idle CPU is compared in windows of the lesson and of about:blank taken in turn, so that both
# see the same machine; a window's figure varies with what else runs, so the medians of 4 are
# compared, over a minute of each.
IDLE_WINDOW_S = 15
IDLE_WINDOWS = 4
SETTLE_S = 2
FRAME_AT_60_HZ_MS = 1000 / 60

# Before the page's scripts: when each frame reaches the canvas and when each key was typed, on
# the clock whose zero is the start of the navigation.
TIMES = """
window.frame_times = [];
window.key_times = [];
window.frame_waiters = [];
const put = CanvasRenderingContext2D.prototype.putImageData;
CanvasRenderingContext2D.prototype.putImageData = function(...args) {
  put.apply(this, args);
  frame_times.push(performance.now());
  frame_waiters.splice(0).forEach(resolve => resolve());
};
addEventListener('keydown', event => key_times.push(event.timeStamp), true);
window.frame_after = count => frame_times.length > count ? Promise.resolve(frame_times[count])
    : new Promise(resolve => frame_waiters.push(() => resolve(frame_times[count])));
"""


def gzipped_bytes(path):
    with open(path, "rb") as file:
        return len(gzip.compress(file.read(), compresslevel=9))


def fresh_page(browser, url):
    page = browser.new_page(1280, 960)
    page.call("Network.enable")
    page.call("Network.setCacheDisabled", cacheDisabled=True)
    page.before_scripts(TIMES)
    page.call("Page.navigate", url=url)
    return page


def first_frame_ms(browser, url):
    page = fresh_page(browser, url)
    ms = page.evaluate("frame_after(0)")
    page.close()
    return ms


def key_to_frame_ms(browser, url):
    page = fresh_page(browser, url)
    page.evaluate("frame_after(0)")
    for kind in ("keyDown", "keyUp"):
        page.call("Input.dispatchKeyEvent", type=kind, key="t", text="t")
    frame_ms = page.evaluate("frame_after(1)")
    key_ms = page.evaluate("key_times[0]")
    page.close()
    return frame_ms - key_ms


def group_cpu_ns(group):
    """CPU time so far of every thread of every process in the process group."""
    total = 0
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open(f"/proc/{pid}/stat") as stat:
                if int(stat.read().rsplit(")", 1)[1].split()[2]) != group:
                    continue
            for task in os.listdir(f"/proc/{pid}/task"):
                with open(f"/proc/{pid}/task/{task}/schedstat") as schedstat:
                    total += int(schedstat.read().split()[0])
        except (FileNotFoundError, ProcessLookupError):
            continue
    return total


def idle_percent(browser, url):
    """The browser's CPU, in percent of one core, over IDLE_WINDOW_S seconds with the page
    open."""
    page = browser.new_page(1280, 960)
    page.open(url)
    time.sleep(SETTLE_S)
    before_ns = group_cpu_ns(browser.process.pid)
    time.sleep(IDLE_WINDOW_S)
    used_ns = group_cpu_ns(browser.process.pid) - before_ns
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
    print(f"{'together':18} {total / 1000:6.1f} KB   goal at most 64 KB: "
          f"{'yes' if total <= 64_000 else 'no'}")
    for name in ["index.html", "continents.html"]:
        print(f"{name:18} {gzipped_bytes(os.path.join(web_dir, name)) / 1000:6.1f} KB")

    browser = Browser(os.path.join(build_dir, "bench-chromium.log"))
    server = serve(build_dir, int(os.environ.get("CONTINENTS_WEB_PORT", "0")))
    site = f"http://127.0.0.1:{server.server_address[1]}"
    lesson, bare = site + "/web/index.html", site + "/bare-page/index.html"
    try:
        starts, bare_starts, keys = [], [], []
        # One of each in turn, so that both see the same machine.
        for _ in range(runs):
            starts.append(first_frame_ms(browser, lesson))
            bare_starts.append(first_frame_ms(browser, bare))
            keys.append(key_to_frame_ms(browser, lesson))
        start, bare_start = statistics.median(starts), statistics.median(bare_starts)
        key = statistics.median(keys)
        print(f"== Chromium {browser.call('Browser.getVersion')['product']}, median of {runs}")
        print(f"navigation to first frame {start:7.1f} ms   bare page {bare_start:.1f} ms, "
              f"ratio {start / bare_start:.2f}x, goal <= 1.0x: "
              f"{'yes' if start <= bare_start else 'no'}")
        print(f"  lesson runs {' '.join(f'{ms:.1f}' for ms in starts)}")
        print(f"  bare runs   {' '.join(f'{ms:.1f}' for ms in bare_starts)}")
        print(f"key to frame              {key:7.2f} ms   one frame at 60 Hz "
              f"{FRAME_AT_60_HZ_MS:.2f} ms: {'yes' if key <= FRAME_AT_60_HZ_MS else 'no'}")
        print(f"  runs        {' '.join(f'{ms:.2f}' for ms in keys)}")
        waitings, blanks = [], []
        for _ in range(IDLE_WINDOWS):
            waitings.append(idle_percent(browser, lesson))
            blanks.append(idle_percent(browser, "about:blank"))
        waiting, blank = statistics.median(waitings), statistics.median(blanks)
        print(f"CPU waiting at the title  {waiting:7.3f} %    about:blank {blank:.3f} %, "
              f"medians of {IDLE_WINDOWS} windows of {IDLE_WINDOW_S} s, difference "
              f"{waiting - blank:+.3f} % of a core, "
              f"goal within 0.1 %: {'yes' if abs(waiting - blank) <= 0.1 else 'no'}")
        print(f"  title       {' '.join(f'{percent:.3f}' for percent in waitings)}")
        print(f"  about:blank {' '.join(f'{percent:.3f}' for percent in blanks)}")
    finally:
        browser.close()
        server.shutdown()


if __name__ == "__main__":
    main()
