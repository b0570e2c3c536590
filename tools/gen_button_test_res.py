#!/usr/bin/env python3
"""Writes the images of the push button's tests (tests/uilib/controls/buttons/res).

browse.bmp, browse_hot.bmp, browse_disabled.bmp: 16 x 16 at 24 bits per pixel, a folder on silver (0xC0C0C0,
the transparent colour of 24-bit button images): a blue body (rows 5 to 13, columns 2 to 13) under a yellow tab
(row 3 and 4, columns 2 to 6); the hot image has a red body, the disabled one a grey body.
browse4.bmp: browse.bmp at 4 bits per pixel (VGA palette), for the transparent colour of bitmaps with few colours.

Usage: tools/gen_button_test_res.py [output folder]
       (default: tests/uilib/controls/buttons/res beside this script's folder)
"""
import os
import sys

from gen_uilib_res import bmp, write

SILVER = (192, 192, 192)
YELLOW = (255, 255, 0)


def folder(body):
    rows = []
    for y in range(16):
        row = []
        for x in range(16):
            if 5 <= y <= 13 and 2 <= x <= 13:
                row.append(body)
            elif 3 <= y <= 4 and 2 <= x <= 6:
                row.append(YELLOW)
            else:
                row.append(SILVER)
        rows.append(row)
    return rows


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "tests", "uilib", "controls", "buttons", "res")
    write(out, "browse.bmp", bmp(folder((0, 0, 255)), 24))
    write(out, "browse_hot.bmp", bmp(folder((255, 0, 0)), 24))
    write(out, "browse_disabled.bmp", bmp(folder((128, 128, 128)), 24))
    write(out, "browse4.bmp", bmp(folder((0, 0, 255)), 4))


if __name__ == "__main__":
    main()
