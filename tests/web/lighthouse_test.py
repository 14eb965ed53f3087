#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Lighthouse's audit of the served page (npm's lighthouse, installed into tests/web/lighthouse
by scripts/setup web-test), with Debian's headless Chromium, as a phone or as a desktop:
accessibility, best practices and SEO at 100, and the page's layout shift at most 0.01. A
canvas gives no largest contentful paint, so the performance category has no score to check.

    lighthouse_test.py WEB_DIR OUT_DIR mobile|desktop

The report goes to OUT_DIR/lighthouse-FORM/report.json."""

import json
import os
import signal
import subprocess
import sys

from browser_test import serve
from devtools import BROWSERS

HERE = os.path.dirname(os.path.abspath(__file__))
LIGHTHOUSE = os.path.join(HERE, "lighthouse", "node_modules", ".bin", "lighthouse")
CATEGORIES = ["accessibility", "best-practices", "seo"]
MOST_LAYOUT_SHIFT = 0.01
# Lighthouse's own waits end well before this; a run that takes longer has hung.
RUN_TIMEOUT_S = 180


def audit(url, form, report_path):
    """Lighthouse's report of the page, as a dict."""
    binary = next(path for path in BROWSERS if os.access(path, os.X_OK))
    flags = "--headless --disable-gpu" + (" --no-sandbox" if os.geteuid() == 0 else "")
    command = [LIGHTHOUSE, url, f"--chrome-flags={flags}", "--quiet", "--output=json",
               f"--output-path={report_path}",
               f"--only-categories={','.join(CATEGORIES)},performance"]
    if form == "desktop":
        command.append("--preset=desktop")
    subprocess.run(command, check=True, timeout=RUN_TIMEOUT_S,
                   env={**os.environ, "CHROME_PATH": binary})
    with open(report_path) as report:
        return json.load(report)


def main():
    signal.signal(signal.SIGTERM, lambda number, frame: sys.exit(1))
    web_dir, out_dir, form = sys.argv[1:4]
    if form not in ("mobile", "desktop"):
        print(f"no form {form!r}: mobile or desktop")
        return 2
    if not os.access(LIGHTHOUSE, os.X_OK):
        print("FAIL: no Lighthouse: bash scripts/install-npm-tools tests/web/lighthouse "
              "(scripts/setup web-test does)")
        return 1
    out_dir = os.path.join(out_dir, f"lighthouse-{form}")
    os.makedirs(out_dir, exist_ok=True)
    server = serve(web_dir, int(os.environ.get("CONTINENTS_WEB_PORT", "0")))
    try:
        report = audit(f"http://127.0.0.1:{server.server_address[1]}/", form,
                       os.path.join(out_dir, "report.json"))
    finally:
        server.shutdown()
    found = []
    if report.get("runtimeError"):
        found.append(f"Lighthouse could not audit the page: {report['runtimeError']}")
    for category in CATEGORIES:
        score = report["categories"][category]["score"]
        if score != 1:
            failed = [audit["title"] for audit in report["audits"].values()
                      if audit.get("score") is not None and audit["score"] < 1
                      and audit.get("scoreDisplayMode") == "binary"]
            found.append(f"{category}: {score} (audits below full marks: {failed})")
    shift = report["audits"]["cumulative-layout-shift"].get("numericValue")
    if shift is None or shift > MOST_LAYOUT_SHIFT:
        found.append(f"layout shift {shift}, at most {MOST_LAYOUT_SHIFT}")
    for what in found:
        print(f"FAIL: {what}")
    if found:
        return 1
    print(f"{form}: {', '.join(CATEGORIES)} at 100, layout shift {shift:.3f}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
