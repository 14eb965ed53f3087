# SPDX-License-Identifier: MIT
"""Debian's Firefox ESR, headless, driven over its built-in WebDriver BiDi (Debian packages no
geckodriver). Firefox takes a free port and writes it into its fresh profile; the test talks to
it over a websocket (Debian's python3-websocket). close() ends Firefox's process group and its
crash helper, which leaves that group."""

import base64
import json
import os
import shutil
import subprocess
import tempfile

import websocket

from processes import end_group, kill
from webdriver_shared import ANSWER_TIMEOUT_S, wait_for

BINARY = "/usr/bin/firefox-esr"


class Firefox:
    def __init__(self, log_path):
        if not os.access(BINARY, os.X_OK):
            raise RuntimeError("no Firefox: install firefox-esr")
        self.home = tempfile.mkdtemp(prefix="continents-firefox-")
        self.profile = os.path.join(self.home, "profile")
        os.mkdir(self.profile)
        # Its own home, so that nothing of the machine's user is read or written.
        environment = dict(os.environ, HOME=self.home, MOZ_CRASHREPORTER_DISABLE="1")
        args = [BINARY, "--headless", "--no-remote", "--profile", self.profile,
                "--remote-debugging-port=0", "about:blank"]
        with open(log_path, "w") as log:
            self.process = subprocess.Popen(args, stdin=subprocess.DEVNULL, stdout=log,
                                            stderr=subprocess.STDOUT, env=environment,
                                            start_new_session=True)
        self.socket = None
        self.last_id = 0
        try:
            port = wait_for(self._port, "Firefox to listen for WebDriver BiDi")
            self.socket = websocket.create_connection(
                f"ws://127.0.0.1:{port}/session", timeout=ANSWER_TIMEOUT_S,
                suppress_origin=True)  # Firefox refuses a handshake with an Origin.
            self.call("session.new", capabilities={})
        except BaseException:
            self.close()
            raise

    def _port(self):
        if self.process.poll() is not None:
            raise RuntimeError(f"Firefox ended with status {self.process.returncode}")
        try:
            with open(os.path.join(self.profile, "WebDriverBiDiServer.json")) as file:
                return json.load(file)["ws_port"]
        except (OSError, ValueError, KeyError):
            return None

    def _crash_helpers(self):
        """The crash helper names the pid of the Firefox it watches as its first argument."""
        found = []
        for entry in os.listdir("/proc"):
            try:
                with open(f"/proc/{entry}/cmdline", "rb") as file:
                    args = file.read().split(b"\0")
            except OSError:
                continue
            if (len(args) > 1 and os.path.basename(args[0]) == b"crashhelper"
                    and args[1] == str(self.process.pid).encode()):
                found.append(int(entry))
        return found

    def close(self):
        if self.socket:
            self.socket.close()
        helpers = self._crash_helpers()
        end_group(self.process)
        # Firefox's crash helper leaves its group.
        for pid in helpers:
            kill(pid)
        shutil.rmtree(self.home, ignore_errors=True)

    def call(self, method, **params):
        self.last_id += 1
        self.socket.send(json.dumps({"id": self.last_id, "method": method, "params": params}))
        while True:
            try:
                reply = json.loads(self.socket.recv())
            except websocket.WebSocketTimeoutException:
                raise RuntimeError(f"{method}: Firefox did not answer within {ANSWER_TIMEOUT_S} s")
            # Events come only when subscribed to, and nothing is.
            if reply.get("id") == self.last_id:
                if reply.get("type") == "error":
                    raise RuntimeError(f"{method}: {reply.get('error')}: {reply.get('message')}")
                return reply["result"]

    def new_page(self, width_px, height_px):
        context = self.call("browsingContext.create", type="tab")["context"]
        page = Tab(self, context)
        self.call("browsingContext.setViewport", context=context,
                  viewport={"width": width_px, "height": height_px})
        return page


def remote_value(value):
    """A value of WebDriver BiDi's serialization as Python's: the kinds the test reads."""
    if value["type"] in ("undefined", "null"):
        return None
    if value["type"] == "array":
        return [remote_value(item) for item in value["value"]]
    return value["value"]


class Tab:
    def __init__(self, browser, context):
        self.browser = browser
        self.context = context

    def open(self, url):
        self.browser.call("browsingContext.navigate", context=self.context, url=url,
                          wait="complete")

    def evaluate(self, expression):
        """The value of a JavaScript expression in the page, awaited if it is a promise."""
        reply = self.browser.call("script.evaluate", expression=expression,
                                  target={"context": self.context}, awaitPromise=True)
        if reply["type"] == "exception":
            details = reply["exceptionDetails"]
            raise RuntimeError(f"{expression}: {details.get('text')}")
        return remote_value(reply["result"])

    def perform(self, actions):
        """WebDriver's input actions, a list of their sources."""
        self.browser.call("input.performActions", context=self.context, actions=actions)

    def screenshot_png(self):
        reply = self.browser.call("browsingContext.captureScreenshot", context=self.context)
        return base64.b64decode(reply["data"])

    def close(self):
        self.browser.call("browsingContext.close", context=self.context)
