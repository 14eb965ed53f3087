# SPDX-License-Identifier: MIT
"""An X server of the test's own (Debian's xvfb), on a display number that Xvfb picks itself
and tells through -displayfd, so that no two runs share one."""

import os
import select
import subprocess

from processes import end_group
from webdriver_shared import START_TIMEOUT_S


class VirtualDisplay:
    def __init__(self, screen="1600x1200x24"):
        number_out, number_in = os.pipe()
        try:
            self.process = subprocess.Popen(
                ["Xvfb", "-displayfd", str(number_in), "-nolisten", "tcp", "-screen", "0",
                 screen], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                stderr=subprocess.DEVNULL, pass_fds=(number_in,), start_new_session=True)
        except FileNotFoundError:
            raise RuntimeError("no Xvfb: install xvfb")
        finally:
            os.close(number_in)
        try:
            self.name = ":" + self._read_number(number_out)
        except BaseException:
            self.close()
            raise
        finally:
            os.close(number_out)

    @staticmethod
    def _read_number(number_out):
        """Xvfb writes the number and a newline once it listens."""
        text = b""
        while not text.endswith(b"\n"):
            if not select.select([number_out], [], [], START_TIMEOUT_S)[0]:
                raise RuntimeError(f"Xvfb gave no display number within {START_TIMEOUT_S} s")
            chunk = os.read(number_out, 64)
            if not chunk:
                raise RuntimeError("Xvfb ended before it gave a display number")
            text += chunk
        return text.decode().strip()

    def close(self):
        end_group(self.process)
