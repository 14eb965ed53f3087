# SPDX-License-Identifier: MIT
"""Ending what a test started: a browser, its driver or an X server, each started in a session
of its own, so that its helpers go with it."""

import os
import signal


def kill(pid):
    """Kills a process that may have ended already."""
    try:
        os.kill(pid, signal.SIGKILL)
    except ProcessLookupError:
        pass


def end_group(process):
    """Kills the process group of a subprocess started with start_new_session, and reaps it."""
    try:
        os.killpg(process.pid, signal.SIGKILL)
    except ProcessLookupError:
        pass
    process.wait()
