# SPDX-License-Identifier: MIT
"""WebKit, Safari's engine: Debian's WebKitWebDriver (webkit2gtk-driver) speaks W3C WebDriver
over HTTP and starts WebKitGTK's MiniBrowser, which needs an X display: one of the test's own.
The driver takes a free port, read back from the kernel's table of its listening sockets.
close() ends the session, then the driver's and the display's process groups."""

import base64
import json
import os
import shutil
import subprocess
import tempfile
import urllib.error
import urllib.request

from processes import end_group
from virtual_display import VirtualDisplay
from webdriver_shared import ANSWER_TIMEOUT_S, wait_for

BINARY = "/usr/bin/WebKitWebDriver"


def listening_port(pid):
    """The TCP port that process pid listens on over IPv4, or None while it listens on none."""
    sockets = set()
    for fd in os.listdir(f"/proc/{pid}/fd"):
        try:
            target = os.readlink(f"/proc/{pid}/fd/{fd}")
        except OSError:
            continue
        if target.startswith("socket:["):
            sockets.add(target[len("socket:["):-1])
    with open(f"/proc/{pid}/net/tcp") as table:
        next(table)
        for line in table:
            fields = line.split()
            local_address, state, inode = fields[1], fields[3], fields[9]
            if state == "0A" and inode in sockets:  # 0A: listening
                return int(local_address.split(":")[1], 16)
    return None


class WebKit:
    def __init__(self, log_path):
        if not os.access(BINARY, os.X_OK):
            raise RuntimeError("no WebKitWebDriver: install webkit2gtk-driver")
        self.home = tempfile.mkdtemp(prefix="continents-webkit-")
        self.display = VirtualDisplay()
        self.process = None
        self.session = None
        self.current_window = None
        try:
            # Its own home, so that nothing of the machine's user is read or written.
            environment = dict(os.environ, HOME=self.home, DISPLAY=self.display.name)
            with open(log_path, "w") as log:
                self.process = subprocess.Popen([BINARY, "--port=0"], stdin=subprocess.DEVNULL,
                                                stdout=log, stderr=subprocess.STDOUT,
                                                env=environment, start_new_session=True)
            port = wait_for(self._port, "WebKitWebDriver to listen")
            self.url = f"http://127.0.0.1:{port}"
            self.session = self._request("POST", "/session", {"capabilities": {}})["sessionId"]
            # WebKit times a script with the page's own setTimeout, which the test's clock
            # (page_clock.js) runs when it moves: a script that moves the clock past the timeout
            # would time itself out. None is no timeout; ANSWER_TIMEOUT_S still ends a hang.
            self.call("POST", "timeouts", {"script": None})
        except BaseException:
            self.close()
            raise

    def _port(self):
        if self.process.poll() is not None:
            raise RuntimeError(f"WebKitWebDriver ended with status {self.process.returncode}")
        return listening_port(self.process.pid)

    def close(self):
        if self.session:
            try:
                self.call("DELETE", "")
            except (RuntimeError, OSError):
                pass
        if self.process:
            end_group(self.process)
        self.display.close()
        shutil.rmtree(self.home, ignore_errors=True)

    def _request(self, method, path, body=None):
        data = None if body is None else json.dumps(body).encode()
        request = urllib.request.Request(self.url + path, data=data, method=method,
                                         headers={"Content-Type": "application/json"})
        try:
            with urllib.request.urlopen(request, timeout=ANSWER_TIMEOUT_S) as reply:
                return json.load(reply)["value"]
        except urllib.error.HTTPError as error:
            value = json.load(error).get("value", {})
            raise RuntimeError(f"{method} {path}: {value.get('error')}: {value.get('message')}")

    def call(self, method, command, body=None):
        """A command of the session: command is the path after /session/ID/."""
        return self._request(method, f"/session/{self.session}/{command}".rstrip("/"), body)

    def new_page(self, width_px, height_px):
        """A window whose page is width_px x height_px: the window is made larger by what
        MiniBrowser's own frame takes."""
        handle = self.call("POST", "window/new", {"type": "window"})["handle"]
        page = Window(self, handle)
        page.call("POST", "window/rect", {"width": width_px, "height": height_px})
        frame_w, frame_h = page.evaluate(
            f"[{width_px} - innerWidth, {height_px} - innerHeight]")
        if frame_w or frame_h:
            page.call("POST", "window/rect",
                      {"width": width_px + frame_w, "height": height_px + frame_h})
        return page


class Window:
    """A window of the session's MiniBrowser; each call goes to it, whichever had the last."""

    def __init__(self, browser, handle):
        self.browser = browser
        self.handle = handle

    def call(self, method, command, body=None):
        if self.browser.current_window != self.handle:
            self.browser.call("POST", "window", {"handle": self.handle})
            self.browser.current_window = self.handle
        return self.browser.call(method, command, body)

    def open(self, url):
        self.call("POST", "url", {"url": url})

    def evaluate(self, expression):
        """The value of a JavaScript expression in the page, awaited if it is a promise."""
        return self.call("POST", "execute/sync", {"script": f"return ({expression});", "args": []})

    def perform(self, actions):
        """WebDriver's input actions, a list of their sources."""
        self.call("POST", "actions", {"actions": actions})

    def screenshot_png(self):
        return base64.b64decode(self.call("GET", "screenshot"))

    def close(self):
        self.call("DELETE", "window")
        self.browser.current_window = None
