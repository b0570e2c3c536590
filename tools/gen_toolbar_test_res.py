#!/usr/bin/env python3
"""Writes the test-only image strips of the toolbar tests (tests/uilib/toolbars/res/*.bmp).

Each strip holds three button images side by side, one per command of the test toolbar resource: image i is a
filled square of colour COLOURS[i] with a one-pixel black outline, inset by one pixel from the image's edge,
on the transparent colour light grey (192, 192, 192). The kinds differ in their colours so that a test can
tell which strip a pixel came from:
  tb16.bmp           16 x 15 images, the normal colours
  tb16_inactive.bmp  16 x 15, the normal colours halved toward white
  tb16_disabled.bmp  16 x 15, greys
  tb16_menu.bmp      16 x 15, the normal colours darkened
  tb32.bmp           32 x 30 large images, the normal colours

File layout (little-endian): BITMAPFILEHEADER ('BM', file size u32, two reserved u16, pixel offset u32 = 54),
BITMAPINFOHEADER (40, width, height > 0 for bottom-up rows, 1 plane, 24 bits, no compression, image size,
2835 pixels per metre twice, 0 colours twice), then the rows bottom-up, blue-green-red, padded to 4 bytes.

Usage: tools/gen_toolbar_test_res.py [output folder]   (default: tests/uilib/toolbars/res)
"""
import os
import struct
import sys

TRANSPARENT = (192, 192, 192)
OUTLINE = (0, 0, 0)
COLOURS = [(220, 40, 40), (40, 160, 40), (40, 60, 220)]


def lighter(c):
    return tuple(x + (255 - x) // 2 for x in c)


def darker(c):
    return tuple(x // 2 for x in c)


def grey(c):
    v = (c[0] * 30 + c[1] * 59 + c[2] * 11) // 100
    return (v, v, v)


def strip(width, height, colours):
    pixels = [[TRANSPARENT] * (width * len(colours)) for _ in range(height)]
    for i, colour in enumerate(colours):
        x0, x1 = i * width + 1, (i + 1) * width - 1
        for y in range(1, height - 1):
            for x in range(x0, x1):
                edge = y in (1, height - 2) or x in (x0, x1 - 1)
                pixels[y][x] = OUTLINE if edge else colour
    return pixels


def write_bmp(path, pixels):
    height, width = len(pixels), len(pixels[0])
    pad = (4 - width * 3 % 4) % 4
    image = bytearray()
    for row in reversed(pixels):
        for r, g, b in row:
            image += bytes((b, g, r))
        image += b'\0' * pad
    header = struct.pack('<2sIHHI', b'BM', 54 + len(image), 0, 0, 54)
    info = struct.pack('<IiiHHIIiiII', 40, width, height, 1, 24, 0, len(image), 2835, 2835, 0, 0)
    with open(path, 'wb') as f:
        f.write(header + info + image)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, '..', 'tests', 'uilib', 'toolbars', 'res')
    os.makedirs(out, exist_ok=True)
    kinds = {
        'tb16.bmp': (16, 15, COLOURS),
        'tb16_inactive.bmp': (16, 15, [lighter(c) for c in COLOURS]),
        'tb16_disabled.bmp': (16, 15, [grey(c) for c in COLOURS]),
        'tb16_menu.bmp': (16, 15, [darker(c) for c in COLOURS]),
        'tb32.bmp': (32, 30, COLOURS),
    }
    for name, (w, h, colours) in kinds.items():
        write_bmp(os.path.join(out, name), strip(w, h, colours))


if __name__ == '__main__':
    main()
