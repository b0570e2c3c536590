#!/usr/bin/env python3
"""Writes the test-only images of the extended class-library tests (tests/platform/mfc/ext/*.bmp).

  sample_toolbar.bmp      three button images of 49 x 51 pixels side by side (Open, Save, Help), the size of
                          the application's main toolbar images
  sample_toolbar_hot.bmp  the same three images in brighter colours, shown while the mouse is on a button
  pane_toolbar.bmp        one 16 x 15 image for a pane's small locked toolbar
  sample_banner.bmp       568 x 54: a red strip 68 pixels wide, then 500 pixels of blue, for the bar
                          background test (only the blue part stays visible)

Every picture is a 24-bit BMP whose background is the transparent colour of button images, light grey
(192, 192, 192). Shapes are filled rectangles and discs on a pixel grid, so that tests can find a shape's
colour at a known point.

File layout (all little-endian):
  BITMAPFILEHEADER  'BM', file size (u32), two reserved u16 = 0, offset of the pixels (u32 = 54)
  BITMAPINFOHEADER  40 (u32), width (i32), height (i32, positive: rows bottom-up), planes (u16 = 1),
                    bits per pixel (u16 = 24), compression (u32 = 0), image size (u32), x and y pixels per
                    metre (i32 = 2835), colours used and important (u32 = 0)
  pixels            rows bottom-up, each pixel blue, green, red, each row padded to 4 bytes.

Usage: tools/gen_mfc_test_toolbars.py [output folder]   (default: tests/platform/mfc/ext beside this script's folder)
"""
import os
import struct
import sys

TRANSPARENT = (192, 192, 192)
BUTTON_W, BUTTON_H = 49, 51

# Colours the tests look for (red, green, blue).
OPEN_BODY = (230, 170, 30)
SAVE_BODY = (40, 90, 200)
HELP_BODY = (30, 150, 60)
WHITE = (255, 255, 255)
OUTLINE = (60, 40, 20)
BANNER_COVERED = (200, 40, 40)
BANNER_SHOWN = (20, 120, 200)


def brighter(colour):
    return tuple(min(255, c + (255 - c) // 2) for c in colour)


class Picture:
    def __init__(self, width, height, fill=TRANSPARENT):
        self.width, self.height = width, height
        self.pixels = [[fill] * width for _ in range(height)]

    def rect(self, x0, y0, x1, y1, colour):
        """Fills x0 <= x < x1, y0 <= y < y1."""
        for y in range(max(0, y0), min(self.height, y1)):
            for x in range(max(0, x0), min(self.width, x1)):
                self.pixels[y][x] = colour

    def frame(self, x0, y0, x1, y1, colour):
        self.rect(x0, y0, x1, y0 + 1, colour)
        self.rect(x0, y1 - 1, x1, y1, colour)
        self.rect(x0, y0, x0 + 1, y1, colour)
        self.rect(x1 - 1, y0, x1, y1, colour)

    def disc(self, cx, cy, r, colour):
        for y in range(self.height):
            for x in range(self.width):
                if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                    self.pixels[y][x] = colour

    def write(self, path):
        row_size = (self.width * 3 + 3) & ~3
        image = bytearray()
        for row in reversed(self.pixels):
            line = bytearray()
            for (r, g, b) in row:
                line += bytes((b, g, r))
            line += bytes(row_size - len(line))
            image += line
        header = struct.pack('<2sIHHI', b'BM', 54 + len(image), 0, 0, 54)
        info = struct.pack('<IiiHHIIiiII', 40, self.width, self.height, 1, 24, 0, len(image), 2835, 2835, 0, 0)
        with open(path, 'wb') as f:
            f.write(header + info + image)


def draw_open(p, x, colours):
    # A folder: a tab over a wide body.
    p.rect(x + 6, 12, x + 22, 18, colours[0])
    p.rect(x + 4, 17, x + 45, 42, colours[0])
    p.frame(x + 4, 17, x + 45, 42, OUTLINE)


def draw_save(p, x, colours):
    # A disk: a square body with a white label and a dark shutter.
    p.rect(x + 6, 6, x + 43, 45, colours[1])
    p.rect(x + 12, 9, x + 37, 24, WHITE)
    p.rect(x + 15, 32, x + 34, 45, OUTLINE)


def draw_help(p, x, colours):
    # A disc with a white question mark made of bars.
    p.disc(x + 24, 25, 19, colours[2])
    p.rect(x + 18, 13, x + 31, 17, WHITE)
    p.rect(x + 27, 13, x + 31, 26, WHITE)
    p.rect(x + 22, 23, x + 31, 27, WHITE)
    p.rect(x + 22, 23, x + 26, 31, WHITE)
    p.rect(x + 22, 34, x + 26, 38, WHITE)


def toolbar(colours):
    p = Picture(3 * BUTTON_W, BUTTON_H)
    for i, draw in enumerate((draw_open, draw_save, draw_help)):
        draw(p, i * BUTTON_W, colours)
    return p


def pane_toolbar():
    p = Picture(16, 15)
    p.rect(2, 2, 14, 13, SAVE_BODY)
    p.rect(4, 3, 12, 7, WHITE)
    return p


def banner():
    p = Picture(568, 54, BANNER_SHOWN)
    p.rect(0, 0, 68, 54, BANNER_COVERED)
    return p


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), '..',
                                                             'tests', 'platform', 'mfc', 'ext')
    os.makedirs(out, exist_ok=True)
    cold = (OPEN_BODY, SAVE_BODY, HELP_BODY)
    toolbar(cold).write(os.path.join(out, 'sample_toolbar.bmp'))
    toolbar(tuple(brighter(c) for c in cold)).write(os.path.join(out, 'sample_toolbar_hot.bmp'))
    pane_toolbar().write(os.path.join(out, 'pane_toolbar.bmp'))
    banner().write(os.path.join(out, 'sample_banner.bmp'))


if __name__ == '__main__':
    main()
