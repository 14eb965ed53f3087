# SPDX-License-Identifier: MIT
"""What the two WebDriver engines of the browser test share: the keyboard's actions, which
classic WebDriver and WebDriver BiDi write alike, and waiting for a browser to come up."""

import time

# A browser that stops answering fails the test instead of holding it for ever.
ANSWER_TIMEOUT_S = 60
# How long a browser may take to come up on a machine with every core busy.
START_TIMEOUT_S = 30
POLL_INTERVAL_S = 0.05

# WebDriver's code points for the keys of the learner's script that type no character.
NAMED_KEYS = {"\n": "\ue006", "\x1b": "\ue00c"}


def key_actions(keys):
    """A keyboard's actions that press and release each key of keys in turn."""
    actions = []
    for key in keys:
        value = NAMED_KEYS.get(key, key)
        actions += [{"type": "keyDown", "value": value}, {"type": "keyUp", "value": value}]
    return {"type": "key", "id": "keyboard", "actions": actions}


def wait_for(find, what):
    """find()'s first answer that is not None, looked for until START_TIMEOUT_S have passed."""
    deadline_s = time.monotonic() + START_TIMEOUT_S
    while True:
        found = find()
        if found is not None:
            return found
        if time.monotonic() > deadline_s:
            raise RuntimeError(f"waited {START_TIMEOUT_S} s for {what}")
        time.sleep(POLL_INTERVAL_S)
