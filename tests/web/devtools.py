# SPDX-License-Identifier: MIT
"""Debian's headless Chromium, driven over its DevTools protocol through the pipe that
--remote-debugging-pipe opens on file descriptors 3 and 4: no port to take. The browser runs in
a session of its own with a fresh profile, and close() ends its whole process group."""

import fcntl
import json
import os
import select
import shutil
import subprocess
import tempfile

from processes import end_group

BROWSERS = ["/usr/bin/chromium-headless-shell", "/usr/bin/chromium"]
# Debian's full Chromium, headless: the headless shell finds no installability errors at all.
FULL_CHROMIUM = "/usr/bin/chromium"
# A page stuck in a loop answers nothing; the test fails instead of waiting for ever.
ANSWER_TIMEOUT_S = 60

# The network is closed and the profile is thrown away: nothing to fetch, sync or update.
FLAGS = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
         "--disable-background-networking", "--disable-component-update", "--disable-sync",
         "--remote-debugging-pipe"]


class Browser:
    """Chromium with FLAGS and extra_flags, the first of binaries that is installed."""

    def __init__(self, log_path, extra_flags=(), binaries=BROWSERS):
        binary = next((path for path in binaries if os.access(path, os.X_OK)), None)
        if binary is None:
            raise RuntimeError(f"no Chromium: install the Debian package of {binaries[0]}")
        self.profile = tempfile.mkdtemp(prefix="continents-chromium-")
        args = [binary, *FLAGS, *extra_flags, f"--user-data-dir={self.profile}"]
        # Chromium's sandbox refuses to start as root.
        if os.geteuid() == 0:
            args.append("--no-sandbox")
        commands_in, self.commands = os.pipe()
        self.replies, replies_out = os.pipe()

        def give_pipes():
            high = [fcntl.fcntl(fd, fcntl.F_DUPFD, 10) for fd in (commands_in, replies_out)]
            for target, fd in zip((3, 4), high):
                os.dup2(fd, target)
                os.set_inheritable(target, True)

        with open(log_path, "w") as log:
            self.process = subprocess.Popen(args, stdin=subprocess.DEVNULL,
                                            stdout=subprocess.DEVNULL, stderr=log,
                                            start_new_session=True, preexec_fn=give_pipes,
                                            pass_fds=(3, 4))
        os.close(commands_in)
        os.close(replies_out)
        self.unread = b""
        self.last_id = 0
        self.events = []

    def close(self):
        end_group(self.process)
        os.close(self.commands)
        os.close(self.replies)
        shutil.rmtree(self.profile, ignore_errors=True)

    def _receive(self):
        while b"\0" not in self.unread:
            if not select.select([self.replies], [], [], ANSWER_TIMEOUT_S)[0]:
                raise RuntimeError(f"Chromium did not answer within {ANSWER_TIMEOUT_S} s")
            chunk = os.read(self.replies, 1 << 20)
            if not chunk:
                raise RuntimeError("Chromium closed its DevTools pipe")
            self.unread += chunk
        message, self.unread = self.unread.split(b"\0", 1)
        return json.loads(message)

    def call(self, method, session=None, **params):
        self.last_id += 1
        message = {"id": self.last_id, "method": method, "params": params}
        if session:
            message["sessionId"] = session
        os.write(self.commands, json.dumps(message).encode() + b"\0")
        while True:
            reply = self._receive()
            if reply.get("id") == self.last_id:
                if "error" in reply:
                    raise RuntimeError(f"{method}: {reply['error'].get('message')}")
                return reply["result"]
            self.events.append(reply)

    def wait_event(self, method, session=None):
        while True:
            for event in self.events:
                if event.get("method") == method and event.get("sessionId") == session:
                    self.events.remove(event)
                    return event.get("params", {})
            self.events.append(self._receive())

    def new_page(self, width_px, height_px, device_pixel_ratio=1):
        target = self.call("Target.createTarget", url="about:blank")["targetId"]
        session = self.call("Target.attachToTarget", targetId=target, flatten=True)["sessionId"]
        page = Page(self, target, session)
        page.call("Page.enable")
        page.call("Runtime.enable")
        page.resize(width_px, height_px, device_pixel_ratio)
        return page


class Page:
    def __init__(self, browser, target, session):
        self.browser = browser
        self.target = target
        self.session = session

    def call(self, method, **params):
        return self.browser.call(method, self.session, **params)

    def wait_event(self, method):
        return self.browser.wait_event(method, self.session)

    def close(self):
        self.browser.call("Target.closeTarget", targetId=self.target)

    def resize(self, width_px, height_px, device_pixel_ratio=1):
        self.call("Emulation.setDeviceMetricsOverride", width=width_px, height=height_px,
                  deviceScaleFactor=device_pixel_ratio, mobile=False)

    def evaluate(self, expression):
        """The value of a JavaScript expression in the page, awaited if it is a promise."""
        reply = self.call("Runtime.evaluate", expression=expression, returnByValue=True,
                          awaitPromise=True)
        if "exceptionDetails" in reply:
            raise RuntimeError(f"{expression}: {reply['exceptionDetails']}")
        return reply["result"].get("value")

    def before_scripts(self, source):
        """Runs source in every document this page loads, before the document's own scripts."""
        self.call("Page.addScriptToEvaluateOnNewDocument", source=source)

    def open(self, url):
        self.call("Page.navigate", url=url)
        self.wait_event("Page.loadEventFired")
