# SPDX-License-Identifier: MIT
"""What the two WebDriver engines of the browser test share: the keyboard's and the mouse's
actions, which classic WebDriver and WebDriver BiDi write alike, and waiting for a browser to
come up."""

import time

# A browser that stops answering fails the test instead of holding it for ever.
ANSWER_TIMEOUT_S = 60
# How long a browser may take to come up on a machine with every core busy.
START_TIMEOUT_S = 30
POLL_INTERVAL_S = 0.05

# WebDriver's code points for the keys that type no character, by their DOM names; "\n" and
# Esc as the learner's script writes them.
NAMED_KEYS = {"Enter": "\ue006", "Tab": "\ue004", "Backspace": "\ue003", "Escape": "\ue00c",
              **{f"F{number}": chr(0xe031 + number - 1) for number in range(1, 13)}}
NAMED_KEYS.update({"\n": NAMED_KEYS["Enter"], "\x1b": NAMED_KEYS["Escape"]})
# Modifier keys by their bit in DevTools' modifiers, which browser_test.py names.
MODIFIER_KEYS = {1: "\ue00a", 2: "\ue009", 4: "\ue03d", 8: "\ue008"}  # Alt, Ctrl, Meta, Shift


def key_actions(keys):
    """A keyboard's actions that press and release each key of keys in turn."""
    actions = []
    for key in keys:
        value = NAMED_KEYS.get(key, key)
        actions += [{"type": "keyDown", "value": value}, {"type": "keyUp", "value": value}]
    return {"type": "key", "id": "keyboard", "actions": actions}


def chord_actions(key, modifiers):
    """Presses and releases key with the modifiers held, their bits as DevTools counts them."""
    held = [value for bit, value in MODIFIER_KEYS.items() if modifiers & bit]
    value = NAMED_KEYS.get(key, key)
    actions = [{"type": "keyDown", "value": modifier} for modifier in held]
    actions += [{"type": "keyDown", "value": value}, {"type": "keyUp", "value": value}]
    actions += [{"type": "keyUp", "value": modifier} for modifier in reversed(held)]
    return {"type": "key", "id": "keyboard", "actions": actions}


def click_actions(x_px, y_px):
    """A click of the mouse's left button at x_px, y_px of the page's viewport."""
    return {"type": "pointer", "id": "mouse", "parameters": {"pointerType": "mouse"},
            "actions": [{"type": "pointerMove", "x": x_px, "y": y_px},
                        {"type": "pointerDown", "button": 0},
                        {"type": "pointerUp", "button": 0}]}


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
