#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Whether a screenshot shows the 640x480 picture filling a box crisp, by the rule of
docs/display.md#scaling: a device pixel wholly inside a picture pixel is exactly its colour, one
on a seam between two picture pixels lies between their colours, and every pixel outside the box
is black. For the browser test, and on its own for a screenshot of the desktop:

    scaled_picture.py SCREENSHOT PICTURE LEFT TOP WIDTH HEIGHT

prints the first faults and ends with status 1 when there are any."""

import sys
import time

from PIL import Image

PICTURE_W, PICTURE_H = 640, 480
# How long a browser may take to show a frame it has drawn, with every core busy: a screenshot
# can come before the browser has put the picture on the screen (the loading line still up, or
# the frame before a resize).
SETTLE_TIMEOUT_S = 30
SETTLE_INTERVAL_S = 0.2


def fitted_box(width_px, height_px):
    """The box (left, top, width, height) that the fill gives the picture on a page or window
    of width_px x height_px device pixels, by the rule of docs/display.md#scaling."""
    width = min(width_px, height_px * PICTURE_W // PICTURE_H)
    height = min(height_px, width_px * PICTURE_H // PICTURE_W)
    return (width_px - width) // 2, (height_px - height) // 2, width, height


def cover(at_px, picture_px, shown_px):
    """The first picture pixel that device pixel at_px along an axis touches, and whether it
    touches the next one too: whether it lies on a seam."""
    first = at_px * picture_px // shown_px
    return first, (at_px + 1) * picture_px > (first + 1) * shown_px


def scaling_faults(picture, shown, box):
    """Where the RGB image shown is not the RGB picture in box (left, top, width, height): the
    first few, in words, and how many there are in all."""
    left, top, width, height = box
    columns = [cover(x, PICTURE_W, width) for x in range(width)]
    picture_pixels = picture.load()
    shown_pixels = shown.load()
    faults = []
    for y in range(shown.height):
        inside_rows = 0 <= y - top < height
        picture_y, row_seam = cover(y - top, PICTURE_H, height) if inside_rows else (0, False)
        for x in range(shown.width):
            seen = shown_pixels[x, y]
            if not (inside_rows and 0 <= x - left < width):
                if seen != (0, 0, 0):
                    faults.append(f"{seen} outside the picture at x {x}, y {y}")
                continue
            picture_x, column_seam = columns[x - left]
            touched = [picture_pixels[picture_x + dx, picture_y + dy]
                       for dy in range(1 + row_seam) for dx in range(1 + column_seam)]
            if not (row_seam or column_seam):
                if seen != touched[0]:
                    faults.append(f"{seen} inside the block of {touched[0]} at x {x}, y {y}")
            elif any(not min(c[i] for c in touched) <= seen[i] <= max(c[i] for c in touched)
                     for i in range(3)):
                faults.append(f"{seen} on a seam of {touched} at x {x}, y {y}")
    return faults[:3], len(faults)


def settled_faults(take_screenshot, picture, box_of):
    """The screenshot and its scaling faults, as scaling_faults gives them, once take_screenshot
    shows the picture with none, or the last one taken when SETTLE_TIMEOUT_S have passed
    without. box_of gives the box for a screenshot's size, or None when that size is wrong, and
    then the faults are None too."""
    deadline_s = time.monotonic() + SETTLE_TIMEOUT_S
    while True:
        shown = take_screenshot()
        box = box_of(shown.size)
        first, count = scaling_faults(picture, shown, box) if box else (None, None)
        if count == 0 or time.monotonic() > deadline_s:
            return shown, first, count
        time.sleep(SETTLE_INTERVAL_S)


def main():
    shot_path, picture_path = sys.argv[1:3]
    box = tuple(int(value) for value in sys.argv[3:7])
    with Image.open(shot_path) as shot, Image.open(picture_path) as picture:
        first, count = scaling_faults(picture.convert("RGB"), shot.convert("RGB"), box)
    if count:
        print(f"{shot_path}: {count} pixels wrong, first {first}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
