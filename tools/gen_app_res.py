#!/usr/bin/env python3
"""Writes the images of the application's resources (res/app/*).

  browse.bmp           16 x 16, 24 bits per pixel: an open yellow folder on silver (0xC0C0C0), the colour the
                       push button takes as transparent. The image of both Browse buttons of the source selection.
  source_banner.bmp    640 x 56, 24 bits per pixel: the band at the top of the source selection: a blue band that
                       fades into white to the right, with a database and a magnifying glass over it.
  migration_banner.bmp 640 x 56, 24 bits per pixel: the band of the migration options: the same band with a
                       database, an arrow and a cloud.
  database_info.ico    16 x 16, 32 bits per pixel with alpha: a blue disc with a white "i".
  saving.avi           240 x 48, 12 frames at 10 frames a second, 8 bits per pixel RLE8 (the animation control
                       plays only uncompressed or RLE clips): a page travels in an arc from a database on the left
                       to one on the right. The top-left pixel's colour is the one the transparent control replaces.

Shapes are drawn by sampling each pixel 4 x 4 times, so their edges are smooth. The clip's edges are blended with
its background colour in a few steps only, so that all its colours fit a 256-colour palette.

File layouts (little-endian):
  BMP: BITMAPFILEHEADER ("BM", file size u32, two reserved u16, pixel offset u32), BITMAPINFOHEADER (40 bytes),
       rows bottom-up as B, G, R, each row padded to 4 bytes.
  ICO: ICONDIR (0, 1, count 1), one ICONDIRENTRY (16, 16, 0 colours, 0, 1 plane, 32 bits, size, offset 22), then
       a BITMAPINFOHEADER of twice the height, the rows bottom-up as B, G, R, A, and the AND mask (1 bit a pixel,
       rows of 4 bytes, 0 = drawn).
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


def ico32(rgba):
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
    return struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", size, size, 0, 0, 1, 32, len(image), 22) + image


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
        "database_info.ico": ico32(info_icon()),
        "saving.avi": avi_rle8([saving_frame(i, 12) for i in range(12)], 10),
    }
    for name, data in files.items():
        with open(os.path.join(out, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
