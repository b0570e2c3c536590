#!/usr/bin/env python3
"""Writes the images of the UI library's resources (res/uilib/*).

menuglyphs24.bmp and menuglyphs4.bmp: the 36 menu glyphs of 9 x 9 pixels side by side (324 x 9), black
(0x000000) on magenta (0xFF00FF), the transparent colour; the first file at 24 bits per pixel, the second at
4 bits per pixel with the 16-colour VGA palette. Each glyph is drawn below as nine rows of '#' (black) and
'.' (magenta).

File layout (little-endian): BITMAPFILEHEADER ("BM", file size u32, two reserved u16, offset of the pixels
u32), BITMAPINFOHEADER (40 bytes), the palette (4-bit only: 16 RGBQUADs), then the rows bottom-up, each
padded to 4 bytes.

browse24.bmp and browse4.bmp: the edit's browse-button glyphs, three images of 16 x 15 side by side (48 x 15) on
magenta: 0 a folder, 1 a page of text, 2 a calculator; at 24 bits per pixel (high colour) and at 4 bits per
pixel with the VGA palette (low colour).

help4.bmp, help32.bmp: the customize sheet's Help button, a 16 x 16 question mark at 4 bits per pixel on light
grey and at 32 bits per pixel on transparency.
search24.bmp, search4.bmp, clear24.bmp, clear4.bmp: the search box's glyphs, one image of 14 x 14 each on light
grey (192, 192, 192), which loading maps to the button face: a magnifier, and a cross that empties the box.

weekrow.cur: the month calendar's cursor over its week numbers, a 32 x 32 monochrome cursor file in the layout of
tools/gen_mfc_cursors.py (a small arrow pointing right; the hot spot at its tip).

gridremove.cur: the grid's cursor while a column header is dragged out of the grid to remove the column, in the
same layout: an arrow with a cross beside its tail (the hot spot at the arrow's tip).

tabgroup.cur and tabgroupout.cur: the MDI client area's cursors while a document tab is dragged between tab groups,
in the same layout: the arrow with a small document page beside its tail (over a place inside the client area),
and the arrow with a slashed circle (outside the client area, where nothing drops).

tbdelete.cur, tbmove.cur and tbcopy.cur: the cursors while a toolbar button is dragged, in the same layout: the
arrow carrying a small button, with a cross beside it (off every toolbar, where the drop removes the button), alone
(a move) and with a plus (a copy). The hot spot is the arrow's tip.

gridstates24.bmp: the grid's default state icons, four images of 14 x 14 side by side (56 x 14) at 24 bits per
pixel on magenta: a bar chart of one to four rising green bars, for a state from low to high.

clockhours4.bmp, clockminutes4.bmp: the planner's clock faces, 16 x 16 frames side by side at 4 bits per pixel
(VGA palette). Hours (48 frames, 768 x 16): a round face with a black rim, white (transparent) outside it; frame
2h shows the hour hand (length 4) at hour h, frame 2h + 1 half-way to the next hour; frames 0 to 23 on a yellow
face with a black hand, 24 to 47 on a navy face with a light grey hand. Minutes (24 frames, 384 x 16): frame j
shows the minute hand (length 6) at 5j minutes; 0 to 11 black on white (the planner ANDs them onto a face), 12 to
23 light grey on black (ORed). Every colour that AND and OR make of these stays in the VGA palette.

preview16.bmp, previewhot16.bmp: print preview's toolbar, eight 16 x 16 glyphs side by side (128 x 16) at 24 bits
per pixel on light grey (192, 192, 192), the toolbar's transparent colour: print, next page, previous page, one
page, two pages, zoom in, zoom out, close; black in the normal strip, blue in the hot one.

updown24.bmp: the planner's up and down icons, shown on a cell whose appointments do not all fit, two images of
11 x 11 side by side (22 x 11) at 24 bits per pixel on magenta: 0 a triangle pointing up, 1 pointing down, dark
blue with a light rim.

apptimages24.bmp: the planner's appointment images, 16 x 16 frames side by side (32 x 16) at 24 bits per pixel on
magenta: 0 recurrence (two arrows chasing round a circle), 1 exception (the same, struck through in red).
sheetback25.bmp, sheetback32.bmp: the property sheet's back arrows (glass wizard look), four images side by side
at 24 bits per pixel on magenta (100 x 25 and 128 x 32): a round button with a left arrow, in the states disabled
(grey), normal (blue), hot (light blue) and pressed (dark blue). sheetbackfb25.bmp is the 25 x 25 fallback drawn in
the 16 VGA colours (grey, navy, blue, navy) and stored at 24 bits.

taskspane12.bmp, taskspane16.bmp: the tasks pane's navigation toolbar images, four images side by side at 24 bits
per pixel on light grey (192, 192, 192), the toolbar's transparent colour (48 x 12 and 64 x 16): back (left arrow),
forward (right arrow), home (a house) and close (a cross).

The 2007 look's four shipped styles (tools/gen_styles2007.py): ../themes2007/<style>.xml, the style texts, and
../themes2007/<style>_<image>.png, the PNG images they name, with the resource script ../uilib_themes2007.rc that
names them (included by ../uilib_themes.rc, the resource object uilib_themes_res).

The 2010 look's three shipped styles (tools/gen_styles2010.py): ../themes2010/<style>.xml and
../themes2010/<style>_<image>.png in the same way, named by ../uilib_themes2010.rc (included by ../uilib_themes.rc).

tool.ico, address.ico: the user tools' shared icons, each at 16 x 16 and 32 x 32, 32 bits per pixel with alpha and
an AND mask: a tool without an icon of its own (a window with a blue title bar and a small gear) and an address (a
blue globe with white meridians).
othercolors.ico: the colour gallery's other-colours entry at 16 x 16: four colour squares in a grey frame.

The test images of the library's tests (tests/uilib/core/res):
  strip24.bmp   four 8 x 8 images at 24 bpp: 0 red on the magenta key colour with a black dot, 1 the four 3D key
                colours (black, dark grey, light grey, white) in quarters, 2 solid blue, 3 a green left half.
  alpha32.png   two 8 x 8 images at 32 bpp: 0 red at alpha 128 (not premultiplied), 1 opaque blue with a fully
                transparent left column.
  single.png    one opaque 6 x 4 image: yellow with a cyan right half.
of the themes' tests (tests/uilib/themes/res), nine-part renderer faces of 16 x 12 whose corners (3 x 3), sides
and interior each have their own colour (RENDERER_COLORS, each channel 40 higher per state):
  renderer32.bmp  two states side by side (32 x 12) at 32 bpp, opaque but for a fully transparent top-left pixel
                  in each state.
  renderer24.bmp  two states side by side (32 x 12) at 24 bpp, the top-left pixel of each state magenta (the
                  transparent colour).
  stacked24.bmp   four states stacked (16 x 48) at 24 bpp.
  style_*.xml     the 2007 look's test style texts (TEST_STYLES), stored without a closing zero byte: "full"
                  gives every GLOBALS value in each value form and a few values of each later section (its images
                  are TEST_STYLE_IMAGES, the rest absent), "v2010" a rejected version, "nonumber" a VERSION without
                  number, "bare" no sections.
  tst_*.png       the full test style's images (TEST_STYLE_IMAGES): every pixel encodes the image's line, its state
                  and its row.
and of the planner's tests (tests/uilib/planner/res):
  clockwide4.bmp  the hour faces with 7 columns of red after the 48 frames (775 x 16).
  updownN.bmp     for N = 4, 8, 16, 24, 32: a 13 x 7 bitmap at N bits per pixel (an odd width: two images of 6 x 7
                  and one spare column), the left half red, the right half blue, magenta in the top-left pixel of
                  each half; the 32-bit one opaque.

and of the ribbon's tests (tests/uilib/ribbon/res):
  ribbon16.bmp  three 16 x 16 images at 24 bpp: solid red, green and blue, each with a black top-left pixel.
  ribbon32.bmp  two 32 x 32 images at 24 bpp: solid yellow and cyan, each with a black top-left pixel.

Usage: tools/gen_uilib_res.py [output folder [test output folder]]
       (defaults: res/uilib and tests/uilib/core/res beside this script's folder)
"""
import math
import os
import struct
import sys
import zlib

import gen_mfc_cursors
import gen_styles2007
import gen_styles2010

GLYPHS = [
    # 0 small down triangle
    ".........|.........|.........|..#####..|...###...|....#....|.........|.........|.........",
    # 1 small right triangle
    ".........|.........|...#.....|...##....|...###...|...##....|...#.....|.........|.........",
    # 2 check mark
    ".........|.......#.|......##.|.#...###.|.##.###..|.#####...|..###....|...#.....|.........",
    # 3 minimize bar
    ".........|.........|.........|.........|.........|.........|.######..|.######..|.........",
    # 4 restore
    "...######|...######|...#....#|.######.#|.######.#|.#....###|.#....#..|.######..|.........",
    # 5 close cross
    ".........|.##...##.|..##.##..|...###...|...###...|..##.##..|.##...##.|.........|.........",
    # 6 maximize
    ".#######.|.#######.|.#.....#.|.#.....#.|.#.....#.|.#.....#.|.#.....#.|.#######.|.........",
    # 7 small up triangle
    ".........|.........|.........|....#....|...###...|..#####..|.........|.........|.........",
    # 8 two stacked down chevrons
    ".........|.#.....#.|..#...#..|...#.#...|....#....|.#.....#.|..#...#..|...#.#...|....#....",
    # 9 small left triangle
    ".........|.........|.....#...|....##...|...###...|....##...|.....#...|.........|.........",
    # 10 small cross
    ".........|.........|..#...#..|...#.#...|....#....|...#.#...|..#...#..|.........|.........",
    # 11 double right chevron
    ".........|.#...#...|..#...#..|...#...#.|....#...#|...#...#.|..#...#..|.#...#...|.........",
    # 12 round dot
    ".........|.........|...###...|..#####..|..#####..|..#####..|...###...|.........|.........",
    # 13 large down triangle
    ".........|.........|#########|.#######.|..#####..|...###...|....#....|.........|.........",
    # 14 large right triangle
    "..#......|..##.....|..###....|..####...|..#####..|..####...|..###....|..##.....|..#......",
    # 15 pin, lying
    ".........|....#..#.|....####.|....#..#.|#####..#.|....#..#.|....####.|....#..#.|.........",
    # 16 pin, upright
    "..#####..|..#..##..|..#..##..|..#..##..|.#######.|....#....|....#....|....#....|.........",
    # 17 large left triangle
    "......#..|.....##..|....###..|...####..|..#####..|...####..|....###..|.....##..|......#..",
    # 18 bar, then left triangle
    ".........|.#....#..|.#...##..|.#..###..|.#.####..|.#..###..|.#...##..|.#....#..|.........",
    # 19 right triangle, then bar
    ".........|..#....#.|..##...#.|..###..#.|..####.#.|..###..#.|..##...#.|..#....#.|.........",
    # 20 large solid right triangle
    ".#.......|.##......|.###.....|.####....|.#####...|.####....|.###.....|.##......|.#.......",
    # 21 large solid left triangle
    ".......#.|......##.|.....###.|....####.|...#####.|....####.|.....###.|......##.|.......#.",
    # 22 hollow right triangle
    ".#.......|.##......|.#.#.....|.#..#....|.#...#...|.#..#....|.#.#.....|.##......|.#.......",
    # 23 hollow left triangle
    ".......#.|......##.|.....#.#.|....#..#.|...#...#.|....#..#.|.....#.#.|......##.|.......#.",
    # 24 large up triangle
    ".........|.........|....#....|...###...|..#####..|.#######.|#########|.........|.........",
    # 25 left triangle with a bar after it
    ".........|....#..#.|...##..#.|..###..#.|.####..#.|..###..#.|...##..#.|....#..#.|.........",
    # 26 bar with a right triangle after it
    ".........|.#..#....|.#..##...|.#..###..|.#..####.|.#..###..|.#..##...|.#..#....|.........",
    # 27 bold left arrow
    ".........|...#.....|..##.....|.######..|#######..|.######..|..##.....|...#.....|.........",
    # 28 bold right arrow
    ".........|.....#...|.....##..|..######.|..#######|..######.|.....##..|.....#...|.........",
    # 29 bar above a down triangle
    ".........|.#######.|.........|.#######.|..#####..|...###...|....#....|.........|.........",
    # 30 bar before a right triangle
    ".........|.#.#.....|.#.##....|.#.###...|.#.####..|.#.###...|.#.##....|.#.#.....|.........",
    # 31 two small right triangles
    ".........|.#...#...|.##..##..|.###.###.|.##..##..|.#...#...|.........|.........|.........",
    # 32 two small stacked down triangles
    ".........|.#####...|..###....|...#.....|.#####...|..###....|...#.....|.........|.........",
    # 33 thick bar above a down triangle
    ".#######.|.#######.|.........|.#######.|..#####..|...###...|....#....|.........|.........",
    # 34 bold cross
    "##.....##|###...###|.###.###.|..#####..|...###...|..#####..|.###.###.|###...###|##.....##",
    # 35 corner frame with a diagonal arrow to the bottom right
    "#####....|#........|#........|#........|#...#..#.|.....#.#.|......##.|....####.|.........",
]
SIZE = 9
BLACK = (0, 0, 0)
MAGENTA = (255, 0, 255)
# The 16-colour VGA palette; black is entry 0 and magenta entry 13.
PALETTE16 = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128), (0, 128, 128),
             (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0), (0, 0, 255), (255, 0, 255),
             (0, 255, 255), (255, 255, 255)]


# The browse glyphs: one character per pixel; each glyph's signature colour (yellow folder, blue text lines,
# green calculator display) tells them apart.
BROWSE_GLYPHS = [
    # 0 folder
    ["................",
     "................",
     "..#####.........",
     ".#yyyyy#........",
     ".#yyyyyy#######.",
     ".#yyyyyyyyyyyy#.",
     ".#yyyyyyyyyyyy#.",
     ".#yyyyyyyyyyyy#.",
     ".#yyyyyyyyyyyy#.",
     ".#yyyyyyyyyyyy#.",
     ".#yyyyyyyyyyyy#.",
     ".#yyyyyyyyyyyy#.",
     ".##############.",
     "................",
     "................"],
    # 1 page of text
    ["................",
     "...#######......",
     "...#wwwww##.....",
     "...#wwwww#w#....",
     "...#wbbbw####...",
     "...#wwwwwwww#...",
     "...#wbbbbbbw#...",
     "...#wwwwwwww#...",
     "...#wbbbbbbw#...",
     "...#wwwwwwww#...",
     "...#wbbbbbbw#...",
     "...#wwwwwwww#...",
     "...#wwwwwwww#...",
     "...##########...",
     "................"],
    # 2 calculator
    ["................",
     "...##########...",
     "...#kkkkkkkk#...",
     "...#kggggggk#...",
     "...#kggggggk#...",
     "...#kkkkkkkk#...",
     "...#kwkwkwkk#...",
     "...#kkkkkkkk#...",
     "...#kwkwkwkk#...",
     "...#kkkkkkkk#...",
     "...#kwkwkwkk#...",
     "...#kkkkkkkk#...",
     "...##########...",
     "................",
     "................"],
]
SEARCH_GLYPH = [
    "..............",
    "...oooo.......",
    "..ollllo......",
    ".ollllllo.....",
    ".ollllllo.....",
    ".ollllllo.....",
    ".ollllllo.....",
    "..ollllo......",
    "...oooohh.....",
    "........hh....",
    ".........hh...",
    "..........hh..",
    "...........h..",
    "..............",
]
CLEAR_GLYPH = [
    "..............",
    "..............",
    "..xx......xx..",
    "..xxx....xxx..",
    "...xxx..xxx...",
    "....xxxxxx....",
    ".....xxxx.....",
    ".....xxxx.....",
    "....xxxxxx....",
    "...xxx..xxx...",
    "..xxx....xxx..",
    "..xx......xx..",
    "..............",
    "..............",
]
# The customize sheet's Help button: a question mark in a blue disc.
HELP_GLYPH = [
    "................",
    ".....bbbbbb.....",
    "...bbbbbbbbbb...",
    "..bbbbwwwwbbbb..",
    "..bbbwwbbwwbbb..",
    ".bbbbbbbbwwbbbb.",
    ".bbbbbbbwwbbbbb.",
    ".bbbbbbwwbbbbbb.",
    ".bbbbbbwwbbbbbb.",
    ".bbbbbbbbbbbbbb.",
    "..bbbbbwwbbbbb..",
    "..bbbbbwwbbbbb..",
    "...bbbbbbbbbb...",
    ".....bbbbbb.....",
    "................",
    "................",
]
LIGHT_GREY = (192, 192, 192)
# Colours of the glyph characters at high colour and, from the VGA palette, at low colour.
GLYPH_COLORS = {
    "#": ((64, 64, 64), (0, 0, 0)),
    "y": ((240, 200, 64), (255, 255, 0)),
    "w": ((255, 255, 255), (255, 255, 255)),
    "b": ((32, 96, 224), (0, 0, 255)),
    "k": ((160, 160, 160), (128, 128, 128)),
    "g": ((64, 176, 64), (0, 128, 0)),
    "o": ((32, 64, 128), (0, 0, 128)),
    "l": ((176, 208, 240), (0, 255, 255)),
    "h": ((112, 72, 32), (128, 0, 0)),
    "x": ((200, 40, 40), (255, 0, 0)),
}


# The colour dialog's select button: an eyedropper drawn from its bulb (top right) to its tip (bottom left).
EYEDROPPER_GLYPH = [
    "................",
    "...........###..",
    "..........#kkk#.",
    ".........#kkkk#.",
    "........##kkk#..",
    ".......#o##k#...",
    "......#ll#o#....",
    ".....#ll#.#.....",
    "....#ll#........",
    "...#ll#.........",
    "..#ll#..........",
    "..#l#...........",
    ".#o#............",
    ".##.............",
    "................",
    "................",
]

# The font combo's type glyphs (16 x 15): device, TrueType, PostScript OpenType, TrueType OpenType, Type 1.
FONT_GLYPHS = [
    ["................",
     "................",
     ".#########......",
     ".#kkkkkkk#......",
     ".#k#####k#......",
     ".#kkkkkkk#......",
     ".#########......",
     "...#...#........",
     "..#######.......",
     "..#.....#.......",
     "..#.###.#.......",
     "..#.....#.......",
     "..#######.......",
     "................",
     "................"],
    ["................",
     "................",
     "xxxxxxx.........",
     "x..x..x.........",
     "...x............",
     "...x..xxxxxxx...",
     "...x..x..x..x...",
     "...x.....x......",
     "..xxx....x......",
     ".........x......",
     ".........x......",
     "........xxx.....",
     "................",
     "................",
     "................"],
    ["................",
     "................",
     "..bbbbbb........",
     "..b....b........",
     "..b....b........",
     "..bbbbbb........",
     "..b.....oooo....",
     "..b....o....o...",
     "..b....o....o...",
     ".......o....o...",
     "........oooo....",
     "................",
     "................",
     "................",
     "................"],
    ["................",
     "................",
     "xxxxxxx.........",
     "x..x..x.........",
     "...x............",
     "...x....oooo....",
     "...x...o....o...",
     "...x...o....o...",
     "..xxx..o....o...",
     "........oooo....",
     "................",
     "................",
     "................",
     "................",
     "................"],
    ["................",
     "................",
     ".gggggggg.......",
     ".g..gg..g.......",
     "....gg..........",
     "....gg.....g....",
     "....gg....gg....",
     "....gg...g.g....",
     "....gg.....g....",
     "...gggg....g....",
     "...........g....",
     "..........ggg...",
     "................",
     "................",
     "................"],
]

# The edit list box's buttons (16 x 15): New (a blank sheet with a star), Delete (a red cross), Move Item Up and
# Move Item Down (black arrows).
EDIT_LIST_GLYPHS = [
    ["................",
     "...########.....",
     "...#wwwwww##....",
     "...#wwwwww#w#...",
     "...#wwwwww####..",
     "...#wwwwwwwww#..",
     "...#wwwwwwwww#..",
     "...#wwwwwwwww#..",
     "...#wwwwwwwyyy..",
     "...#wwwwwwwyyy..",
     "...#wwwwwyyyyyyy",
     "...#wwwwwwwyyy..",
     "...#######.yyy..",
     "................",
     "................"],
    ["................",
     "................",
     "...xx......xx...",
     "....xx....xx....",
     ".....xx..xx.....",
     "......xxxx......",
     ".......xx.......",
     "......xxxx......",
     ".....xx..xx.....",
     "....xx....xx....",
     "...xx......xx...",
     "................",
     "................",
     "................",
     "................"],
    ["................",
     "................",
     ".......#........",
     "......###.......",
     ".....#####......",
     "....#######.....",
     "...#########....",
     "......###.......",
     "......###.......",
     "......###.......",
     "......###.......",
     "......###.......",
     "................",
     "................",
     "................"],
    ["................",
     "................",
     "......###.......",
     "......###.......",
     "......###.......",
     "......###.......",
     "......###.......",
     "...#########....",
     "....#######.....",
     ".....#####......",
     "......###.......",
     ".......#........",
     "................",
     "................",
     "................"],
]


def color_picker_cursor():
    """The screen colour picker's cursor: an eyedropper whose tip, the hot spot, is at the bottom left."""
    c = gen_mfc_cursors.Canvas()
    c.line(3, 28, 15, 16, 3)
    c.line(15, 16, 19, 12, 5)
    c.polygon([(18, 7), (24, 1), (30, 7), (24, 13)])
    return gen_mfc_cursors.encode(c, (2, 29))


def alpha_glyphs(arts):
    """Rows of (r, g, b, a): the glyphs' colours opaque on a transparent background."""
    rows = art_pixels(arts, (0, 0, 0), True)
    opaque = [[c != "." for art in arts for c in art[y]] for y in range(len(arts[0]))]
    return [[p + (255,) if o else (0, 0, 0, 0) for p, o in zip(row, orow)] for row, orow in zip(rows, opaque)]


def art_pixels(arts, background, high_colour):
    """Rows top-down of (r, g, b) for images drawn as character art, side by side."""
    height = len(arts[0])
    rows = [[] for _ in range(height)]
    for art in arts:
        assert len(art) == height
        for y, line in enumerate(art):
            assert len(line) == len(art[0]), line
            rows[y].extend(background if c == "." else GLYPH_COLORS[c][0 if high_colour else 1] for c in line)
    return rows


def glyph_pixels():
    """Rows top-down of (r, g, b) for the whole strip."""
    assert len(GLYPHS) == 36
    rows = [[] for _ in range(SIZE)]
    for index, art in enumerate(GLYPHS):
        lines = art.split("|")
        assert len(lines) == SIZE and all(len(line) == SIZE for line in lines), index
        for y, line in enumerate(lines):
            rows[y].extend(BLACK if c == "#" else MAGENTA for c in line)
    return rows



def back_arrows(size, colours):
    """Round buttons with a left arrow, one per (disc, arrow) colour pair, side by side on magenta."""
    rows = [[] for _ in range(size)]
    c = (size - 1) / 2.0
    radius = size / 2.0 - 0.5
    for disc, arrow in colours:
        for y in range(size):
            for x in range(size):
                dx, dy = x - c, y - c
                inside = dx * dx + dy * dy <= radius * radius
                # The arrow: a head pointing left and a shaft to its right.
                head = abs(dy) <= (x - size * 0.22) * 0.9 and x <= size * 0.5
                shaft = size * 0.4 <= x <= size * 0.75 and abs(dy) <= size * 0.09
                pixel = MAGENTA
                if inside:
                    pixel = arrow if head or shaft else disc
                rows[y].append(pixel)
    return rows


def task_pane_tools(size):
    """Back, forward, home and close glyphs in black on the toolbar's light grey, size x size each."""
    rows = [[LIGHT_GREY] * (size * 4) for _ in range(size)]
    m = size // 2

    def put(image, x, y):
        if 0 <= x < size and 0 <= y < size:
            rows[y][image * size + x] = BLACK
    for y in range(size):
        for x in range(size):
            d = abs(y - m)
            if 2 <= x < size - 2 and (d <= x - 2 and x <= m) or (m <= x < size - 2 and d <= 1):
                put(0, x, y)
                put(1, size - 1 - x, y)
            roof = y <= m and abs(x - m) <= y
            walls = y > m and 2 <= x < size - 2 and not (abs(x - m) <= 1 and y > size - 4)
            if (roof or walls) and y >= 1 and y < size - 1:
                put(2, x, y)
            if 2 <= x < size - 2 and 2 <= y < size - 2 and (abs(x - y) <= 0 or abs(x + y - (size - 1)) <= 0):
                put(3, x, y)
    return rows


PREVIEW_GLYPHS = [
    # print: a printer with a sheet
    ["................", "....########....", "....#......#....", "....#......#....", "..############..",
     ".#............#.", ".#............#.", ".#..........##.#", ".#............#.", ".##############.",
     "..#..........#..", "..#.######...#..", "..#..........#..", "..############..", "................",
     "................"],
    # next page: a page with an arrow to the right
    ["................", ".########.......", ".#......##......", ".#......#.#.....", ".#......####....",
     ".#.........#....", ".#....#....#....", ".#....##...#....", ".#.#######..#...", ".#....##...#....",
     ".#....#....#....", ".#.........#....", ".#.........#....", ".###########....", "................",
     "................"],
    # previous page: a page with an arrow to the left
    ["................", ".########.......", ".#......##......", ".#......#.#.....", ".#......####....",
     ".#.........#....", ".#...#.....#....", ".#..##.....#....", ".#.#######..#...", ".#..##.....#....",
     ".#...#.....#....", ".#.........#....", ".#.........#....", ".###########....", "................",
     "................"],
    # one page
    ["................", "...#########....", "...#.......##...", "...#.......#.#..", "...#.......####.",
     "...#..........#.", "...#.######...#.", "...#..........#.", "...#.######...#.", "...#..........#.",
     "...#.######...#.", "...#..........#.", "...#..........#.", "...############.", "................",
     "................"],
    # two pages
    ["................", "#######.#######.", "#.....#.#.....#.", "#.....#.#.....#.", "#.###.#.#.###.#.",
     "#.....#.#.....#.", "#.###.#.#.###.#.", "#.....#.#.....#.", "#.###.#.#.###.#.", "#.....#.#.....#.",
     "#.###.#.#.###.#.", "#.....#.#.....#.", "#######.#######.", "................", "................",
     "................"],
    # zoom in: a magnifier with a plus
    ["................", "....#####.......", "...#.....#......", "..#...#...#.....", "..#...#...#.....",
     "..#.#####.#.....", "..#...#...#.....", "..#...#...#.....", "...#.....#......", "....######......",
     ".........###....", "..........###...", "...........###..", "............##..", "................",
     "................"],
    # zoom out: a magnifier with a minus
    ["................", "....#####.......", "...#.....#......", "..#.......#.....", "..#.......#.....",
     "..#.#####.#.....", "..#.......#.....", "..#.......#.....", "...#.....#......", "....######......",
     ".........###....", "..........###...", "...........###..", "............##..", "................",
     "................"],
    # close: a cross
    ["................", "................", "...##......##...", "....##....##....", ".....##..##.....",
     "......####......", ".......##.......", "......####......", ".....##..##.....", "....##....##....",
     "...##......##...", "................", "................", "................", "................",
     "................"],
]


def preview_toolbar(ink):
    """The print-preview toolbar's eight 16 x 16 glyphs side by side in one colour on light grey."""
    rows = [[LIGHT_GREY] * (16 * len(PREVIEW_GLYPHS)) for _ in range(16)]
    for image, art in enumerate(PREVIEW_GLYPHS):
        for y, line in enumerate(art):
            for x, c in enumerate(line):
                if c == "#":
                    rows[y][image * 16 + x] = ink
    return rows


def bmp(rows, bits):
    """A bitmap file at 4 or 8 (the VGA palette), 16 (5-5-5), 24 or 32 (opaque) bits per pixel."""
    width, height = len(rows[0]), len(rows)
    palette = b""
    if bits in (4, 8):
        palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALETTE16)
    body = b""
    for row in reversed(rows):
        if bits == 4:
            indexes = [PALETTE16.index(p) for p in row] + [0]
            data = bytes((indexes[i] << 4) | indexes[i + 1] for i in range(0, width, 2))
        elif bits == 8:
            data = bytes(PALETTE16.index(p) for p in row)
        elif bits == 16:
            data = b"".join(struct.pack("<H", ((r >> 3) << 10) | ((g >> 3) << 5) | (b >> 3)) for r, g, b in row)
        elif bits == 24:
            data = b"".join(struct.pack("<BBB", b, g, r) for r, g, b in row)
        else:
            # Pixels of four values carry their own alpha (premultiplied, as the image strips expect).
            data = b"".join(struct.pack("<BBBB", p[2] * a // 255, p[1] * a // 255, p[0] * a // 255, a)
                            for p in row for a in [p[3] if len(p) == 4 else 255])
        body += data + b"\0" * ((-len(data)) % 4)
    offset = 14 + 40 + len(palette)
    header = struct.pack("<2sIHHI", b"BM", offset + len(body), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, 0, len(body), 2835, 2835,
                       16 if palette else 0, 0)
    return header + info + palette + body


def png(rows):
    """An RGBA PNG (colour type 6, 8 bits per channel) of rows of (r, g, b, a)."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    width, height = len(rows[0]), len(rows)
    raw = b"".join(b"\0" + b"".join(struct.pack("BBBB", *p) for p in row) for row in rows)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def test_strip24():
    rows = [[None] * 32 for _ in range(8)]
    for y in range(8):
        for x in range(8):
            rows[y][x] = (0, 0, 0) if (x, y) == (4, 4) else MAGENTA if x < 2 or y < 2 else (255, 0, 0)
            quarter = [(0, 0, 0), (128, 128, 128), (192, 192, 192), (255, 255, 255)][(y // 4) * 2 + x // 4]
            rows[y][8 + x] = quarter
            rows[y][16 + x] = (0, 0, 255)
            rows[y][24 + x] = (0, 255, 0) if x < 4 else MAGENTA
    return rows


def test_alpha32():
    return [[(255, 0, 0, 128)] * 8 + [(0, 0, 0, 0)] + [(0, 0, 255, 255)] * 7 for _ in range(8)]


def test_single():
    return [[(255, 255, 0, 255)] * 3 + [(0, 255, 255, 255)] * 3 for _ in range(4)]


RENDERER_SIZE = (16, 12)
RENDERER_CORNER = 3
# Colours of the nine parts of state 0, by row (top, middle, bottom) and column (left, middle, right).
RENDERER_COLORS = [[(200, 0, 0), (0, 200, 0), (0, 0, 200)],
                   [(200, 200, 0), (0, 200, 200), (200, 0, 200)],
                   [(100, 0, 0), (0, 100, 0), (0, 0, 100)]]


def renderer_state(state, first_pixel):
    """One renderer face: part colours raised by 40 per state; the top-left pixel replaced when given."""
    width, height = RENDERER_SIZE

    def band(v, size):
        return 0 if v < RENDERER_CORNER else 2 if v >= size - RENDERER_CORNER else 1
    rows = [[tuple(min(255, c + 40 * state) for c in RENDERER_COLORS[band(y, height)][band(x, width)])
             for x in range(width)] for y in range(height)]
    if first_pixel is not None:
        rows[0][0] = first_pixel
    return rows


def renderer_states(count, first_pixel=None, stacked=False):
    states = [renderer_state(n, first_pixel) for n in range(count)]
    if stacked:
        return [row for state in states for row in state]
    return [sum((state[y] for state in states), []) for y in range(RENDERER_SIZE[1])]


def test_ribbon_strip(size, colours):
    """Solid images side by side, each marked by a black top-left pixel so that a test sees where it starts."""
    return [[(0, 0, 0) if x % size == 0 and y == 0 else colours[x // size] for x in range(size * len(colours))]
            for y in range(size)]


def week_row_cursor():
    """The month calendar's cursor over the week numbers: a small arrow pointing right, at the week's row; the
    hot spot is its tip."""
    c = gen_mfc_cursors.Canvas()
    c.line(9, 16, 17, 16, 3)
    gen_mfc_cursors.head_right(c, 23, 16, 5, 6)
    return gen_mfc_cursors.encode(c, (23, 16))


def grid_remove_cursor():
    """The cursor over a column header dragged out of the grid: the arrow, and a cross saying the column goes."""
    c = gen_mfc_cursors.Canvas()
    arrow(c)
    c.line(16, 16, 25, 25, 3)
    c.line(25, 16, 16, 25, 3)
    return gen_mfc_cursors.encode(c, (1, 1))


def arrow(c):
    c.polygon([(1, 1), (1, 17), (5, 13), (8, 19), (10, 18), (7, 12), (12, 12)])


def box(c, x0, y0, x1, y1):
    """The one-pixel outline of the rectangle from (x0, y0) to (x1, y1), corners included."""
    c.line(x0, y0, x1, y0, 1)
    c.line(x0, y1, x1, y1, 1)
    c.line(x0, y0, x0, y1, 1)
    c.line(x1, y0, x1, y1, 1)


def tab_group_cursor():
    """The arrow carrying a document page: the dragged document lands in the group under it."""
    c = gen_mfc_cursors.Canvas()
    arrow(c)
    box(c, 15, 14, 25, 28)
    for y in (18, 21, 24):
        c.line(18, y, 22, y, 1)
    return gen_mfc_cursors.encode(c, (1, 1))


def tab_group_outside_cursor():
    """The arrow with a slashed circle: outside the client area the document goes nowhere."""
    c = gen_mfc_cursors.Canvas()
    arrow(c)
    c.line(16, 15, 26, 15, 2)
    c.line(16, 27, 26, 27, 2)
    c.line(15, 16, 15, 26, 2)
    c.line(27, 16, 27, 26, 2)
    c.line(17, 17, 25, 25, 2)
    return gen_mfc_cursors.encode(c, (1, 1))


def toolbar_drag_cursor(mark):
    """The arrow carrying a small button; mark adds a cross ("delete") or a plus ("copy") beside the button."""
    c = gen_mfc_cursors.Canvas()
    arrow(c)
    box(c, 13, 20, 22, 27)
    if mark == "delete":
        c.line(24, 13, 29, 18, 2)
        c.line(29, 13, 24, 18, 2)
    elif mark == "copy":
        c.line(23, 15, 30, 15, 2)
        c.line(26, 12, 26, 19, 2)
    return gen_mfc_cursors.encode(c, (1, 1))


def image_editor_cursor(tool):
    """The image editor's cursors over the grid: a small cross whose centre, the hot spot, is the pixel painted,
    with the tool's shape beside it."""
    c = gen_mfc_cursors.Canvas()
    c.line(1, 6, 11, 6, 1)
    c.line(6, 1, 6, 11, 1)
    if tool == "pencil":
        c.line(12, 26, 26, 12, 3)
        c.line(10, 28, 12, 26, 1)
    elif tool == "fill":
        c.polygon([(19, 10), (28, 19), (19, 28), (10, 19)])
        c.line(28, 22, 28, 28, 2)
    elif tool == "line":
        c.line(12, 28, 28, 12, 1)
    elif tool == "rectangle":
        box(c, 12, 14, 28, 27)
    elif tool == "ellipse":
        c.ring(20, 20, 8, 1)
    return gen_mfc_cursors.encode(c, (6, 6))


# The button image editor's tools, 16 x 15 each, in the toolbar's order: pencil, fill, pick colour, line,
# rectangle, ellipse, copy, paste, clear.
IMAGE_EDITOR_GLYPHS = [
    ["................", "...........##...", "..........#yy#..", ".........#yyy#..", "........#yyy#...",
     ".......#yyy#....", "......#yyy#.....", ".....#yyy#......", "....#yyy#.......", "...#hhh#........",
     "...#hh#.........", "...###..........", "...#............", "................", "................"],
    ["................", "......#.........", ".....#w#........", "....#www#.......", "...#wwwww#......",
     "..#wwwwwww#.....", ".#wwwwwwwww#....", "..#wwwwwww#b....", "...#wwwww#.bb...", "....#www#..bbb..",
     ".....#w#...bbb..", "......#.....b...", "................", "................", "................"],
    ["................", "...........###..", "..........#kkk#.", "..........#kkk#.", ".........##kk#..",
     "........#ww##...", ".......#www#....", "......#www#.....", ".....#www#......", "....#www#.......",
     "...#www#........", "..#ww#..........", "..##............", "................", "................"],
    ["................", "................", "..............#.", ".............#..", "............#...",
     "...........#....", "..........#.....", ".........#......", "........#.......", ".......#........",
     "......#.........", ".....#..........", "....#...........", "...#............", "................"],
    ["................", "................", "..############..", "..#..........#..", "..#..........#..",
     "..#..........#..", "..#..........#..", "..#..........#..", "..#..........#..", "..#..........#..",
     "..#..........#..", "..############..", "................", "................", "................"],
    ["................", "................", ".....######.....", "...##......##...", "..#..........#..",
     ".#............#.", ".#............#.", ".#............#.", ".#............#.", ".#............#.",
     "..#..........#..", "...##......##...", ".....######.....", "................", "................"],
    ["................", ".######.........", ".#wwww#.........", ".#w##w#.........", ".#wwww######....",
     ".#w##w#wwww#....", ".#wwww#w##w#....", ".######wwww#....", ".....#w##w#.....", ".....#wwww#.....",
     ".....######.....", "................", "................", "................", "................"],
    ["................", ".....####.......", ".hhhh#kk#hhhh...", ".hyyyy##yyyyh...", ".hyyyyyyyyyyh...",
     ".hyyyy#######...", ".hyyyy#wwwww#...", ".hyyyy#w###w#...", ".hyyyy#wwwww#...", ".hyyyy#w###w#...",
     ".hhhhh#wwwww#...", "......#######...", "................", "................", "................"],
    ["................", "................", "..#wwwwwwwwww#..", "..#w########w#..", "..#wx......xw#..",
     "..#w.x....x.w#..", "..#w..x..x..w#..", "..#w...xx...w#..", "..#w...xx...w#..", "..#w..x..x..w#..",
     "..#w.x....x.w#..", "..#wx......xw#..", "..#w########w#..", "..#wwwwwwwwww#..", "................"],
]


STATE_ICON_SIZE = 14
STATE_ICON_COLOR = (40, 150, 60)


def grid_state_icons():
    """Rows top-down of the four state icons: icon i shows bars 0..i, bar k rising 3 pixels higher than the last."""
    rows = [[MAGENTA] * (4 * STATE_ICON_SIZE) for _ in range(STATE_ICON_SIZE)]
    for icon in range(4):
        for bar in range(icon + 1):
            left = icon * STATE_ICON_SIZE + 1 + bar * 3
            height = 3 * (bar + 1) + 1
            for y in range(STATE_ICON_SIZE - 1 - height, STATE_ICON_SIZE - 1):
                for x in range(left, left + 2):
                    rows[y][x] = STATE_ICON_COLOR
    return rows


CLOCK_SIZE = 16
CLOCK_CENTRE = 7.5
NAVY = (0, 0, 128)
YELLOW = (255, 255, 0)
SILVER = (192, 192, 192)
WHITE = (255, 255, 255)


def clock_hand(rows, left, angle_turns, length, colour):
    """A hand from the centre of the frame at left, angle_turns of a full turn clockwise from twelve."""
    angle = angle_turns * 2 * math.pi
    steps = int(length * 8)
    for i in range(steps + 1):
        r = length * i / steps
        x = int(CLOCK_CENTRE + 0.5 + r * math.sin(angle))
        y = int(CLOCK_CENTRE + 0.5 - r * math.cos(angle))
        rows[y][left + x] = colour


def clock_hours():
    """Rows top-down of the 48 hour faces."""
    rows = [[WHITE] * (48 * CLOCK_SIZE) for _ in range(CLOCK_SIZE)]
    for frame in range(48):
        hour, half = divmod(frame, 2)
        face, hand = (YELLOW, BLACK) if hour < 12 else (NAVY, SILVER)
        left = frame * CLOCK_SIZE
        for y in range(CLOCK_SIZE):
            for x in range(CLOCK_SIZE):
                d = math.hypot(x - CLOCK_CENTRE, y - CLOCK_CENTRE)
                if d <= 6.6:
                    rows[y][left + x] = face
                elif d <= 7.6:
                    rows[y][left + x] = BLACK
        clock_hand(rows, left, ((hour % 12) + half / 2) / 12, 4, hand)
    return rows


def clock_minutes():
    """Rows top-down of the 24 minute hands."""
    rows = [[WHITE if frame < 12 else BLACK for frame in range(24) for _ in range(CLOCK_SIZE)]
            for _ in range(CLOCK_SIZE)]
    for frame in range(24):
        clock_hand(rows, frame * CLOCK_SIZE, (frame % 12) / 12, 6, BLACK if frame < 12 else SILVER)
    return rows


def up_icon():
    """A triangle pointing up, 11 x 11: rows of 1, 3, ... 11 pixels from the tip, rimmed, the base all rim."""
    rows = ["." * 11] * 2
    for k in range(6):
        inner = "l" * (2 * k + 1) if k in (0, 5) else "l" + "o" * (2 * k - 1) + "l"
        rows.append("." * (5 - k) + inner + "." * (5 - k))
    return rows + ["." * 11] * 3


UP_DOWN_ICONS = [up_icon()]
# Down: the up icon upside down.
UP_DOWN_ICONS.append(list(reversed(UP_DOWN_ICONS[0])))


def appointment_images():
    """Recurrence and exception: a ring of two arrows, the second struck through."""
    rows = [[MAGENTA] * 32 for _ in range(16)]
    arrow = (0, 0, 128)
    for frame in range(2):
        left = frame * 16
        for step in range(64):
            angle = 2 * math.pi * step / 64
            if step % 32 > 26:
                continue
            x = int(round(7.5 + 5 * math.cos(angle)))
            y = int(round(7.5 + 5 * math.sin(angle)))
            rows[y][left + x] = arrow
        for tip_x, tip_y, dx in ((12, 5, -1), (3, 10, 1)):
            for k in range(3):
                rows[tip_y - k + 1][left + tip_x + dx * k] = arrow
                rows[tip_y + 1][left + tip_x + dx * k] = arrow
        if frame == 1:
            for k in range(14):
                rows[14 - k][left + 1 + k] = (255, 0, 0)
    return rows


def test_up_down():
    rows = [[(255, 0, 0)] * 6 + [(0, 0, 255)] * 7 for _ in range(7)]
    rows[0][0] = rows[0][6] = MAGENTA
    return rows


# Smart-docking markers. Style 1: 24-bit pictures of a small window on a light grey face, its docking side shaded
# behind a dotted line and an arrow pointing to that side (the middle one a window with two tabs), no magenta.
SD_FACE = (222, 222, 222)
SD_FRAME = (82, 65, 156)
SD_TITLE = (0, 84, 227)
SD_SHADE = (170, 200, 245)
SD_SHADOW = (160, 160, 160)
SD_WHITE = (255, 255, 255)


def sd_rect(rows, x0, y0, x1, y1, colour):
    for y in range(max(0, y0), min(len(rows), y1)):
        for x in range(max(0, x0), min(len(rows[0]), x1)):
            rows[y][x] = colour


def sd_arrow(rows, cx, cy, side, colour, length=5):
    """A dark arrow centred at (cx, cy) pointing to the side: a shaft and a triangle head."""
    dx, dy = {"left": (-1, 0), "right": (1, 0), "top": (0, -1), "bottom": (0, 1)}[side]
    for i in range(-length // 2, length // 2 + 1):
        rows[cy + dy * i][cx + dx * i] = colour
    tip_x, tip_y = cx + dx * (length // 2 + 1), cy + dy * (length // 2 + 1)
    for k in range(3):
        for j in range(-k, k + 1):
            x, y = tip_x - dx * k + (j if dy else 0), tip_y - dy * k + (j if dx else 0)
            rows[y][x] = colour


def sd_side_marker(side):
    w, h = (31, 29) if side in ("left", "right") else (29, 31)
    rows = [[SD_FACE] * w for _ in range(h)]
    x0, y0, x1, y1 = 4, 4, w - 6, h - 6
    sd_rect(rows, x0 + 2, y0 + 2, x1 + 2, y1 + 2, SD_SHADOW)
    sd_rect(rows, x0, y0, x1, y1, SD_FRAME)
    sd_rect(rows, x0 + 1, y0 + 1, x1 - 1, y1 - 1, SD_WHITE)
    sd_rect(rows, x0 + 1, y0 + 1, x1 - 1, y0 + 4, SD_TITLE)
    inner = (x0 + 1, y0 + 4, x1 - 1, y1 - 1)
    ix0, iy0, ix1, iy1 = inner
    third_w, third_h = (ix1 - ix0) // 3, (iy1 - iy0) // 3
    if side == "left":
        shade, line = (ix0, iy0, ix0 + third_w, iy1), [(ix0 + third_w, y) for y in range(iy0, iy1)]
    elif side == "right":
        shade, line = (ix1 - third_w, iy0, ix1, iy1), [(ix1 - third_w - 1, y) for y in range(iy0, iy1)]
    elif side == "top":
        shade, line = (ix0, iy0, ix1, iy0 + third_h), [(x, iy0 + third_h) for x in range(ix0, ix1)]
    else:
        shade, line = (ix0, iy1 - third_h, ix1, iy1), [(x, iy1 - third_h - 1) for x in range(ix0, ix1)]
    sd_rect(rows, *shade, SD_SHADE)
    for i, (x, y) in enumerate(line):
        if i % 2 == 0:
            rows[y][x] = SD_FRAME
    rest = {"left": (shade[2] + 1, iy0, ix1, iy1), "right": (ix0, iy0, shade[0] - 1, iy1),
            "top": (ix0, shade[3] + 1, ix1, iy1), "bottom": (ix0, iy0, ix1, shade[1] - 1)}[side]
    sd_arrow(rows, (rest[0] + rest[2]) // 2, (rest[1] + rest[3]) // 2, side, SD_FRAME)
    return rows


def sd_middle_marker():
    w, h = 25, 26
    rows = [[SD_FACE] * w for _ in range(h)]
    x0, y0, x1, y1 = 3, 3, w - 5, h - 8
    sd_rect(rows, x0 + 2, y0 + 2, x1 + 2, y1 + 2, SD_SHADOW)
    sd_rect(rows, x0, y0, x1, y1, SD_SHADE)
    sd_rect(rows, x0 + 1, y0 + 1, x1 - 1, y0 + 4, SD_TITLE)
    for x in range(x0, x1):
        for y in (y0, y1 - 1):
            if (x + y) % 2 == 0:
                rows[y][x] = SD_FRAME
    for y in range(y0, y1):
        for x in (x0, x1 - 1):
            if (x + y) % 2 == 0:
                rows[y][x] = SD_FRAME
    for tx in (x0, x0 + 7):
        sd_rect(rows, tx, y1, tx + 6, y1 + 4, SD_FRAME)
        sd_rect(rows, tx + 1, y1, tx + 5, y1 + 3, SD_SHADE if tx == x0 else SD_WHITE)
    return rows


def sd_alpha_marker(side, size, face, edge, glyph):
    """A 32-bit marker of the alpha styles: a rounded button with an arrow (a window for the middle)."""
    w, h = size
    rows = [[(0, 0, 0, 0)] * w for _ in range(h)]
    for y in range(h):
        for x in range(w):
            corner = min(x, w - 1 - x) + min(y, h - 1 - y)
            if corner < 2:
                continue
            border = x in (0, w - 1) or y in (0, h - 1) or corner == 2
            shade = 1.0 - 0.25 * y / h
            colour = edge if border else tuple(int(c * shade) for c in face)
            rows[y][x] = colour + (255,)
    if side == "middle":
        x0, y0, x1, y1 = w // 4, h // 4, w - w // 4, h - h // 4
        for y in range(y0, y1):
            for x in range(x0, x1):
                frame = x in (x0, x1 - 1) or y in (y0, y1 - 1) or y < y0 + 3
                rows[y][x] = (glyph if frame else (255, 255, 255)) + (255,)
    else:
        arrow = [[None] * w for _ in range(h)]
        sd_arrow(arrow, w // 2, h // 2, side, glyph, length=9)
        for y in range(h):
            for x in range(w):
                if arrow[y][x] is not None:
                    rows[y][x] = arrow[y][x] + (255,)
    return rows


def sd_group_base(size, face, edge, alpha):
    """The base of a central group in the alpha styles: a translucent cross with a frame."""
    rows = [[(0, 0, 0, 0)] * size for _ in range(size)]
    arm = size * 3 // 10
    lo, hi = size // 2 - arm // 2 - 4, size // 2 + arm // 2 + 4
    for y in range(size):
        for x in range(size):
            if lo <= x < hi or lo <= y < hi:
                border = x in (lo, hi - 1, 0, size - 1) or y in (lo, hi - 1, 0, size - 1)
                rows[y][x] = (edge if border else face) + (255 if border else alpha,)
    return rows


SD_SIDES = ("left", "right", "top", "bottom")
# Alpha styles: (normal face, edge, glyph), highlighted face for style 2, marker sizes and the group size.
SD_ALPHA_STYLES = {
    2: ((214, 228, 247), (101, 147, 207), (21, 66, 139), (255, 231, 162), (36, 32), (32, 32), 110),
    3: ((240, 240, 240), (99, 104, 113), (60, 60, 60), None, (38, 34), (36, 36), 114),
    4: ((200, 220, 240), (70, 100, 160), (30, 50, 110), None, (38, 34), (36, 36), 114),
}


def write_smart_docking_markers(out):
    for side in SD_SIDES:
        write(out, "sd1%s24.bmp" % side, bmp(sd_side_marker(side), 24))
    write(out, "sd1middle24.bmp", bmp(sd_middle_marker(), 24))
    for style, (face, edge, glyph, hot, side_size, middle_size, group) in SD_ALPHA_STYLES.items():
        for side in SD_SIDES:
            size = side_size if side in ("left", "right") else (side_size[1], side_size[0])
            write(out, "sd%d%s32.bmp" % (style, side), bmp(sd_alpha_marker(side, size, face, edge, glyph), 32))
            if hot:
                write(out, "sd%d%shot32.bmp" % (style, side), bmp(sd_alpha_marker(side, size, hot, edge, glyph), 32))
        write(out, "sd%dmiddle32.bmp" % style, bmp(sd_alpha_marker("middle", middle_size, face, edge, glyph), 32))
        if hot:
            write(out, "sd%dmiddlehot32.bmp" % style,
                  bmp(sd_alpha_marker("middle", middle_size, hot, edge, glyph), 32))
        write(out, "sd%dbase32.bmp" % style, bmp(sd_group_base(group, face, edge, 128), 32))


def ico(images):
    """An icon file of square images (rows of (r, g, b, a)): 32 bits per pixel, with the AND mask from alpha."""
    entries, bodies = b"", b""
    offset = 6 + 16 * len(images)
    for rows in images:
        size = len(rows)
        colour = b"".join(struct.pack("<BBBB", p[2], p[1], p[0], p[3]) for row in reversed(rows) for p in row)
        mask = b""
        for row in reversed(rows):
            bits = 0
            for x, p in enumerate(row):
                if p[3] == 0:
                    bits |= 1 << (31 - x)
            data = struct.pack(">I", bits)[:(size + 7) // 8]
            mask += data + b"\0" * ((-len(data)) % 4)
        info = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, len(colour) + len(mask), 0, 0, 0, 0)
        body = info + colour + mask
        entries += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(body), offset)
        offset += len(body)
        bodies += body
    return struct.pack("<HHH", 0, 1, len(images)) + entries + bodies


def tool_icon(size):
    """A window with a blue title bar and a small grey gear in its body."""
    clear, frame, title, body, gear = (0, 0, 0, 0), (40, 40, 60, 255), (40, 90, 200, 255), (255, 255, 255, 255), \
        (110, 110, 120, 255)
    s = size / 16.0
    rows = [[clear] * size for _ in range(size)]
    for y in range(size):
        for x in range(size):
            u, v = x / s, y / s
            if 1 <= u < 15 and 2 <= v < 14:
                edge = u < 2 or u >= 14 or v < 3 or v >= 13
                rows[y][x] = frame if edge else (title if v < 5 else body)
            cu, cv = u - 9.5, v - 9.5
            r = math.hypot(cu, cv)
            teeth = abs(math.cos(4 * math.atan2(cv, cu))) > 0.6
            if 5 <= v < 13 and (r < 2.2 or (r < 3.2 and teeth)) and r >= 0.9:
                rows[y][x] = gear
    return rows


def address_icon(size):
    """A blue globe with white meridians and an equator."""
    clear, sea, line = (0, 0, 0, 0), (30, 110, 210, 255), (255, 255, 255, 255)
    c = (size - 1) / 2.0
    radius = size / 2.0 - 0.5
    width = max(1.0, size / 16.0)
    rows = [[clear] * size for _ in range(size)]
    for y in range(size):
        for x in range(size):
            dx, dy = x - c, y - c
            if math.hypot(dx, dy) > radius:
                continue
            ellipse = abs(math.hypot(dx / 0.45, dy) - radius) < width
            rows[y][x] = line if abs(dx) < width / 2 + 0.01 or abs(dy) < width / 2 + 0.01 or ellipse else sea
    return rows


def other_colors_icon(size):
    """Four colour squares (red, green, blue, yellow) in a grey frame."""
    frame = (110, 110, 110, 255)
    quarters = [[(220, 40, 40, 255), (40, 170, 60, 255)], [(40, 80, 220, 255), (240, 200, 30, 255)]]
    rows = [[(0, 0, 0, 0)] * size for _ in range(size)]
    for y in range(1, size - 1):
        for x in range(1, size - 1):
            edge = y in (1, size - 2) or x in (1, size - 2) or x == size // 2 or y == size // 2
            rows[y][x] = frame if edge else quarters[y * 2 // size][x * 2 // size]
    return rows


# The 2007 look's test styles: each GLOBALS colour in its own form, so that each form is read back once; the
# other sections give a few values each, so that the defaults of the rest show.
TEST_STYLES = {
    "full": """<STYLE>
  <VERSION><NUMBER>2007</NUMBER><TYPE>1</TYPE><ID_PREFIX>  TST_  </ID_PREFIX></VERSION>
  <GLOBALS>
    <BarText>1, 2, 3</BarText>
    <BarFace><R>213</R><G>228</G><B>242</B></BarFace>
    <ActiveCaption>300, 10, 20</ActiveCaption>
    <CaptionText>255</CaptionText>
    <BarShadow>10, 20</BarShadow>
    <BarDkShadow></BarDkShadow>
    <BarLight>250, 251, 252</BarLight>
    <BarHilite>7, 8, 9, 128</BarHilite>
    <FloatToolBarBorder>40, 50, 60</FloatToolBarBorder>
    <HighlightGradientDark>255, 200, 100</HighlightGradientDark>
    <HighlightGradientLight>255, 240, 200</HighlightGradientLight>
    <HighlightDnGradientDark>250, 150, 50</HighlightDnGradientDark>
    <PressedButtonBorder>90, 80, 70</PressedButtonBorder>
    <HighlightText>1, 1, 1</HighlightText>
    <DlgButtonsAreaColor>11, 22, 33</DlgButtonsAreaColor>
    <TOOLTIP><ROUNDED_CORNERS>true</ROUNDED_CORNERS><MAX_DESC_WIDTH>150</MAX_DESC_WIDTH>
      <COLOR_TEXT>5, 6, 7</COLOR_TEXT></TOOLTIP>
  </GLOBALS>
  <MAINWND>
    <CAPTION>
      <ActiveStart>20, 21, 22</ActiveStart><InactiveText>23, 24, 25</InactiveText><TextCenter>true</TextCenter>
      <BORDER><SIZE>16, 30</SIZE><CORNERS>4, 4, 4, 1</CORNERS></BORDER>
      <BUTTONS><SMALL><ConstSize>13, 11</ConstSize><IconSize>8, 8</IconSize><SIZE>18, 18</SIZE></SMALL></BUTTONS>
    </CAPTION>
    <BORDER_DIALOG><SIZE>12, 12</SIZE><CORNERS>4, 4, 4, 4</CORNERS></BORDER_DIALOG>
    <MainClientArea>26, 27, 28</MainClientArea>
  </MAINWND>
  <MENU>
    <Light>240, 241, 242</Light>
    <GroupBackground>100, 110, 120</GroupBackground>
    <GroupText>3, 4, 5</GroupText>
    <BorderSize>3</BorderSize>
    <TextNormal>10, 20, 30</TextNormal>
    <COLORS><Black>200, 0, 0</Black><Gray>0, 200, 0</Gray></COLORS>
  </MENU>
  <BARS>
    <DEFAULT><Bkgnd>201, 202, 203</Bkgnd><GradientLight>220, 230, 240</GradientLight></DEFAULT>
    <TOOLBAR>
      <GradientDark>100, 120, 140</GradientDark><GradientVertDark>60, 70, 80</GradientVertDark>
      <TextNormal>12, 13, 14</TextNormal><TextDisabled>150, 151, 152</TextDisabled>
    </TOOLBAR>
    <MENUBAR><GradientDark>30, 40, 50</GradientDark><TextHighlighted>70, 71, 72</TextHighlighted></MENUBAR>
    <STATUSBAR><TextNormal>80, 81, 82</TextNormal><SIZEBOX><SIZE>12, 12</SIZE></SIZEBOX></STATUSBAR>
    <CAPTIONBAR><GradientDark>90, 91, 92</GradientDark><TextNormal>93, 94, 95</TextNormal></CAPTIONBAR>
    <SCROLLBAR><VERT><BACK_2><SIZE>16, 16</SIZE><CORNERS>2, 2, 2, 2</CORNERS></BACK_2></VERT></SCROLLBAR>
  </BARS>
  <EDIT><BorderNormal>100, 101, 102</BorderNormal></EDIT>
  <COMBO>
    <BorderNormal>110, 111, 112</BorderNormal><BorderHighlighted>113, 114, 115</BorderHighlighted>
    <BUTTON><GradientStartNormal>116, 117, 118</GradientStartNormal>
      <IMAGE><RECT>0, 0, 14, 20</RECT><CORNERS>2, 2, 2, 2</CORNERS></IMAGE>
      <GradientStartHighlighted>1, 1, 1</GradientStartHighlighted><BtnBorderDisabled>2, 2, 2</BtnBorderDisabled>
    </BUTTON>
  </COMBO>
  <TASK>
    <GradientDark>120, 121, 122</GradientDark>
    <GROUP><SPECIAL><CAPTION><TextNormal>123, 124, 125</TextNormal></CAPTION></SPECIAL><BORDER>126, 127, 128</BORDER></GROUP>
  </TASK>
  <TABS>
    <3D><BUTTON><CORNERS>2, 2, 2, 2</CORNERS></BUTTON><Face>130, 131, 132</Face><TextInactive>133, 134, 135</TextInactive></3D>
    <FLAT><BUTTON><SIZE>20, 20</SIZE></BUTTON><TextActive>136, 137, 138</TextActive></FLAT>
  </TABS>
  <HEADER><NormalStart>140, 141, 142</NormalStart><TextPressed>143, 144, 145</TextPressed></HEADER>
</STYLE>
""",
    "v2010": "<STYLE><VERSION><NUMBER>2010</NUMBER></VERSION><GLOBALS><BarText>1, 2, 3</BarText></GLOBALS></STYLE>",
    "nonumber": "<STYLE><VERSION><TYPE>1</TYPE></VERSION></STYLE>",
    "bare": "<STYLE></STYLE>",
}


# The test style's images ("TST_" + name): (name, size of one image, images side by side or, for "rows", four
# rows of one image). Every pixel tells where it came from: red 16 x (the line's number + 1), green 30 + 60 x the
# image's state, blue 8 x its row.
TEST_STYLE_IMAGES = [
    ("MAINBRD_CAPTION", (16, 30), 2),
    ("DIALOGBRD", (12, 12), 2),
    ("SYS_BTN_BACK", (18, 18), 2),
    ("SYS_BTN_CLOSE_BACK", (18, 18), 2),
    ("SB_V_BACK_2", (16, 16), 2),
    ("SB_SIZEBOX", (12, 12), 1),
    ("COMBOBOX_BTN", (14, 20), 4),
    ("TAB_FLAT", (20, 20), 3),
] + [("SYS_BTN_%s_S" % kind, (8, 8), "rows") for kind in ("CLOSE", "RESTORE", "MAXIMIZE", "MINIMIZE", "HELP")]


def test_style_image(number, size, states):
    w, h = size
    if states == "rows":
        return [[(16 * (number + 1), 30 + 60 * (y // h), 8 * (y % h), 255)] * w for y in range(4 * h)]
    return [[(16 * (number + 1), 30 + 60 * (x // w), 8 * y, 255) for x in range(w * states)] for y in range(h)]


def write(folder, name, data):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "res", "uilib")
    tests = sys.argv[2] if len(sys.argv) > 2 else os.path.join(here, "..", "tests", "uilib", "core", "res")
    planner_tests = os.path.join(tests, "..", "..", "planner", "res")
    ribbon_tests = os.path.join(tests, "..", "..", "ribbon", "res")
    rows = glyph_pixels()
    for name, bits in (("menuglyphs24.bmp", 24), ("menuglyphs4.bmp", 4)):
        write(out, name, bmp(rows, bits))
    for bits, high in ((24, True), (4, False)):
        write(out, "browse%d.bmp" % bits, bmp(art_pixels(BROWSE_GLYPHS, MAGENTA, high), bits))
        write(out, "search%d.bmp" % bits, bmp(art_pixels([SEARCH_GLYPH], LIGHT_GREY, high), bits))
        write(out, "clear%d.bmp" % bits, bmp(art_pixels([CLEAR_GLYPH], LIGHT_GREY, high), bits))
    write(out, "help4.bmp", bmp(art_pixels([HELP_GLYPH], LIGHT_GREY, False), 4))
    write(out, "help32.bmp", bmp(alpha_glyphs([HELP_GLYPH]), 32))
    write(out, "weekrow.cur", week_row_cursor())
    write(out, "colorpicker.cur", color_picker_cursor())
    write(out, "eyedropper24.bmp", bmp(art_pixels([EYEDROPPER_GLYPH], LIGHT_GREY, True), 24))
    write(out, "fonttypes4.bmp", bmp(art_pixels(FONT_GLYPHS[:2], (255, 255, 255), False), 4))
    write(out, "fonttypes32.bmp", bmp(alpha_glyphs(FONT_GLYPHS), 32))
    for i, name in enumerate(("new", "delete", "up", "down")):
        write(out, "editlist%s24.bmp" % name, bmp(art_pixels([EDIT_LIST_GLYPHS[i]], LIGHT_GREY, True), 24))
        write(out, "editlist%s4.bmp" % name, bmp(art_pixels([EDIT_LIST_GLYPHS[i]], LIGHT_GREY, False), 4))
    write(out, "gridremove.cur", grid_remove_cursor())
    write(out, "tabgroup.cur", tab_group_cursor())
    write(out, "tabgroupout.cur", tab_group_outside_cursor())
    for mark in ("delete", "move", "copy"):
        write(out, "tb%s.cur" % mark, toolbar_drag_cursor(mark))
    for bits in (4, 24):
        write(out, "imageedit%d.bmp" % bits, bmp(art_pixels(IMAGE_EDITOR_GLYPHS, LIGHT_GREY, bits == 24), bits))
    for tool in ("pencil", "fill", "line", "rectangle", "ellipse"):
        write(out, "ie%s.cur" % tool, image_editor_cursor(tool))
    write(out, "gridstates24.bmp", bmp(grid_state_icons(), 24))
    hours = clock_hours()
    write(out, "clockhours4.bmp", bmp(hours, 4))
    write(out, "clockminutes4.bmp", bmp(clock_minutes(), 4))
    write(planner_tests, "clockwide4.bmp", bmp([row + [(255, 0, 0)] * 7 for row in hours], 4))
    write(out, "updown24.bmp", bmp(art_pixels(UP_DOWN_ICONS, MAGENTA, True), 24))
    write(out, "apptimages24.bmp", bmp(appointment_images(), 24))
    for bits in (4, 8, 16, 24, 32):
        write(planner_tests, "updown%d.bmp" % bits, bmp(test_up_down(), bits))
    blues = [((192, 192, 192), (128, 128, 128)), ((0, 84, 166), (255, 255, 255)), ((64, 140, 230), (255, 255, 255)),
             ((0, 50, 110), (220, 220, 220))]
    write(out, "sheetback25.bmp", bmp(back_arrows(25, blues), 24))
    write(out, "sheetback32.bmp", bmp(back_arrows(32, blues), 24))
    vga = [((192, 192, 192), (128, 128, 128)), ((0, 0, 128), (255, 255, 255)), ((0, 0, 255), (255, 255, 255)),
           ((0, 0, 128), (192, 192, 192))]
    write(out, "sheetbackfb25.bmp", bmp(back_arrows(25, vga), 24))
    write(out, "taskspane12.bmp", bmp(task_pane_tools(12), 24))
    write(out, "taskspane16.bmp", bmp(task_pane_tools(16), 24))
    write(out, "preview16.bmp", bmp(preview_toolbar((0, 0, 0)), 24))
    write(out, "previewhot16.bmp", bmp(preview_toolbar((0, 64, 192)), 24))
    write(out, "tool.ico", ico([tool_icon(16), tool_icon(32)]))
    write(out, "address.ico", ico([address_icon(16), address_icon(32)]))
    write(out, "othercolors.ico", ico([other_colors_icon(16)]))
    write_smart_docking_markers(out)
    res = os.path.join(out, "..")
    gen_styles2007.write_styles(os.path.join(res, "themes2007"), os.path.join(res, "uilib_themes2007.rc"), png, write)
    gen_styles2010.write_styles(os.path.join(res, "themes2010"), os.path.join(res, "uilib_themes2010.rc"), png, write)
    write(tests, "strip24.bmp", bmp(test_strip24(), 24))
    write(tests, "alpha32.png", png(test_alpha32()))
    write(tests, "single.png", png(test_single()))
    themes_tests = os.path.join(tests, "..", "..", "themes", "res")
    write(themes_tests, "renderer32.bmp", bmp(renderer_states(2, (0, 0, 0, 0)), 32))
    write(themes_tests, "renderer24.bmp", bmp(renderer_states(2, MAGENTA), 24))
    write(themes_tests, "stacked24.bmp", bmp(renderer_states(4, stacked=True), 24))
    for name, text in TEST_STYLES.items():
        write(themes_tests, "style_%s.xml" % name, text.encode("ascii"))
    for number, (name, size, states) in enumerate(TEST_STYLE_IMAGES):
        write(themes_tests, "tst_%s.png" % name.lower(), png(test_style_image(number, size, states)))
    write(ribbon_tests, "ribbon16.bmp", bmp(test_ribbon_strip(16, [(255, 0, 0), (0, 255, 0), (0, 0, 255)]), 24))
    write(ribbon_tests, "ribbon32.bmp", bmp(test_ribbon_strip(32, [(255, 255, 0), (0, 255, 255)]), 24))


if __name__ == "__main__":
    main()
