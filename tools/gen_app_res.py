#!/usr/bin/env python3
"""Writes the images of the application's resources (res/app/*).

  browse.bmp           16 x 16, 24 bits per pixel: an open yellow folder on silver (0xC0C0C0), the colour the
                       push button takes as transparent. The image of both Browse buttons of the source selection.
  source_banner.bmp    640 x 56, 24 bits per pixel: the band at the top of the source selection: a blue band that
                       fades into white to the right, with a database and a magnifying glass over it.
  migration_banner.bmp 640 x 56, 24 bits per pixel: the band of the migration options: the same band with a
                       database, an arrow and a cloud.
  database_info.ico    16 x 16, 32 bits per pixel with alpha: a blue disc with a white "i".
  main_toolbar.bmp     147 x 51, 24 bits per pixel: the three button images of the main toolbar (Open, Save, Help),
                       49 x 51 each, an icon over its caption, on silver (0xC0C0C0), the colour the toolbar takes as
                       transparent.
  main_toolbar_hot.bmp the same in brighter colours with a soft glow, shown while the mouse is on a button.
  toolbar_banner.bmp   568 x 54, 24 bits per pixel: the banner at the right end of the main toolbar: the product
                       name and databases on a band that fades in from the bar's white at its left; the toolbar
                       shows only its rightmost 500 pixels.
  tree_images.bmp      1040 x 16, 24 bits per pixel: 65 images of 16 x 16 for the object tree on magenta
                       (0xFF00FF), its transparent colour. The tree uses 0 primary key, 4 stored procedure,
                       7 function, 9 view, 14 default, 21 rule or constraint, 24 trigger, 29 unique key, 43 the
                       database file, 48 a category folder, 57 table, 58 user data type; the others stay empty.
  report_toolbar.bmp   16 x 15, 24 bits per pixel: the report pane's one button (save as an HTML page) on silver.
  mainframe.ico        32 x 32 and 16 x 16, 32 bits per pixel with alpha: the program's icon, a database drum
                       under a magnifying glass.

Texts in the pictures are drawn with a stroke font of capital letters (lines and arcs in a 4 x 6 box), sampled
like every other shape.
  saving.avi           240 x 48, 12 frames at 10 frames a second, 8 bits per pixel RLE8 (the animation control
                       plays only uncompressed or RLE clips): a page travels in an arc from a database on the left
                       to one on the right. The top-left pixel's colour is the one the transparent control replaces.

Shapes are drawn by sampling each pixel 4 x 4 times, so their edges are smooth. The clip's edges are blended with
its background colour in a few steps only, so that all its colours fit a 256-colour palette.

File layouts (little-endian):
  BMP: BITMAPFILEHEADER ("BM", file size u32, two reserved u16, pixel offset u32), BITMAPINFOHEADER (40 bytes),
       rows bottom-up as B, G, R, each row padded to 4 bytes.
  ICO: ICONDIR (0, 1, image count), one ICONDIRENTRY per image (size, size, 0 colours, 0, 1 plane, 32 bits, byte
       size, offset), then each image: a BITMAPINFOHEADER of twice the height, the rows bottom-up as B, G, R, A,
       and the AND mask (1 bit a pixel, rows padded to 4 bytes, 0 = drawn).
  AVI: RIFF "AVI " with LIST "hdrl" (avih, LIST "strl" with strh "vids"/"RLE " and strf = BITMAPINFOHEADER with
       BI_RLE8 and the palette), LIST "movi" with one "00dc" chunk a frame, and "idx1" (offsets from "movi").
       RLE8 rows bottom-up as runs (count, colour index), each row ended by (0, 0), the frame by (0, 1).

Usage: tools/gen_app_res.py [output folder]   (default: res/app beside this script's folder)
"""
import math
import os
import struct
import sys

WHITE = (255, 255, 255)
SILVER = (192, 192, 192)

# -----------------------------------------------------------------------------------------------------------------
# Canvas


class Canvas:
    def __init__(self, width, height, colour):
        self.width = width
        self.height = height
        self.rows = [[colour] * width for _ in range(height)]

    def get(self, x, y):
        return self.rows[y][x]

    def put(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.rows[y][x] = colour

    def blend(self, x, y, colour, alpha):
        if alpha <= 0 or not (0 <= x < self.width and 0 <= y < self.height):
            return
        old = self.rows[y][x]
        self.rows[y][x] = tuple(round(o + (c - o) * alpha) for o, c in zip(old, colour))

    def shape(self, inside, colour, box, steps=None):
        """Paints the pixels of box (x0, y0, x1, y1) with the share of their 16 samples that inside() takes;
        colour may be a function of (x, y). steps rounds the share to that many levels."""
        x0, y0, x1, y1 = (int(math.floor(v)) for v in box)
        for y in range(max(0, y0), min(self.height, y1 + 1)):
            for x in range(max(0, x0), min(self.width, x1 + 1)):
                hits = sum(1 for sy in range(4) for sx in range(4)
                           if inside(x + (sx + 0.5) / 4, y + (sy + 0.5) / 4))
                if hits == 0:
                    continue
                alpha = hits / 16
                if steps:
                    alpha = round(alpha * steps) / steps
                self.blend(x, y, colour(x, y) if callable(colour) else colour, alpha)


def mix(a, b, t):
    return tuple(round(p + (q - p) * t) for p, q in zip(a, b))


def ellipse(cx, cy, rx, ry):
    return lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1


def ring(cx, cy, r_outer, r_inner):
    return lambda x, y: r_inner ** 2 <= (x - cx) ** 2 + (y - cy) ** 2 <= r_outer ** 2


def thick_line(xa, ya, xb, yb, half_width):
    length2 = (xb - xa) ** 2 + (yb - ya) ** 2

    def inside(x, y):
        t = max(0.0, min(1.0, ((x - xa) * (xb - xa) + (y - ya) * (yb - ya)) / length2))
        px, py = xa + t * (xb - xa), ya + t * (yb - ya)
        return (x - px) ** 2 + (y - py) ** 2 <= half_width ** 2
    return inside


def polygon(points):
    def inside(x, y):
        result = False
        j = len(points) - 1
        for i, (xi, yi) in enumerate(points):
            xj, yj = points[j]
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                result = not result
            j = i
        return result
    return inside


# -----------------------------------------------------------------------------------------------------------------
# Pictures

def database(canvas, cx, top, radius, height, base, steps=None):
    """A database drum: a shaded body, two bands and a light lid."""
    ry = radius * 0.32
    dark = mix(base, (0, 0, 0), 0.35)
    light = mix(base, WHITE, 0.45)

    def body_colour(x, y):
        t = (x - (cx - radius)) / (2 * radius)
        return mix(light, dark, t)
    body = lambda x, y: (cx - radius <= x <= cx + radius and top <= y <= top + height) or \
        ellipse(cx, top + height, radius, ry)(x, y)
    box = (cx - radius - 1, top - ry - 1, cx + radius + 1, top + height + ry + 1)
    canvas.shape(body, body_colour, box, steps)
    for band in (height / 3, 2 * height / 3):
        edge = lambda x, y, b=band: ellipse(cx, top + b, radius, ry)(x, y) and \
            not ellipse(cx, top + b - 1.3, radius, ry)(x, y) and y > top + b - 0.5
        canvas.shape(edge, dark, box, steps)
    canvas.shape(ellipse(cx, top, radius, ry), mix(base, WHITE, 0.65), box, steps)
    canvas.shape(lambda x, y: ellipse(cx, top, radius, ry)(x, y) and not ellipse(cx, top, radius - 1.2, ry - 1.2)(x, y),
                 dark, box, steps)


def band_background(width, height):
    canvas = Canvas(width, height, WHITE)
    deep, soft = (22, 78, 150), (96, 156, 214)
    for y in range(height - 3):
        for x in range(width):
            t = x / 420
            colour = mix(deep, soft, min(1.0, t)) if t <= 1 else mix(soft, WHITE, min(1.0, (t - 1) * 2.2))
            canvas.put(x, y, mix(colour, WHITE, 0.08 * y / height))
    for x in range(width):
        canvas.put(x, height - 3, mix((245, 160, 40), WHITE, min(1.0, x / 560)))
    return canvas


def source_banner():
    canvas = band_background(640, 56)
    database(canvas, 34, 12, 16, 28, (70, 150, 220))
    # A magnifying glass over the drum's lower right.
    canvas.shape(ring(52, 34, 10, 7), (250, 250, 250), (40, 22, 64, 46))
    canvas.shape(ellipse(52, 34, 7, 7), lambda x, y: mix((200, 228, 250), (120, 180, 230), (y - 27) / 14),
                 (44, 26, 60, 42))
    canvas.shape(thick_line(59.5, 41.5, 68, 50, 2.6), (245, 175, 60), (55, 37, 72, 54))
    return canvas


def migration_banner():
    canvas = band_background(640, 56)
    database(canvas, 30, 12, 14, 28, (70, 150, 220))
    canvas.shape(polygon([(52, 26), (72, 26), (72, 20), (84, 30), (72, 40), (72, 34), (52, 34)]), (245, 175, 60),
                 (50, 18, 86, 42))
    cloud = lambda x, y: ellipse(106, 34, 13, 9)(x, y) or ellipse(118, 26, 11, 11)(x, y) or \
        ellipse(130, 33, 12, 10)(x, y) or (100 <= x <= 136 and 34 <= y <= 43)
    canvas.shape(cloud, lambda x, y: mix(WHITE, (200, 225, 248), (y - 15) / 30), (90, 13, 144, 44))
    return canvas


def browse_icon():
    """16 x 16 pixel art: B dark outline, Y folder yellow, L light yellow, . silver (transparent)."""
    art = [
        "................",
        "................",
        ".BBBBB..........",
        "BYYYYYB.........",
        "BYYYYYYBBBBBBB..",
        "BYYYYYYYYYYYYB..",
        "BYYBBBBBBBBBBBBB",
        "BYBLLLLLLLLLLLLB",
        "BYBLLLLLLLLLLLB.",
        "BBLLLLLLLLLLLLB.",
        "BBLLLLLLLLLLLB..",
        "BLLLLLLLLLLLLB..",
        "BBBBBBBBBBBBBB..",
        "................",
        "................",
        "................",
    ]
    colours = {".": SILVER, "B": (128, 86, 10), "Y": (232, 178, 48), "L": (252, 222, 120)}
    canvas = Canvas(16, 16, SILVER)
    for y, row in enumerate(art):
        for x, key in enumerate(row):
            canvas.put(x, y, colours[key])
    return canvas


def info_icon():
    """RGBA pixels of a blue disc with a white "i"."""
    disc = Canvas(16, 16, (0, 0, 0))
    alpha = Canvas(16, 16, (0, 0, 0))
    inside = ellipse(8, 8, 7.5, 7.5)
    alpha.shape(inside, WHITE, (0, 0, 15, 15))
    disc.shape(inside, lambda x, y: mix((90, 160, 235), (20, 80, 170), y / 16), (0, 0, 15, 15))
    disc.shape(ellipse(8, 4.6, 1.3, 1.3), WHITE, (5, 2, 11, 7))
    disc.shape(lambda x, y: 7 <= x <= 9 and 6.8 <= y <= 12.5, WHITE, (5, 5, 11, 14))
    return [[disc.get(x, y) + (alpha.get(x, y)[0],) for x in range(16)] for y in range(16)]


CLIP_BACKGROUND = (240, 240, 240)


def saving_frame(index, count):
    canvas = Canvas(240, 48, CLIP_BACKGROUND)
    database(canvas, 30, 12, 16, 24, (70, 150, 220), steps=3)
    database(canvas, 210, 12, 16, 24, (60, 170, 110), steps=3)
    # The page: a white sheet with a folded corner and three lines, on an arc from drum to drum.
    t = (index + 0.5) / count
    px = 50 + t * 140
    py = 26 - math.sin(t * math.pi) * 18
    sheet = polygon([(px - 7, py - 9), (px + 3, py - 9), (px + 7, py - 5), (px + 7, py + 9), (px - 7, py + 9)])
    box = (px - 9, py - 11, px + 9, py + 11)
    canvas.shape(sheet, (90, 90, 90), box, steps=3)
    inner = polygon([(px - 6, py - 8), (px + 2.5, py - 8), (px + 6, py - 4.5), (px + 6, py + 8), (px - 6, py + 8)])
    canvas.shape(inner, WHITE, box, steps=3)
    for line in range(3):
        y = py - 3 + line * 3.5
        canvas.shape(lambda x, yy, y=y: px - 4 <= x <= px + 4 and y <= yy <= y + 1, (120, 150, 200), box)
    return canvas


# -----------------------------------------------------------------------------------------------------------------
# Stroke font: capital letters as polylines in a box 4 wide and 6 high (y down), drawn as round-ended lines.


def arc(cx, cy, rx, ry, start, end, steps=14):
    """Points of an elliptic arc; angles in degrees, 0 to the right, 90 up."""
    return [(cx + rx * math.cos(math.radians(start + (end - start) * i / steps)),
             cy - ry * math.sin(math.radians(start + (end - start) * i / steps))) for i in range(steps + 1)]


LETTERS = {
    "A": [[(0, 6), (2, 0), (4, 6)], [(0.8, 3.9), (3.2, 3.9)]],
    "B": [[(0, 3), (0, 0), (2.6, 0)] + arc(2.6, 1.5, 1.2, 1.5, 90, -90, 8) + [(0, 3)],
          [(0, 3), (2.7, 3)] + arc(2.7, 4.5, 1.3, 1.5, 90, -90, 8) + [(0, 6), (0, 3)]],
    "C": [arc(2, 3, 2, 3, 45, 315, 18)],
    "D": [[(0, 0), (0, 6), (1.6, 6)] + arc(1.6, 3, 2.4, 3, -90, 90, 12) + [(0, 0)]],
    "E": [[(4, 0), (0, 0), (0, 6), (4, 6)], [(0, 3), (3, 3)]],
    "F": [[(4, 0), (0, 0), (0, 6)], [(0, 3), (3, 3)]],
    "G": [arc(2, 3, 2, 3, 45, 360, 20) + [(4, 3.3), (2.3, 3.3)]],
    "H": [[(0, 0), (0, 6)], [(4, 0), (4, 6)], [(0, 3), (4, 3)]],
    "L": [[(0, 0), (0, 6), (4, 6)]],
    "N": [[(0, 6), (0, 0), (4, 6), (4, 0)]],
    "O": [arc(2, 3, 2, 3, 0, 360, 24)],
    "P": [[(0, 6), (0, 0), (2.5, 0)] + arc(2.5, 1.6, 1.5, 1.6, 90, -90, 8) + [(0, 3.2)]],
    "Q": [arc(2, 3, 2, 3, 0, 360, 24), [(2.6, 4.4), (4.2, 6.2)]],
    "R": [[(0, 6), (0, 0), (2.5, 0)] + arc(2.5, 1.6, 1.5, 1.6, 90, -90, 8) + [(0, 3.2)], [(2.1, 3.2), (4, 6)]],
    "S": [arc(2, 1.5, 1.9, 1.45, 30, 270, 10) + arc(2, 4.5, 1.9, 1.45, 90, -150, 10)],
    "T": [[(0, 0), (4, 0)], [(2, 0), (2, 6)]],
    "V": [[(0, 0), (2, 6), (4, 0)]],
    "Y": [[(0, 0), (2, 3), (4, 0)], [(2, 3), (2, 6)]],
}
LETTER_ADVANCE = 5.4


def text_width(text, height):
    return (len(text) * LETTER_ADVANCE - 1.4) * height / 6


def draw_text(canvas, text, x, y, height, colour, weight):
    """Capital letters with their top-left at (x, y), height pixels high, strokes weight pixels wide."""
    scale = height / 6
    half = weight / 2
    for index, letter in enumerate(text):
        left = x + index * LETTER_ADVANCE * scale
        for stroke in LETTERS.get(letter, []):
            points = [(left + px * scale, y + py * scale) for px, py in stroke]
            for (xa, ya), (xb, yb) in zip(points, points[1:]):
                if (xa, ya) == (xb, yb):
                    continue
                box = (min(xa, xb) - half - 1, min(ya, yb) - half - 1, max(xa, xb) + half + 1, max(ya, yb) + half + 1)
                canvas.shape(thick_line(xa, ya, xb, yb, half), colour, box)


def replace_colour(canvas, old, new):
    for y in range(canvas.height):
        for x in range(canvas.width):
            if canvas.get(x, y) == old:
                canvas.put(x, y, new)


def paste(target, source, left, top):
    for y in range(source.height):
        for x in range(source.width):
            target.put(left + x, top + y, source.get(x, y))


# -----------------------------------------------------------------------------------------------------------------
# Main toolbar, banner and report toolbar

# The bar colour (0xFFFFFD): pictures are drawn on it, so their edges blend into the bar, and then the pixels left
# in exactly that colour become the transparent silver.
BAR = (253, 255, 255)
TOOL_W, TOOL_H = 49, 51


def open_icon(canvas, cx, top, bright):
    back = mix((200, 140, 30), WHITE, 0.25 if bright else 0)
    front = mix((250, 200, 70), WHITE, 0.25 if bright else 0)
    outline = (120, 80, 20)
    canvas.shape(polygon([(cx - 15, top + 4), (cx - 6, top + 4), (cx - 3, top + 8), (cx + 13, top + 8),
                          (cx + 13, top + 28), (cx - 15, top + 28)]), back, (cx - 16, top + 3, cx + 14, top + 29))
    canvas.shape(polygon([(cx - 15, top + 28), (cx - 10, top + 13), (cx + 17, top + 13), (cx + 12, top + 28)]),
                 front, (cx - 16, top + 12, cx + 18, top + 29))
    canvas.shape(lambda x, y: polygon([(cx - 15.5, top + 28.5), (cx - 10.4, top + 12.5), (cx + 17.6, top + 12.5),
                                       (cx + 12.4, top + 28.5)])(x, y) and
                 not polygon([(cx - 14.3, top + 27.7), (cx - 9.6, top + 13.3), (cx + 16.4, top + 13.3),
                              (cx + 11.6, top + 27.7)])(x, y), outline, (cx - 17, top + 11, cx + 19, top + 30))
    database(canvas, cx + 2, top + 1, 6, 8, (70, 150, 220))


def save_icon(canvas, cx, top, bright):
    base = mix((40, 110, 200), WHITE, 0.25 if bright else 0)
    database(canvas, cx - 4, top + 6, 10, 18, base)
    arrow = mix((40, 160, 70), WHITE, 0.2 if bright else 0)
    canvas.shape(polygon([(cx + 7, top + 2), (cx + 13, top + 2), (cx + 13, top + 14), (cx + 17, top + 14),
                          (cx + 10, top + 22), (cx + 3, top + 14), (cx + 7, top + 14)]), arrow,
                 (cx + 2, top + 1, cx + 18, top + 23))


def help_icon(canvas, cx, top, bright):
    ring_colour = mix((30, 110, 190), WHITE, 0.25 if bright else 0)
    canvas.shape(ellipse(cx, top + 15, 13, 13), lambda x, y: mix(mix(ring_colour, WHITE, 0.35), ring_colour,
                                                                    (y - top - 2) / 26), (cx - 14, top + 1, cx + 14, top + 29))
    hook = arc(cx, top + 11, 4.5, 4, 150, -60, 10) + [(cx + 0.2, top + 17.5), (cx + 0.2, top + 19.5)]
    for (xa, ya), (xb, yb) in zip(hook, hook[1:]):
        canvas.shape(thick_line(xa, ya, xb, yb, 1.7), WHITE, (min(xa, xb) - 3, min(ya, yb) - 3, max(xa, xb) + 3,
                                                                 max(ya, yb) + 3))
    canvas.shape(ellipse(cx + 0.2, top + 23.5, 1.9, 1.9), WHITE, (cx - 3, top + 20, cx + 3, top + 27))


def main_toolbar(bright):
    strip = Canvas(TOOL_W * 3, TOOL_H, BAR)
    buttons = [(open_icon, "OPEN"), (save_icon, "SAVE"), (help_icon, "HELP")]
    for index, (icon, caption) in enumerate(buttons):
        cell = Canvas(TOOL_W, TOOL_H, BAR)
        if bright:
            cell.shape(ellipse(24.5, 18, 22, 18), lambda x, y: mix(BAR, (255, 236, 170), 0.55 * max(
                0.0, 1 - ((x - 24.5) ** 2 / 484 + (y - 18) ** 2 / 324))), (0, 0, 48, 37))
        icon(cell, 24.5, 3, bright)
        draw_text(cell, caption, 24.5 - text_width(caption, 7) / 2, 38, 7, (40, 40, 60), 1.1)
        paste(strip, cell, index * TOOL_W, 0)
    replace_colour(strip, BAR, SILVER)
    return strip


def globe(canvas, cx, cy, r, base):
    canvas.shape(ellipse(cx, cy, r, r), lambda x, y: mix(mix(base, WHITE, 0.5), base, (y - cy + r) / (2 * r)),
                 (cx - r - 1, cy - r - 1, cx + r + 1, cy + r + 1))
    line = mix(base, WHITE, 0.75)
    width = max(0.5, r / 12)
    for band in (-0.45, 0, 0.45):
        canvas.shape(lambda x, y, b=band: abs((y - cy) - b * r) <= width and ellipse(cx, cy, r, r)(x, y), line,
                     (cx - r, cy - r, cx + r, cy + r))
    for rx in (0.15, 0.55):
        canvas.shape(lambda x, y, rr=rx: abs(((x - cx) / (rr * r)) ** 2 + ((y - cy) / r) ** 2 - 1) <= width * 2.2 / (rr * r)
                     and ellipse(cx, cy, r, r)(x, y), line, (cx - r, cy - r, cx + r, cy + r))


def toolbar_banner():
    canvas = Canvas(568, 54, BAR)
    deep, soft = (26, 96, 160), (120, 190, 230)
    for y in range(54):
        for x in range(568):
            # Bar white up to x 90, then the band comes in.
            t = min(1.0, max(0.0, (x - 90) / 140))
            colour = mix(soft, deep, min(1.0, max(0.0, (x - 300) / 268)))
            colour = mix(colour, WHITE, 0.12 * (1 - y / 54))
            canvas.put(x, y, mix(BAR, colour, t))
    for x in range(90, 568):
        canvas.put(x, 53, mix(BAR, (245, 160, 40), min(1.0, (x - 90) / 140)))
    database(canvas, 214, 12, 11, 22, (70, 150, 220))
    database(canvas, 236, 18, 9, 18, (60, 170, 110))
    draw_text(canvas, "HALVERGATE", 262, 10, 17, WHITE, 2.6)
    draw_text(canvas, "SQL DATABASE RECOVERY", 263, 34, 8, (225, 240, 250), 1.2)
    globe(canvas, 532, 26, 17, (40, 140, 80))
    return canvas


def report_toolbar():
    canvas = Canvas(16, 15, BAR)
    page = polygon([(2, 1), (9, 1), (12, 4), (12, 14), (2, 14)])
    canvas.shape(page, (90, 90, 110), (1, 0, 13, 15))
    canvas.shape(polygon([(3, 2), (8.5, 2), (11, 4.5), (11, 13), (3, 13)]), WHITE, (2, 1, 12, 14))
    for y in (5, 7, 9):
        canvas.shape(lambda xx, yy, y=y: 4 <= xx <= 8 and y <= yy <= y + 0.9, (140, 160, 200), (3, 4, 10, 11))
    globe(canvas, 11, 10, 4.2, (30, 120, 200))
    replace_colour(canvas, BAR, SILVER)
    return canvas


# -----------------------------------------------------------------------------------------------------------------
# Object tree images

MAGENTA = (255, 0, 255)
# Drawn on this near-white, which becomes magenta afterwards: edges blend into the tree's white background.
TREE_BG = (255, 255, 254)


def table_image(canvas, header, mark=None):
    canvas.shape(lambda x, y: 1 <= x <= 15 and 2 <= y <= 14, (60, 90, 140), (0, 1, 16, 15))
    canvas.shape(lambda x, y: 2 <= x <= 14 and 3 <= y <= 13, WHITE, (1, 2, 15, 14))
    canvas.shape(lambda x, y: 2 <= x <= 14 and 3 <= y <= 6, header, (1, 2, 15, 7))
    for y in (9, 11):
        canvas.shape(lambda xx, yy, y=y: 2 <= xx <= 14 and y <= yy <= y + 0.7, (180, 190, 210), (1, 8, 15, 13))
    canvas.shape(lambda x, y: 7.5 <= x <= 8.2 and 6 <= y <= 13, (180, 190, 210), (7, 6, 9, 14))


def key_image(canvas, colour):
    dark = mix(colour, (0, 0, 0), 0.45)
    canvas.shape(ring(5, 6, 4.2, 1.6), colour, (0, 1, 10, 11))
    canvas.shape(thick_line(8, 8.5, 14, 14, 1.3), colour, (6, 6, 16, 16))
    canvas.shape(thick_line(11.5, 11.5, 13.5, 9.5, 1.0), colour, (9, 7, 15, 14))
    canvas.shape(thick_line(13.3, 13.3, 15, 11.6, 0.9), colour, (11, 9, 16, 16))
    canvas.shape(lambda x, y: ring(5, 6, 4.8, 4.1)(x, y), dark, (0, 0, 11, 12))


def document_image(canvas):
    canvas.shape(polygon([(2, 1), (9, 1), (13, 5), (13, 15), (2, 15)]), (90, 90, 110), (1, 0, 14, 16))
    canvas.shape(polygon([(3, 2), (8.5, 2), (12, 5.5), (12, 14), (3, 14)]), WHITE, (2, 1, 13, 15))


def badge(canvas, colour, letter):
    canvas.shape(lambda x, y: 1.5 <= x <= 14.5 and 1.5 <= y <= 14.5 and
                 not any((x - cx) ** 2 + (y - cy) ** 2 > 4 and abs(x - cx) < 2 and abs(y - cy) < 2 and
                         (x - cx) * sx > 0 and (y - cy) * sy > 0
                         for cx, cy, sx, sy in ((3.5, 3.5, -1, -1), (12.5, 3.5, 1, -1), (3.5, 12.5, -1, 1),
                                                (12.5, 12.5, 1, 1))),
                 lambda x, y: mix(mix(colour, WHITE, 0.3), colour, y / 16), (1, 1, 15, 15))
    draw_text(canvas, letter, 5.5, 4, 8, WHITE, 1.7)


def tree_images():
    strip = Canvas(16 * 65, 16, TREE_BG)
    folder_art = browse_icon()

    def at(index, draw):
        cell = Canvas(16, 16, TREE_BG)
        draw(cell)
        paste(strip, cell, index * 16, 0)

    at(0, lambda c: key_image(c, (230, 180, 40)))
    def procedure(c):
        document_image(c)
        c.shape(ring(10.5, 10.5, 4.5, 1.8), (230, 130, 30), (5, 5, 16, 16))
        for angle in range(0, 360, 60):
            tx, ty = 10.5 + 4.8 * math.cos(math.radians(angle)), 10.5 + 4.8 * math.sin(math.radians(angle))
            c.shape(ellipse(tx, ty, 1.2, 1.2), (230, 130, 30), (tx - 2, ty - 2, tx + 2, ty + 2))
    at(4, procedure)
    at(7, lambda c: badge(c, (130, 70, 170), "F"))
    def view(c):
        table_image(c, (60, 160, 150))
        c.shape(ellipse(11, 11, 4.6, 3.2), (40, 90, 80), (6, 7, 16, 15))
        c.shape(ellipse(11, 11, 3.6, 2.3), WHITE, (7, 8, 15, 14))
        c.shape(ellipse(11, 11, 1.5, 1.5), (40, 90, 80), (9, 9, 13, 13))
    at(9, view)
    at(14, lambda c: badge(c, (60, 150, 70), "D"))
    def rule(c):
        c.shape(polygon([(8, 1), (14.5, 3.5), (14, 9), (8, 15), (2, 9), (1.5, 3.5)]),
                lambda x, y: mix((90, 150, 230), (30, 80, 170), y / 16), (1, 0, 15, 16))
        for (xa, ya), (xb, yb) in (((4.5, 8), (7, 10.8)), ((7, 10.8), (11.8, 5))):
            c.shape(thick_line(xa, ya, xb, yb, 1.1), WHITE, (3, 3, 13, 13))
    at(21, rule)
    at(24, lambda c: c.shape(polygon([(9, 0.5), (3, 9), (7.5, 9), (5.5, 15.5), (13, 6), (8.5, 6), (11, 0.5)]),
                             lambda x, y: mix((255, 230, 90), (235, 160, 20), y / 16), (2, 0, 14, 16)))
    at(29, lambda c: key_image(c, (120, 160, 210)))
    at(43, lambda c: database(c, 8, 3, 6, 10, (70, 150, 220)))
    def folder(c):
        for y in range(16):
            for x in range(16):
                colour = folder_art.get(x, y)
                if colour != SILVER:
                    c.put(x, y, colour)
    at(48, folder)
    at(57, lambda c: table_image(c, (70, 120, 200)))
    at(58, lambda c: badge(c, (230, 130, 40), "T"))
    replace_colour(strip, TREE_BG, MAGENTA)
    return strip


def program_icon(size):
    """RGBA pixels: a database drum under a magnifying glass."""
    scale = size / 32
    picture = Canvas(size, size, (0, 0, 0))
    alpha = Canvas(size, size, (0, 0, 0))
    def both(inside, colour, box):
        picture.shape(inside, colour, box)
        alpha.shape(inside, WHITE, box)
    drum = Canvas(size, size, (0, 0, 0))
    database(drum, 13 * scale, 6 * scale, 11 * scale, 19 * scale, (70, 150, 220))
    drum_mask = Canvas(size, size, (0, 0, 0))
    ry = 11 * scale * 0.32
    drum_shape = lambda x, y: (2 * scale <= x <= 24 * scale and 6 * scale <= y <= 25 * scale) or \
        ellipse(13 * scale, 25 * scale, 11 * scale, ry)(x, y) or ellipse(13 * scale, 6 * scale, 11 * scale, ry)(x, y)
    drum_mask.shape(drum_shape, WHITE, (0, 0, size, size))
    for y in range(size):
        for x in range(size):
            a = drum_mask.get(x, y)[0] / 255
            if a > 0:
                picture.put(x, y, tuple(min(255, round(c / a)) for c in drum.get(x, y)))
                alpha.put(x, y, drum_mask.get(x, y))
    both(ring(22 * scale, 20 * scale, 7.5 * scale, 5.2 * scale), (245, 245, 250), (0, 0, size, size))
    both(ellipse(22 * scale, 20 * scale, 5.2 * scale, 5.2 * scale), (190, 225, 250), (0, 0, size, size))
    both(thick_line(27 * scale, 25.5 * scale, 31 * scale, 30 * scale, 1.9 * scale), (245, 175, 60), (0, 0, size, size))
    return [[picture.get(x, y) + (alpha.get(x, y)[0],) for x in range(size)] for y in range(size)]


# -----------------------------------------------------------------------------------------------------------------
# Files


def bmp24(canvas):
    stride = (canvas.width * 3 + 3) & ~3
    pixels = bytearray()
    for y in range(canvas.height - 1, -1, -1):
        row = bytearray()
        for x in range(canvas.width):
            r, g, b = canvas.get(x, y)
            row += bytes((b, g, r))
        pixels += row + bytes(stride - len(row))
    header = struct.pack("<IiiHHIIiiII", 40, canvas.width, canvas.height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    offset = 14 + len(header)
    return struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset) + header + pixels


def ico32(images):
    """An icon file of one or more square RGBA images."""
    entries = bytearray()
    data = bytearray()
    offset = 6 + 16 * len(images)
    for rgba in images:
        size = len(rgba)
        pixels = bytearray()
        for y in range(size - 1, -1, -1):
            for r, g, b, a in rgba[y]:
                pixels += bytes((b, g, r, a))
        mask = bytearray()
        for y in range(size - 1, -1, -1):
            bits = 0
            for x, (_, _, _, a) in enumerate(rgba[y]):
                if a == 0:
                    bits |= 1 << (31 - x)
            mask += struct.pack(">I", bits)
        header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, len(pixels) + len(mask), 0, 0, 0, 0)
        image = header + pixels + mask
        entries += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(image), offset + len(data))
        data += image
    return struct.pack("<HHH", 0, 1, len(images)) + bytes(entries) + bytes(data)


def rle8(indices, width, height):
    data = bytearray()
    for y in range(height - 1, -1, -1):
        row = indices[y * width:(y + 1) * width]
        x = 0
        while x < width:
            run = 1
            while x + run < width and run < 255 and row[x + run] == row[x]:
                run += 1
            data += bytes((run, row[x]))
            x += run
        data += b"\x00\x00"
    data += b"\x00\x01"
    return bytes(data)


def chunk(fourcc, payload):
    padded = payload + (b"\x00" if len(payload) % 2 else b"")
    return fourcc + struct.pack("<I", len(payload)) + padded


def riff_list(kind, fourcc, payload):
    return kind + struct.pack("<I", len(payload) + 4) + fourcc + payload


def avi_rle8(frames, fps):
    width, height = frames[0].width, frames[0].height
    palette = []
    lookup = {}
    for frame in frames:
        for row in frame.rows:
            for colour in row:
                if colour not in lookup:
                    lookup[colour] = len(palette)
                    palette.append(colour)
    if len(palette) > 256:
        raise SystemExit("the clip has %d colours; an 8-bit palette holds 256" % len(palette))
    encoded = [rle8([lookup[c] for row in f.rows for c in row], width, height) for f in frames]
    largest = max(len(e) for e in encoded)

    avih = struct.pack("<IIIIIIIIII4I", 1000000 // fps, largest * fps, 0, 0x10, len(frames), 0, 1, largest,
                       width, height, 0, 0, 0, 0)
    strh = struct.pack("<4s4sIHHIIIIIIII4h", b"vids", b"RLE ", 0, 0, 0, 0, 1, fps, 0, len(frames), largest,
                       0xFFFFFFFF, 0, 0, 0, width, height)
    bih = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 8, 1, largest, 0, 0, len(palette), len(palette))
    strf = bih + b"".join(bytes((b, g, r, 0)) for r, g, b in palette)
    hdrl = riff_list(b"LIST", b"hdrl", chunk(b"avih", avih) +
                     riff_list(b"LIST", b"strl", chunk(b"strh", strh) + chunk(b"strf", strf)))
    movi_payload = bytearray()
    index = bytearray()
    for data in encoded:
        offset = 4 + len(movi_payload)   # from the "movi" fourcc
        movi_payload += chunk(b"00dc", data)
        index += struct.pack("<4sIII", b"00dc", 0x10, offset, len(data))
    movi = riff_list(b"LIST", b"movi", bytes(movi_payload))
    return riff_list(b"RIFF", b"AVI ", hdrl + movi + chunk(b"idx1", bytes(index)))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "res", "app")
    os.makedirs(out, exist_ok=True)
    files = {
        "browse.bmp": bmp24(browse_icon()),
        "source_banner.bmp": bmp24(source_banner()),
        "migration_banner.bmp": bmp24(migration_banner()),
        "database_info.ico": ico32([info_icon()]),
        "main_toolbar.bmp": bmp24(main_toolbar(False)),
        "main_toolbar_hot.bmp": bmp24(main_toolbar(True)),
        "toolbar_banner.bmp": bmp24(toolbar_banner()),
        "tree_images.bmp": bmp24(tree_images()),
        "report_toolbar.bmp": bmp24(report_toolbar()),
        "mainframe.ico": ico32([program_icon(32), program_icon(16)]),
        "saving.avi": avi_rle8([saving_frame(i, 12) for i in range(12)], 10),
    }
    for name, data in files.items():
        with open(os.path.join(out, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
