# SPDX-License-Identifier: MIT
"""The page by touch, in scenarios of browser_test.py: a whole lesson on a tablet through the
page's own keyboard and taps on the picture, with the committed screens on the canvas; text from
a system's on-screen keyboard and input methods at a question; and the picture and the keyboard
wholly on the screen of a phone or a tablet, either way up."""

import os

import browser_test as page_test

# Touch is emulated on a mobile screen: the page is laid out by its own viewport, not the 980 px
# of a mobile browser's default.
TABLET = (1024, 768, 1)
PHONE_PORTRAIT = (360, 640, 2)


def by_touch(width, height, ratio):
    def setup(page):
        page.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        page.call("Emulation.setDeviceMetricsOverride", width=width, height=height,
                  deviceScaleFactor=ratio, mobile=True)
    return setup


def tap(page, x, y):
    page.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": x, "y": y}])
    page.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])


def centre_of(page, selector):
    return page.evaluate("""(() => {
      const box = document.querySelector(%r).getBoundingClientRect();
      return [box.left + box.width / 2, box.top + box.height / 2];
    })()""" % selector)


def tap_picture(page):
    tap(page, *centre_of(page, "#screen"))


KEY_SELECTOR = '#keyboard button[data-key="%s"]'


def tap_key(page, character):
    """A character as the page's keyboard types it: a capital with Shift first."""
    name = {"\n": "Enter", "\b": "Backspace"}.get(character, character)
    if name.isupper():
        tap(page, *centre_of(page, KEY_SELECTOR % "Shift"))
        name = name.lower()
    tap(page, *centre_of(page, KEY_SELECTOR % name))


def on_the_keyboard(character):
    return character in "\n " or character.isalpha()


def touch_in(lesson, keys):
    """Keys by touch alone: those on the page's keyboard there, any other as a tap on the
    picture once the lesson waits for a key."""
    for character in keys:
        if on_the_keyboard(character):
            tap_key(lesson.page, character)
        else:
            lesson.settle()
            tap_picture(lesson.page)


def keyboard_shown(page):
    return page.evaluate("getComputedStyle(document.getElementById('keyboard')).display") != "none"


def a_lesson_by_touch(failures, run):
    """The screens' script on a tablet, by touch alone: at each shot the canvas is the committed
    screen, no key reaches the page, and the lesson ends as it should."""
    script = run.script
    lesson = page_test.Lesson(run.browser, run.url, run.calendar_s, *TABLET[:2],
                              setup=by_touch(*TABLET))
    failures.check(keyboard_shown(lesson.page), "no keyboard on a tablet at the title")
    keys = script["keys"]
    typed = 0
    for shot in script["shots"]:
        last = shot["keys_before"] - (1 if shot["at"] == "pause" else 0)
        touch_in(lesson, keys[typed:last])
        typed = last
        lesson.settle()
        if shot["at"] == "pause":
            touch_in(lesson, keys[typed])
            typed += 1
        page_test.compare_canvas(failures, lesson, run.screens_dir, run.out_dir, shot["name"])
        if shot["name"] == "correct":
            lesson.screenshot().save(os.path.join(run.out_dir, "tablet.png"))
    touch_in(lesson, keys[typed:])
    lesson.settle()
    failures.check(lesson.ending() == "The lesson has ended.",
                   f"after the script by touch the page says {lesson.ending()!r}")
    seen = lesson.page.evaluate("keys_seen")
    failures.check(seen == [], f"keys reached the page in a lesson by touch: {seen}")
    lesson.close()


def ime_composition(page, text):
    """An input method composes the name, then commits it."""
    page.call("Input.imeSetComposition", text=text[:-1], selectionStart=len(text) - 1,
              selectionEnd=len(text) - 1)
    page.call("Input.imeSetComposition", text=text, selectionStart=len(text),
              selectionEnd=len(text))
    page.call("Input.insertText", text=text)


def android_keys(page, text):
    """Each letter as an Android keyboard sends it: a keydown with keyCode 229, then the text."""
    for character in text:
        page.call("Input.dispatchKeyEvent", type="rawKeyDown", key="Unidentified",
                  windowsVirtualKeyCode=229)
        page.call("Input.insertText", text=character)
        page.call("Input.dispatchKeyEvent", type="keyUp", key="Unidentified",
                  windowsVirtualKeyCode=229)


# The ways a system's keyboard, dictation or handwriting deliver a word into a text field.
SYSTEM_TYPING = [
    ("inserted text, as dictation and handwriting give it",
     lambda page, text: page.call("Input.insertText", text=text)),
    ("keyCode 229 keydowns, each followed by its text", android_keys),
    ("an input method's composition", ime_composition),
]


def system_keyboards(failures, run):
    """On a phone, at the first question, a tap on the picture calls up the system's keyboard,
    and the continent's name typed there, then Enter on the page's keyboard, is CORRECT: the
    canvas is the committed screen of it."""
    script = run.script
    correct = next(shot for shot in script["shots"] if shot["name"] == "correct")
    keys = script["keys"][:correct["keys_before"]]
    question = keys.index("c") + 1
    answer = keys[question:-1]
    for way, typing in SYSTEM_TYPING:
        lesson = page_test.Lesson(run.browser, run.url, run.calendar_s, *PHONE_PORTRAIT[:2],
                                  setup=by_touch(*PHONE_PORTRAIT))
        page = lesson.page
        for _ in keys[:question]:
            lesson.settle()
            tap_picture(page)
        lesson.settle()
        tap_picture(page)
        mode = page.evaluate("document.getElementById('typing').inputMode")
        failures.check(mode == "text", f"{way}: the system's keyboard is {mode!r} at a question")
        if way == SYSTEM_TYPING[0][0]:
            lesson.screenshot().save(os.path.join(run.out_dir, "phone.png"))
        typing(page, answer)
        tap_key(page, "\n")
        failures.check(page.evaluate("keys_seen.every(([key]) => key === 'Unidentified' || key === 'Process')"),
                       f"{way}: a key other than 229 reached the page")
        row_dir = os.path.join(run.out_dir, way.split(",")[0].replace(" ", "_"))
        os.makedirs(row_dir, exist_ok=True)
        page_test.compare_canvas(failures, lesson, run.screens_dir, row_dir, "correct")
        lesson.close()


# Screens in CSS pixels with their device pixels to the CSS pixel, and where the keyboard goes.
SCREEN_SHAPES = [
    (360, 640, 1, "under"),
    (360, 640, 3, "under"),
    (640, 360, 1, "beside"),
    (640, 360, 2, "beside"),
    (1024, 768, 1, None),
    (768, 1024, 2, "under"),
]

LAYOUT = """(() => {
  const box = element => {
    const rect = document.getElementById(element).getBoundingClientRect();
    return [rect.left, rect.top, rect.right, rect.bottom];
  };
  return {width: innerWidth, height: innerHeight, picture: box('screen'),
          keyboard: box('keyboard')};
})()"""


def inside(box, width, height):
    left, top, right, bottom = box
    return left >= 0 and top >= 0 and right <= width + 0.01 and bottom <= height + 0.01


def screen_shapes(failures, run):
    """On a phone and a tablet, in portrait and landscape, the whole picture is on the screen,
    4:3, and so is the keyboard, beside or under it and clear of it; without touch the picture
    alone fits."""
    for width, height, ratio, place in SCREEN_SHAPES:
        row = f"{width}x{height} at {ratio}"
        for touch in (True, False):
            lesson = page_test.Lesson(
                run.browser, run.url, run.calendar_s, width, height,
                setup=by_touch(width, height, ratio) if touch else
                lambda page, w=width, h=height, r=ratio: page.call(
                    "Emulation.setDeviceMetricsOverride", width=w, height=h,
                    deviceScaleFactor=r, mobile=True))
            shown = lesson.page.evaluate(LAYOUT)
            lesson.close()
            what = f"{row}{' by touch' if touch else ''}"
            if not failures.check((shown["width"], shown["height"]) == (width, height),
                                  f"{what}: the page is laid out {shown['width']} wide"):
                continue
            left, top, right, bottom = shown["picture"]
            failures.check(inside(shown["picture"], width, height),
                           f"{what}: the picture {shown['picture']} is not all on the screen")
            failures.check(abs((right - left) * 3 - (bottom - top) * 4) < 4,
                           f"{what}: the picture {shown['picture']} is not 4:3")
            if not touch:
                continue
            k_left, k_top, k_right, k_bottom = shown["keyboard"]
            failures.check(inside(shown["keyboard"], width, height),
                           f"{what}: the keyboard {shown['keyboard']} is not all on the screen")
            found = "under" if k_top >= bottom - 0.01 else "beside" if k_left >= right - 0.01 \
                else "over the picture"
            failures.check(place is None and found != "over the picture" or found == place,
                           f"{what}: the keyboard is {found}, not {place}")


SCENARIOS = {
    "touch_lesson": a_lesson_by_touch,
    "system_keyboards": system_keyboards,
    "screen_shapes": screen_shapes,
}
