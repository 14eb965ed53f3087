# SPDX-License-Identifier: MIT
"""The page by touch, in scenarios of browser_test.py: a whole lesson on a tablet through the
page's own keyboard and taps on the picture, with the committed screens on the canvas; text from
a system's on-screen keyboard and input methods at a question; and the picture and the keyboard
wholly on the screen of a phone or a tablet, either way up."""

import os

from PIL import Image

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
        if shot["name"] == "correct":
            # The answer typed, before its Enter: the lesson waits for the line.
            lesson.screenshot().save(os.path.join(run.out_dir, "tablet.png"))
        if shot["at"] == "pause":
            touch_in(lesson, keys[typed])
            typed += 1
        page_test.compare_canvas(failures, lesson, run.screens_dir, run.out_dir, shot["name"])
    touch_in(lesson, keys[typed:])
    lesson.settle()
    ending = lesson.ending()
    failures.check(ending == "The lesson has ended.",
                   f"after the script by touch the page says {ending!r}")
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


# A paste of many lines, each longer than an answer: the first line's first 81 characters are
# all that an answer holds.
PASTED_LINES = 20_000
ANSWER_LENGTH = 81


def a_long_paste(failures, run):
    """On a phone, at the first question, a paste of 20,000 lines: the lesson takes the first
    line as the answer, cut to what an answer holds, with a frame for each character at most,
    and leaves the field empty; then Backspace and the right answer are CORRECT, and the lesson
    goes on to the next question."""
    script = run.script
    correct = next(shot for shot in script["shots"] if shot["name"] == "correct")
    wrong = next(shot for shot in script["shots"] if shot["name"] == "wrong")
    keys = script["keys"]
    question = keys.index("c") + 1
    lesson = page_test.Lesson(run.browser, run.url, run.calendar_s, *PHONE_PORTRAIT[:2],
                              setup=by_touch(*PHONE_PORTRAIT))
    page = lesson.page
    for _ in keys[:question]:
        lesson.settle()
        tap_picture(page)
    lesson.settle()
    tap_picture(page)
    frames_before = page.evaluate("frames_drawn")
    line = "Not an answer, " * (ANSWER_LENGTH // 10)
    page.call("Input.insertText", text="\n".join([line] * PASTED_LINES))
    frames = page.evaluate("frames_drawn") - frames_before
    failures.check(frames <= ANSWER_LENGTH,
                   f"a paste of {PASTED_LINES} lines brought {frames} frames")
    left = page.evaluate("document.getElementById('typing').value.length")
    failures.check(left == 0, f"after the paste the field holds {left} characters")
    for _ in range(ANSWER_LENGTH):
        tap_key(page, "\b")
    for character in keys[question:correct["keys_before"]]:
        tap_key(page, character)
    page_test.compare_canvas(failures, lesson, run.screens_dir, run.out_dir, "correct")
    lesson.settle()
    for character in keys[correct["keys_before"]:wrong["keys_before"]]:
        tap_key(page, character)
    page_test.compare_canvas(failures, lesson, run.screens_dir, run.out_dir, "wrong")
    lesson.close()


# Screens in CSS pixels with their device pixels to the CSS pixel, whether they are a phone's or
# a tablet's, used by touch, and where the keyboard goes then: under or beside the picture.
SCREEN_SHAPES = [
    (360, 640, 1, True, True, "under"),
    (360, 640, 3, True, True, "under"),
    (360, 640, 2, True, False, None),
    (640, 360, 1, True, True, "beside"),
    (640, 360, 2, True, False, None),
    (1024, 768, 1, True, True, "beside"),
    (768, 1024, 2, True, True, "under"),
    (600, 400, 1, False, False, None),
]

LAYOUT = """(() => {
  const box = element => {
    const rect = document.getElementById(element).getBoundingClientRect();
    return [rect.left, rect.top, rect.right, rect.bottom];
  };
  return {width: innerWidth, height: innerHeight, area: box('screen'), keyboard: box('keyboard'),
          keyboard_shown: getComputedStyle(document.getElementById('keyboard')).display != 'none'};
})()"""


def inside(box, width, height):
    left, top, right, bottom = box
    return left >= 0 and top >= 0 and right <= width + 0.01 and bottom <= height + 0.01


def picture_box(area, ratio):
    """The picture's box in device pixels in an area in CSS pixels: the page's fill, the
    largest 4:3 size that fits, centred in whole device pixels."""
    left, top, right, bottom = (round(edge * ratio) for edge in area)
    width_px, height_px = right - left, bottom - top
    width = min(width_px, height_px * 4 // 3)
    height = min(height_px, width_px * 3 // 4)
    return (left + (width_px - width) // 2, top + (height_px - height) // 2, width, height)


def shows_the_title(title, shown, box):
    """Whether the screenshot has the title, smoothly made smaller where it must be, in box,
    and black on either side of it. None when it does, else what is wrong."""
    left, top, width, height = box
    wanted = title.resize((width, height), Image.BOX).tobytes()
    seen = shown.crop((left, top, left + width, top + height)).tobytes()
    mean = sum(abs(a - b) for a, b in zip(wanted, seen)) / len(wanted)
    if mean > 8:
        return f"the picture in {box} is not the title: it differs by {mean:.1f} on average"
    beside = [(left - 1, top + height // 2), (left + width, top + height // 2),
              (left + width // 2, top - 1), (left + width // 2, top + height)]
    for x, y in beside:
        if 0 <= x < shown.width and 0 <= y < shown.height and shown.getpixel((x, y)) != (0, 0, 0):
            return f"not black beside the picture in {box}, at x {x}, y {y}"
    return None


def screen_shapes(failures, run):
    """On a phone and a tablet, in portrait and landscape, and in a small desktop window, the
    whole picture is on the screen at 4:3; by touch the keyboard is too, beside or under it."""
    with Image.open(os.path.join(run.screens_dir, "title.png")) as title:
        title = title.convert("RGB")
    for width, height, ratio, mobile, touch, place in SCREEN_SHAPES:
        what = f"{width}x{height} at {ratio}{' by touch' if touch else ''}"

        def setup(page, width=width, height=height, ratio=ratio, mobile=mobile, touch=touch):
            if touch:
                page.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
            page.call("Emulation.setDeviceMetricsOverride", width=width, height=height,
                      deviceScaleFactor=ratio, mobile=mobile)
        lesson = page_test.Lesson(run.browser, run.url, run.calendar_s, width, height,
                                  setup=setup)
        shown = lesson.page.evaluate(LAYOUT)
        box = picture_box(shown["area"], ratio)
        # The frame the screenshot waits for may come before the browser has put the picture on
        # the screen.
        wrong = page_test.settled(lambda: shows_the_title(title, lesson.screenshot(), box),
                                  lambda wrong: wrong is None)
        lesson.close()
        if not failures.check((shown["width"], shown["height"]) == (width, height),
                              f"{what}: the page is laid out {shown['width']} wide"):
            continue
        failures.check(inside(shown["area"], width, height),
                       f"{what}: the picture's area {shown['area']} is not all on the screen")
        failures.check(wrong is None, f"{what}: {wrong}")
        if not failures.check(shown["keyboard_shown"] == touch,
                              f"{what}: the keyboard is {'not ' * touch}shown"):
            continue
        if not touch:
            continue
        failures.check(inside(shown["keyboard"], width, height),
                       f"{what}: the keyboard {shown['keyboard']} is not all on the screen")
        k_left, k_top = shown["keyboard"][:2]
        b_left, b_top, b_width, b_height = (edge / ratio for edge in box)
        found = "under" if k_top >= b_top + b_height - 0.01 else \
            "beside" if k_left >= b_left + b_width - 0.01 else "over the picture"
        failures.check(found == place, f"{what}: the keyboard is {found}, not {place}")


SCENARIOS = {
    "touch_lesson": a_lesson_by_touch,
    "system_keyboards": system_keyboards,
    "long_paste": a_long_paste,
    "screen_shapes": screen_shapes,
}
