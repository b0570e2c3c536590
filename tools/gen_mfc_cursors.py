#!/usr/bin/env python3
"""Writes the cursors of the class-library layer (platform/mfc/res/*.cur).

Each cursor is a 32x32 monochrome .cur file: a black shape with a one-pixel white outline on a transparent
background. Shapes are built from lines, filled polygons and rings on a pixel grid; the outline is the shape
grown by one pixel in every direction, minus the shape.

File layout (all little-endian):
  ICONDIR        reserved (u16 = 0), type (u16 = 2 for cursors), count (u16)
  ICONDIRENTRY   width (u8), height (u8), colours (u8 = 0), reserved (u8), hotspot x (u16), hotspot y (u16),
                 byte count of the image (u32), offset of the image from the file start (u32)
  image          BITMAPINFOHEADER (40 bytes, height doubled for the two masks), two RGBQUAD colours
                 (black, white), the XOR mask then the AND mask, 1 bit per pixel, rows bottom-up, each row
                 padded to 4 bytes.
A pixel with AND 1 / XOR 0 is transparent; AND 0 / XOR 0 black; AND 0 / XOR 1 white.

Usage: tools/gen_mfc_cursors.py [output folder]   (default: platform/mfc/res beside this script's folder)
"""
import os
import struct
import sys

SIZE = 32


class Canvas:
    def __init__(self):
        self.on = [[False] * SIZE for _ in range(SIZE)]

    def dot(self, x, y, thickness=1):
        lo = -(thickness // 2)
        for dy in range(lo, lo + thickness):
            for dx in range(lo, lo + thickness):
                px, py = x + dx, y + dy
                if 0 <= px < SIZE and 0 <= py < SIZE:
                    self.on[py][px] = True

    def line(self, x0, y0, x1, y1, thickness=1):
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx = 1 if x0 < x1 else -1
        sy = 1 if y0 < y1 else -1
        err = dx + dy
        while True:
            self.dot(x0, y0, thickness)
            if x0 == x1 and y0 == y1:
                return
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy

    def polygon(self, points):
        """Fills the pixels whose centres lie inside the polygon, edges included."""
        for py in range(SIZE):
            for px in range(SIZE):
                if _inside(points, px, py):
                    self.on[py][px] = True

    def ring(self, cx, cy, radius, thickness):
        for py in range(SIZE):
            for px in range(SIZE):
                d2 = (px - cx) ** 2 + (py - cy) ** 2
                if (radius - thickness / 2.0) ** 2 <= d2 <= (radius + thickness / 2.0) ** 2:
                    self.on[py][px] = True

    def glyph(self, x, y, rows):
        for j, row in enumerate(rows):
            for i, ch in enumerate(row):
                if ch == "X":
                    self.dot(x + i, y + j)

    def transposed(self):
        t = Canvas()
        for y in range(SIZE):
            for x in range(SIZE):
                t.on[x][y] = self.on[y][x]
        return t

    def mirrored(self):
        m = Canvas()
        for y in range(SIZE):
            for x in range(SIZE):
                m.on[y][SIZE - 1 - x] = self.on[y][x]
        return m


def _inside(points, px, py):
    """Point in polygon (even-odd), with points on an edge counted as inside."""
    n = len(points)
    inside = False
    for i in range(n):
        x0, y0 = points[i]
        x1, y1 = points[(i + 1) % n]
        # on the edge?
        cross = (x1 - x0) * (py - y0) - (y1 - y0) * (px - x0)
        if cross == 0 and min(x0, x1) <= px <= max(x0, x1) and min(y0, y1) <= py <= max(y0, y1):
            return True
        if (y0 > py) != (y1 > py):
            xi = x0 + (py - y0) * (x1 - x0) / (y1 - y0)
            if px < xi:
                inside = not inside
    return inside


# Arrow heads pointing in the four directions, tip at (x, y), half-width w, length l.
def head_left(c, x, y, w=5, l=5):
    c.polygon([(x, y), (x + l, y - w), (x + l, y + w)])


def head_right(c, x, y, w=5, l=5):
    c.polygon([(x, y), (x - l, y - w), (x - l, y + w)])


def head_up(c, x, y, w=5, l=5):
    c.polygon([(x, y), (x - w, y + l), (x + w, y + l)])


def head_down(c, x, y, w=5, l=5):
    c.polygon([(x, y), (x - w, y - l), (x + w, y - l)])


def horizontal_double_arrow(c, x0, x1, y, w=5, l=5):
    c.line(x0 + 1, y, x1 - 1, y)
    head_left(c, x0, y, w, l)
    head_right(c, x1, y, w, l)


def vertical_double_arrow(c, y0, y1, x, w=5, l=5):
    c.line(x, y0 + 1, x, y1 - 1)
    head_up(c, x, y0, w, l)
    head_down(c, x, y1, w, l)


def split_bar_horizontal():
    """Moves a vertical splitter bar left or right: two bars with arrows pointing away from them."""
    c = Canvas()
    c.line(14, 7, 14, 25)
    c.line(17, 7, 17, 25)
    c.line(4, 16, 12, 16)
    head_left(c, 3, 16, 4, 4)
    c.line(19, 16, 27, 16)
    head_right(c, 28, 16, 4, 4)
    return c, (16, 16)


def split_bar_vertical():
    c, hot = split_bar_horizontal()
    return c.transposed(), hot


def small_arrows():
    """Moves both splitter bars at their crossing: four small arrow heads around the centre."""
    c = Canvas()
    head_up(c, 16, 6, 4, 4)
    head_down(c, 16, 26, 4, 4)
    head_left(c, 6, 16, 4, 4)
    head_right(c, 26, 16, 4, 4)
    c.line(16, 10, 16, 22)
    c.line(10, 16, 22, 16)
    return c, (16, 16)


def track_ns():
    c = Canvas()
    vertical_double_arrow(c, 4, 27, 16, 4, 5)
    return c, (16, 16)


def track_we():
    c = Canvas()
    horizontal_double_arrow(c, 4, 27, 16, 4, 5)
    return c, (16, 16)


def track_nwse():
    c = Canvas()
    c.line(8, 8, 23, 23)
    c.polygon([(5, 5), (12, 5), (5, 12)])
    c.polygon([(26, 26), (19, 26), (26, 19)])
    return c, (16, 16)


def track_nesw():
    c, hot = track_nwse()
    return c.mirrored(), (SIZE - 1 - hot[0], hot[1])


def track_4way():
    c = Canvas()
    horizontal_double_arrow(c, 5, 26, 16, 3, 4)
    vertical_double_arrow(c, 5, 26, 16, 3, 4)
    return c, (16, 16)


def move_4way():
    c = Canvas()
    horizontal_double_arrow(c, 3, 28, 16, 5, 5)
    vertical_double_arrow(c, 3, 28, 16, 5, 5)
    c.dot(16, 16, 3)
    return c, (16, 16)


QUESTION_MARK = [
    " XXXXX ",
    "XX   XX",
    "XX   XX",
    "    XX ",
    "   XX  ",
    "   XX  ",
    "   XX  ",
    "       ",
    "   XX  ",
    "   XX  ",
]


def context_help():
    """The pointer arrow with a question mark beside it; the hot spot is the arrow's tip."""
    c = Canvas()
    c.polygon([(1, 1), (1, 18), (5, 14), (8, 21), (10, 20), (7, 13), (12, 13)])
    c.glyph(16, 3, QUESTION_MARK)
    c.glyph(17, 3, QUESTION_MARK)   # doubled for a bold mark
    return c, (1, 1)


def magnify():
    """A magnifying glass; the hot spot is the middle of the lens."""
    c = Canvas()
    c.ring(11, 11, 7, 2.2)
    c.line(17, 17, 26, 26, 3)
    return c, (11, 11)


def no_drop():
    """A circle with a bar across it."""
    c = Canvas()
    c.ring(16, 16, 10, 3.0)
    c.line(9, 9, 23, 23, 3)
    return c, (16, 16)


CURSORS = {
    "hsplitbar.cur": split_bar_horizontal,
    "vsplitbar.cur": split_bar_vertical,
    "smallarrows.cur": small_arrows,
    "trackns.cur": track_ns,
    "trackwe.cur": track_we,
    "tracknwse.cur": track_nwse,
    "tracknesw.cur": track_nesw,
    "track4way.cur": track_4way,
    "move4way.cur": move_4way,
    "contexthelp.cur": context_help,
    "magnify.cur": magnify,
    "nodrop.cur": no_drop,
}


def mask_rows(bits):
    """Packs rows of 0/1 into 1-bpp rows, bottom row first, each padded to 4 bytes."""
    out = bytearray()
    for row in reversed(bits):
        packed = bytearray(SIZE // 8)
        for x, bit in enumerate(row):
            if bit:
                packed[x // 8] |= 0x80 >> (x % 8)
        out += packed  # 32 pixels = 4 bytes: already a multiple of 4
    return bytes(out)


def encode(canvas, hotspot):
    shape = canvas.on
    outline = [[False] * SIZE for _ in range(SIZE)]
    for y in range(SIZE):
        for x in range(SIZE):
            if shape[y][x]:
                continue
            for dy in (-1, 0, 1):
                for dx in (-1, 0, 1):
                    nx, ny = x + dx, y + dy
                    if 0 <= nx < SIZE and 0 <= ny < SIZE and shape[ny][nx]:
                        outline[y][x] = True
    xor_bits = [[1 if outline[y][x] else 0 for x in range(SIZE)] for y in range(SIZE)]
    and_bits = [[0 if (shape[y][x] or outline[y][x]) else 1 for x in range(SIZE)] for y in range(SIZE)]

    header = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE * 2, 1, 1, 0, 0, 0, 0, 2, 0)
    colours = struct.pack("<4B4B", 0, 0, 0, 0, 255, 255, 255, 0)
    image = header + colours + mask_rows(xor_bits) + mask_rows(and_bits)

    icondir = struct.pack("<HHH", 0, 2, 1)
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 0, 0, hotspot[0], hotspot[1], len(image), 6 + 16)
    return icondir + entry + image


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "platform", "mfc", "res")
    os.makedirs(folder, exist_ok=True)
    for name, make in CURSORS.items():
        canvas, hotspot = make()
        with open(os.path.join(folder, name), "wb") as f:
            f.write(encode(canvas, hotspot))


if __name__ == "__main__":
    main()
