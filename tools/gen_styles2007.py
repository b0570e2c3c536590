"""The 2007 look's four shipped styles (blue, black, aqua, silver): their style texts and the images they name.

Each style is one text, "<STYLE>" with the sections VERSION (number 2007, type 2, the style's own ID_PREFIX),
GLOBALS, MAINWND, MENU, BARS, EDIT, COMBO, TASK, TABS, HEADER, RIBBON, PLANNER, GRID, OUTLOOK, POPUP, SLIDER and
CALCULATOR, and one PNG per image (RGBA, straight alpha) named by the prefix and the image's base name. The
geometry of every image (size, images side by side, renderer margins) is written once, in IMAGES, and both the PNG
and the style text's element are made from that line, so the two always agree (the seven context categories share
one geometry per part, written by the red category's line). Images are drawn in the style's palette (PALETTES):
rounded faces with a one-pixel rim and a soft vertical gradient (horizontal for vertical parts), the hot and
pressed states in the warm highlight colours all four styles share; context categories are tinted by their
colour (CONTEXTS).

write_styles(folder, rc_path) writes <style>.xml and <style>_<name>.png into folder and the resource script that
names them: "<STYLE>_IDX_VUZ_OFFICE2007_STYLE" of type STYLE_XML and "<STYLE>_<NAME>" of type PNG, the paths
relative to the resource script's folder.
"""
import os

# Hot, pressed and checked fills every style shares: (top, bottom, rim).
HOT = ((255, 245, 204), (255, 214, 140), (219, 164, 75))
PRESSED = ((252, 190, 120), (255, 227, 160), (178, 124, 56))
CHECKED = ((255, 224, 170), (255, 198, 118), (196, 140, 60))
CLOSE_HOT = ((240, 150, 130), (200, 60, 40), (150, 40, 30))
CLOSE_PRESSED = ((190, 60, 40), (230, 120, 100), (120, 30, 20))

PALETTES = {
    "blue": dict(light=(227, 239, 255), dark=(175, 210, 255), rim=(101, 147, 207), text=(21, 66, 139),
                 caption=((222, 236, 255), (191, 219, 255)), caption_text=(62, 106, 170), frame=(191, 219, 255),
                 client=(171, 198, 232), glyph=(54, 88, 138)),
    "black": dict(light=(224, 224, 224), dark=(180, 180, 180), rim=(76, 76, 76), text=(0, 0, 0),
                  caption=((86, 86, 86), (46, 46, 46)), caption_text=(230, 230, 230), frame=(70, 70, 70),
                  client=(110, 110, 110), glyph=(255, 255, 255)),
    "aqua": dict(light=(232, 242, 248), dark=(194, 220, 236), rim=(120, 160, 188), text=(40, 70, 100),
                 caption=((226, 240, 248), (186, 214, 232)), caption_text=(40, 70, 100), frame=(186, 214, 232),
                 client=(160, 194, 216), glyph=(50, 90, 120)),
    "silver": dict(light=(244, 245, 247), dark=(208, 212, 221), rim=(134, 140, 150), text=(70, 76, 86),
                   caption=((240, 241, 244), (212, 216, 224)), caption_text=(60, 66, 76), frame=(212, 216, 224),
                   client=(190, 194, 204), glyph=(80, 86, 96)),
}
PREFIXES = {"blue": "BLUE_", "black": "BLACK_", "aqua": "AQUA_", "silver": "SILVER_"}

CLEAR = (0, 0, 0, 0)


def mix(a, b, t):
    return tuple(int(round(x + (y - x) * t)) for x, y in zip(a, b))


def face(w, h, fill, radius=2, vertical=False, inner=True, open_edges=""):
    """A rounded face: fill is (start, end, rim) or None (transparent); start at the top (left when vertical).
    open_edges names the sides ("t", "b") where the face goes on in another image: no rim, no rounded corners
    and no inner light there (the two halves of a panel meet without a line between them)."""
    if fill is None:
        return [[CLEAR] * w for _ in range(h)]
    start, end, rim = fill
    # The rows that close the face at its top and bottom (none on an open side).
    first = -1 if "t" in open_edges else 0
    last = h if "b" in open_edges else h - 1
    rows = []
    for y in range(h):
        row = []
        for x in range(w):
            # The corner pixels outside the radius stay transparent.
            dx = max(radius - x, x - (w - 1 - radius), 0)
            dy = max(radius - y if first == 0 else 0, y - (h - 1 - radius) if last == h - 1 else 0, 0)
            if radius and dx * dx + dy * dy > radius * radius:
                row.append(CLEAR)
                continue
            edge = x in (0, w - 1) or y in (first, last) or (radius and dx * dx + dy * dy >= (radius - 0.5) ** 2)
            t = (x / max(1, w - 1)) if vertical else (y / max(1, h - 1))
            c = rim if edge else mix(start, end, t)
            if inner and not edge and (x in (1, w - 2) or y in (first + 1, last - 1)):
                c = mix(c, (255, 255, 255), 0.45)
            row.append(c + (255,))
        rows.append(row)
    return rows


def frame(w, h, p, active):
    """A window border: the rim outside, the frame colour inside (dimmed when inactive); opaque."""
    rim = p["rim"] if active else mix(p["rim"], (255, 255, 255), 0.4)
    fill = p["frame"] if active else mix(p["frame"], (255, 255, 255), 0.35)
    return [[(rim if x in (0, w - 1) or y in (0, h - 1) else
              mix(fill, (255, 255, 255), 0.3) if x in (1, w - 2) or y in (1, h - 2) else fill) + (255,)
             for x in range(w)] for y in range(h)]


def band(w, h, p, active):
    """The caption band: the caption gradient over the band, a rim line at its bottom."""
    top, bottom = p["caption"]
    if not active:
        top, bottom = mix(top, (255, 255, 255), 0.35), mix(bottom, (255, 255, 255), 0.35)
    return [[(p["rim"] if y == h - 1 else mix(top, bottom, y / (h - 1))) + (255,) for x in range(w)]
            for y in range(h)]


def shape(kind, size):
    """The pixels of a small glyph in a size x size square."""
    n = size
    m = n - 1
    if kind == "close":
        return {(i, i) for i in range(n)} | {(i + 1, i) for i in range(m)} | \
               {(m - i, i) for i in range(n)} | {(m - i - 1, i) for i in range(m)}
    if kind == "maximize":
        return {(x, y) for x in range(n) for y in range(n) if x in (0, m) or y in (0, 1, m)}
    if kind == "minimize":
        return {(x, y) for x in range(1, m) for y in (m - 1, m)}
    if kind == "restore":
        k = n - 3
        back = {(x + 3, y) for x in range(k) for y in range(k) if x in (0, k - 1) or y in (0, 1, k - 1)}
        front = {(x, y + 3) for x in range(k) for y in range(k) if x in (0, k - 1) or y in (0, 1, k - 1)}
        inside = {(x, y + 3) for x in range(1, k - 1) for y in range(2, k - 1)}
        return (back - inside) | front
    if kind == "help":
        c = n // 2
        arc = {(c - 2, 1), (c - 1, 0), (c, 0), (c + 1, 0), (c + 2, 1), (c + 2, 2), (c + 1, 3), (c, 4), (c, 5)}
        return {(x, y) for x, y in arc if 0 <= x < n and y < n - 2} | {(c, m)}
    if kind == "check":
        pts = [(3, 8), (4, 9), (5, 10), (6, 11), (7, 10), (8, 9), (9, 8), (10, 7), (11, 6), (12, 5)]
        return {(x, y) for x, y in pts} | {(x, y - 1) for x, y in pts} | {(x, y + 1) for x, y in pts[3:5]}
    if kind == "radio":
        return {(x, y) for x in range(n) for y in range(n) if (x - 7.5) ** 2 + (y - 7.5) ** 2 <= 7.5}
    if kind == "pin":
        head = {(x, y) for x in range(5, 11) for y in range(2, 9) if x in (5, 10) or y in (2, 8)}
        return head | {(x, 9) for x in range(3, 13)} | {(7, y) for y in range(10, 14)} | {(8, y) for y in range(10, 14)}
    if kind == "pinned":
        head = {(x, y) for x in range(7, 14) for y in range(5, 11) if x in (7, 13) or y in (5, 10)}
        return head | {(6, y) for y in range(3, 13)} | {(x, 7) for x in range(2, 6)} | {(x, 8) for x in range(2, 6)}
    raise ValueError(kind)


def paint(w, h, pixels, colour, dx=0, dy=0, under=None):
    rows = under if under is not None else [[CLEAR] * w for _ in range(h)]
    for x, y in pixels:
        if 0 <= x + dx < w and 0 <= y + dy < h:
            rows[y + dy][x + dx] = colour + (255,)
    return rows


def dots(w, h, p, spots):
    """Grip dots: a dark dot with a light one below and right of it, at each spot."""
    rows = [[CLEAR] * w for _ in range(h)]
    for x, y in spots:
        paint(w, h, {(x + 1, y + 1)}, (255, 255, 255), under=rows)
        paint(w, h, {(x, y)}, mix(p["rim"], p["text"], 0.5), under=rows)
    return rows


def side_by_side(images):
    return [sum((image[y] for image in images), []) for y in range(len(images[0]))]


def stacked(images):
    return [row for image in images for row in image]


# ---- The state fills of faces ----

def state_fill(p, state):
    light, dark, rim = p["light"], p["dark"], p["rim"]
    return {
        "normal": (light, dark, rim),
        "bar": (mix(light, (255, 255, 255), 0.4), light, rim),
        "hot": HOT,
        "pressed": PRESSED,
        "checked": CHECKED,
        "checked-hot": (HOT[0], CHECKED[1], CHECKED[2]),
        "hot-light": tuple(mix(c, (255, 255, 255), 0.5) for c in HOT),
        "checked-pressed": (PRESSED[0], CHECKED[1], PRESSED[2]),
        "checked-disabled": tuple(mix(c, (255, 255, 255), 0.5) for c in CHECKED),
        "disabled": (mix(light, (255, 255, 255), 0.5), mix(dark, (255, 255, 255), 0.5), mix(rim, (255, 255, 255), 0.5)),
        "close-hot": CLOSE_HOT,
        "close-pressed": CLOSE_PRESSED,
        "outline": ((0, 0, 0), (0, 0, 0), HOT[2]),
        "flat": (light, light, rim),
        "track": (dark, light, mix(rim, (255, 255, 255), 0.3)),
        "track-pressed": (mix(dark, rim, 0.3), dark, rim),
        "inactive-tab": (mix(light, dark, 0.3), dark, rim),
        "active-tab": ((255, 255, 255), light, rim),
        "active-tab-hot": ((255, 255, 255), light, HOT[2]),
        "none": None,
    }[state]


def face_state(vertical=False, radius=2, open_edges=""):
    def draw(w, h, p, state):
        fill = state_fill(p, state)
        rows = face(w, h, fill, radius, vertical, open_edges=open_edges)
        if state == "outline":
            rows = [[c if c[:3] == HOT[2] else CLEAR for c in row] for row in rows]
        return rows
    return draw


def frame_state(w, h, p, state):
    return frame(w, h, p, state == "active")


def band_state(w, h, p, state):
    return band(w, h, p, state == "active")


def glyph_rows(kind):
    """The four rows of a caption button glyph: normal, highlighted, pressed, inactive."""
    def draw(w, h, p, state):
        colours = {"normal": p["glyph"], "hot": p["text"], "pressed": (255, 255, 255),
                   "inactive": mix(p["glyph"], (255, 255, 255), 0.55)}
        shadow = paint(w, h, shape(kind, w - 1), mix(colours[state], (255, 255, 255), 0.6), 1, 1)
        return paint(w, h, shape(kind, w - 1), colours[state], under=shadow)
    return draw


def glyph(kind):
    def draw(w, h, p, state):
        colour = p["text"] if state != "disabled" else mix(p["text"], (255, 255, 255), 0.6)
        return paint(w, h, shape(kind, w), colour)
    return draw


def pin(w, h, p, state):
    return paint(w, h, shape("pinned" if state == "pinned" else "pin", w), p["text"])


def grip(horizontal_lines):
    """The scroll thumb's grip: three short lines across the thumb."""
    def draw(w, h, p, state):
        colour = p["rim"] if state == "normal" else HOT[2] if state == "hot" else PRESSED[2]
        rows = [[CLEAR] * w for _ in range(h)]
        for k in (1, 3, 5):
            for t in range(1, w - 1):
                x, y = (t, k) if horizontal_lines else (k, t)
                paint(w, h, {(x + 1, y + 1)}, (255, 255, 255), under=rows)
                paint(w, h, {(x, y)}, colour, under=rows)
        return rows
    return draw


def grid_dots(spots):
    return lambda w, h, p, state: dots(w, h, p, spots)


def tear(w, h, p, state):
    return dots(w, h, p, [(x, 2) for x in range(1, w - 1, 3)])


def pane_border(w, h, p, state):
    return [[(mix(p["rim"], p["light"], 0.3) if x == 0 else (255, 255, 255)) + (255,) for x in range(w)]
            for y in range(h)]


def status_back(extended):
    """The status bar's band, which reaches into the frame's border: dimmed with the border in an inactive frame."""
    def draw(w, h, p, state):
        top, bottom = (p["light"], p["dark"]) if not extended else (p["dark"], mix(p["dark"], p["rim"], 0.3))
        rim = p["rim"]
        if state == "inactive":
            top, bottom = mix(top, (255, 255, 255), 0.35), mix(bottom, (255, 255, 255), 0.35)
            rim = mix(rim, (255, 255, 255), 0.4)
        return [[(rim if y == 0 else mix(top, bottom, y / (h - 1))) + (255,) for x in range(w)]
                for y in range(h)]
    return draw


def pointed(direction):
    """A slider thumb pointing one way: a rounded face whose far end narrows to a tip ("b", "t", "r", "l")."""
    inner = face_state(direction in "rl")

    def draw(w, h, p, state):
        rows = inner(w, h, p, state)
        length, across = (h, w) if direction in "bt" else (w, h)
        tip = across // 2
        for along in range(length - tip, length):
            cut = along - (length - tip) + 1
            for k in list(range(cut)) + list(range(across - cut, across)):
                a = along if direction in "br" else length - 1 - along
                x, y = (k, a) if direction in "bt" else (a, k)
                rows[y][x] = CLEAR
        # The slanted edges get the rim the straight ones have.
        rim = state_fill(p, state)[2] + (255,)
        opaque = [[c[3] != 0 for c in row] for row in rows]
        for y in range(h):
            for x in range(w):
                if opaque[y][x] and any(not (0 <= x + dx < w and 0 <= y + dy < h) or not opaque[y + dy][x + dx]
                                        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                    rows[y][x] = rim
        return rows
    return draw


def sign(kind, fill):
    """A face with a plus or minus across its middle in the text colour (the slider's zoom buttons)."""
    inner = face_state(radius=fill)

    def draw(w, h, p, state):
        rows = inner(w, h, p, state)
        cx, cy = w // 2, h // 2
        bar = {(x, cy) for x in range(cx - 3, cx + 4)}
        if kind == "plus":
            bar |= {(cx, y) for y in range(cy - 3, cy + 4)}
        return paint(w, h, bar, p["text"], under=rows)
    return draw


def checks(kind):
    """Check boxes or radio buttons: normal, highlighted, pressed and disabled, for each check state in turn
    (unchecked, checked, and for boxes indeterminate)."""
    box = face_state(radius=7 if kind == "radio" else 1)

    def draw(w, h, p, state):
        mark, look = state.split("/")
        rows = box(w, h, p, "flat" if look == "normal" else look)
        colour = p["text"] if look != "disabled" else mix(p["text"], (255, 255, 255), 0.6)
        if mark == "checked":
            glyph = shape("check", 16) if kind == "check" else \
                {(x, y) for x in range(5, 11) for y in range(5, 11) if (x - 7.5) ** 2 + (y - 7.5) ** 2 <= 7}
            rows = paint(w, h, glyph, colour, under=rows)
        elif mark == "mixed":
            rows = paint(w, h, {(x, y) for x in range(4, 12) for y in range(4, 12)}, colour, under=rows)
        return rows
    return draw


def check_states(marks):
    return tuple(m + "/" + look for m in marks for look in ("normal", "hot", "pressed", "disabled"))


def context(colour):
    """A context category's part: a face tinted by the category's colour, the rim that colour darkened."""
    def draw(w, h, p, state):
        tint = CONTEXTS[colour]
        fill = (mix(tint, (255, 255, 255), 0.75), mix(tint, (255, 255, 255), 0.35), mix(tint, (0, 0, 0), 0.25))
        if state in ("hot", "pressed"):
            fill = (HOT[0], fill[1], fill[2])
        elif state in ("active-tab", "active-tab-hot"):
            fill = ((255, 255, 255), fill[1], HOT[2] if state == "active-tab-hot" else fill[2])
        return face(w, h, fill, 2)
    return draw


def separator(w, h, p, state):
    """A one-pixel groove: a dark line with a light one beside it, fading at both ends."""
    rows = [[CLEAR] * w for _ in range(h)]
    for y in range(h):
        fade = min(y, h - 1 - y) / (h / 4)
        alpha = int(255 * min(1.0, fade))
        rows[y][0] = mix(p["dark"], p["rim"], 0.5) + (alpha,)
        rows[y][1] = (255, 255, 255, alpha)
    return rows


def launch_icon(w, h, p, state):
    """The panel launcher's corner arrow."""
    colour = p["text"] if state != "disabled" else mix(p["text"], (255, 255, 255), 0.6)
    arrow = {(x, 1) for x in range(1, 5)} | {(1, y) for y in range(1, 5)} | {(i, i) for i in range(1, w - 1)} | \
        {(x, h - 2) for x in range(w - 5, w - 1)} | {(w - 2, y) for y in range(h - 5, h - 1)}
    return paint(w, h, arrow, colour)


def placeholder(w, h, p, state):
    """The image of an element without one: a framed, lightly shaded square."""
    fill = state_fill(p, "normal" if state == "normal" else "disabled")
    return face(w, h, (fill[0], fill[1], fill[2]), 1)


def popup_border(w, h, p, state):
    return [[(p["rim"] if x in (0, w - 1) or y in (0, h - 1) else
              (255, 255, 255) if x in (1, w - 2) or y in (1, h - 2) else mix(p["light"], (255, 255, 255), 0.6))
             + (255,) for x in range(w)] for y in range(h)]


# ---- The images: one line each ----
# (base name, size of one image, states side by side, renderer corners or None for an image strip, drawer);
# caption button glyphs stack their four rows in one image instead ("rows").

CAPTION_ROWS = ("normal", "hot", "pressed", "inactive")

# The seven colours of context categories, by the letter their images carry.
CONTEXTS = {"R": (226, 96, 96), "O": (240, 150, 70), "Y": (236, 204, 70), "G": (110, 186, 96),
            "B": (96, 150, 222), "I": (128, 116, 206), "V": (194, 106, 194)}

# Ribbon buttons: highlighted, pressed, checked, checked and highlighted, disabled.
BUTTON = ("hot", "pressed", "checked", "checked-hot", "disabled")
# Members of a button group are framed in every state: normal, highlighted, pressed, checked, checked and
# highlighted; a split member's part adds the light highlight of the part beside the hot one (5 and 6).
GROUP = ("normal", "hot", "pressed", "checked", "checked-hot")
GROUP_MENU = GROUP + ("hot-light", "hot-light")
# Category tabs: normal (nothing drawn), highlighted, highlighted and pressed, active, active and highlighted.
TAB = ("none", "hot", "pressed", "active-tab", "active-tab-hot")


def ribbon_images():
    lines = [
        ("RB_CAT_BACK", (20, 30), ("bar",), (3, 3, 3, 3), face_state(radius=3)),
        ("RB_CAT_TAB", (20, 24), TAB, (4, 4, 4, 1), face_state(radius=3)),
        ("RB_CAT_TAB_SEP", (2, 20), ("normal",), None, separator),
        ("RB_BTN_PAGE_L", (12, 24), ("normal", "hot", "pressed"), (3, 3, 3, 3), face_state()),
        ("RB_BTN_PAGE_R", (12, 24), ("normal", "hot", "pressed"), (3, 3, 3, 3), face_state()),
        ("RB_PNL_BACK_T", (20, 20), ("bar", "hot"), (3, 3, 3, 0), face_state(radius=3, open_edges="b")),
        ("RB_PNL_BACK_B", (20, 16), ("normal", "hot"), (3, 0, 3, 3), face_state(radius=3, open_edges="t")),
        ("RB_BTN_LAUNCH", (14, 14), ("hot", "pressed", "disabled"), (2, 2, 2, 2), face_state()),
        ("RB_BTN_LAUNCH_ICON", (8, 8), ("normal", "hot", "pressed", "disabled"), None, launch_icon),
        ("RB_PNL_SEPARATOR", (2, 60), ("normal",), None, separator),
        ("RB_PNL_QAT", (20, 26), ("bar",), (3, 3, 3, 3), face_state(radius=3)),
    ]
    for name in ("GRP_F", "GRP_M", "GRP_L", "GRP_S"):
        lines.append(("RB_BTN_" + name, (16, 22), GROUP, (3, 3, 3, 3), face_state(radius=0 if name == "GRP_M" else 2)))
    for place in "FML":
        for part in "CM":
            lines.append(("RB_BTN_GRPMENU_%s_%s" % (place, part), (16, 22), GROUP_MENU, (3, 3, 3, 3), face_state()))
    lines += [
        ("RB_BTN_NORMAL_S", (22, 22), BUTTON, (3, 3, 3, 3), face_state()),
        ("RB_BTN_NORMAL_B", (40, 66), BUTTON, (3, 3, 3, 3), face_state()),
        ("RB_BTN_DEF", (40, 86), ("bar", "hot", "pressed"), (4, 4, 4, 4), face_state(radius=3)),
        ("RB_BTN_DEF_ICON", (40, 40), ("bar",), (4, 4, 4, 4), face_state(radius=3)),
        ("RB_BTN_DEF_IMAGE", (16, 16), ("normal", "disabled"), None, placeholder),
        ("RB_BTN_DEF_QAT", (22, 22), ("bar", "hot", "pressed", "disabled"), (3, 3, 3, 3), face_state()),
        ("RB_BTN_DEF_QAT_ICON", (18, 18), ("bar",), (3, 3, 3, 3), face_state()),
    ]
    for axis, size in (("H", (14, 22)), ("V", (40, 24))):
        for part in "CM":
            lines.append(("RB_BTN_MENU_%s_%s" % (axis, part), size, BUTTON, (3, 3, 3, 3), face_state()))
    lines += [
        ("RB_BTN_CHECK", (16, 16), check_states(("unchecked", "checked", "mixed")), (0, 0, 0, 0), checks("check")),
        ("RB_BTN_RADIO", (16, 16), check_states(("unchecked", "checked")), (0, 0, 0, 0), checks("radio")),
        ("RB_BTN_PUSH", (20, 22), ("normal", "hot", "pressed", "disabled"), (3, 3, 3, 3), face_state()),
        ("RB_BTN_GRP", (16, 16), ("outline",), (3, 3, 3, 3), face_state()),
        ("RB_BTN_PALETTE_T", (14, 18), ("bar", "hot", "pressed", "disabled"), (2, 2, 2, 2), face_state(radius=0)),
        ("RB_BTN_PALETTE_M", (14, 18), ("bar", "hot", "pressed", "disabled"), (2, 2, 2, 2), face_state(radius=0)),
        ("RB_BTN_PALETTE_B", (14, 18), ("bar", "hot", "pressed", "disabled"), (2, 2, 2, 2), face_state(radius=0)),
        ("RB_CTX_PNL_BACK_T", (20, 20), ("flat", "hot"), (3, 3, 3, 0), face_state(radius=3, open_edges="b")),
        ("RB_CTX_PNL_BACK_B", (20, 16), ("normal", "hot"), (3, 0, 3, 3), face_state(radius=3, open_edges="t")),
        ("RB_CTX_SEPARATOR", (12, 12), ("outline",), (3, 3, 3, 3), face_state()),
        # The application button: normal, highlighted, pressed, on a round face with a ring round a 32 x 32 image.
        ("RB_BTN_MAIN", (44, 44), ("normal", "hot", "pressed"), (0, 0, 0, 0), face_state(radius=21)),
        ("RB_PNL_MAIN", (20, 20), ("flat",), (6, 6, 6, 6), face_state(radius=3)),
        ("RB_PNL_MAIN_BRD", (12, 12), ("normal",), (3, 3, 3, 3), popup_border),
        ("RB_BTN_PNL_MAIN", (20, 22), ("normal", "hot", "pressed"), (3, 3, 3, 3), face_state()),
        ("RB_CAPTION_QA", (20, 22), ("bar",), (8, 3, 8, 3), face_state(radius=4)),
        ("RB_CAPTION_QA_GLASS", (20, 22), ("flat",), (8, 3, 8, 3), face_state(radius=4)),
        ("RB_BTN_STATUS_PANE", (16, 22), ("hot", "pressed", "checked"), (2, 2, 2, 2), face_state(radius=0)),
        ("RB_SLIDER_THUMB", (11, 16), ("normal", "hot", "pressed"), (2, 2, 2, 6), pointed("b")),
        ("RB_SLIDER_THUMB_H", (11, 16), ("normal", "hot", "pressed"), (2, 2, 2, 2), face_state()),
        ("RB_SLIDER_THUMB_T", (11, 16), ("normal", "hot", "pressed"), (2, 6, 2, 2), pointed("t")),
        ("RB_SLIDER_THUMB_R", (16, 11), ("normal", "hot", "pressed"), (2, 2, 6, 2), pointed("r")),
        ("RB_SLIDER_THUMB_V", (16, 11), ("normal", "hot", "pressed"), (2, 2, 2, 2), face_state(True)),
        ("RB_SLIDER_THUMB_L", (16, 11), ("normal", "hot", "pressed"), (6, 2, 2, 2), pointed("l")),
        ("RB_SLIDER_BTN_PLUS", (14, 14), ("normal", "hot", "pressed"), (0, 0, 0, 0), sign("plus", 6)),
        ("RB_SLIDER_BTN_MINUS", (14, 14), ("normal", "hot", "pressed"), (0, 0, 0, 0), sign("minus", 6)),
        ("RB_PROGRESS_BACK", (16, 12), ("track",), (3, 3, 3, 3), face_state()),
        ("RB_PROGRESS_NORMAL", (16, 10), ("checked",), (1, 1, 1, 1), face_state(radius=0)),
        ("RB_PROGRESS_NORMAL_EXT", (4, 10), ("hot",), (0, 1, 1, 1), face_state(radius=0)),
        ("RB_PROGRESS_INFINITY", (32, 10), ("checked-hot",), (2, 1, 2, 1), face_state(radius=0)),
        ("RB_PROGRESS_BACK_V", (12, 20), ("track",), (3, 3, 3, 3), face_state(True)),
        ("RB_PROGRESS_NORMAL_V", (10, 16), ("checked",), (1, 1, 1, 1), face_state(True, 0)),
        ("RB_PROGRESS_NORMAL_EXT_V", (10, 4), ("hot",), (1, 0, 1, 1), face_state(True, 0)),
        ("RB_PROGRESS_INFINITY_V", (10, 32), ("checked-hot",), (1, 2, 1, 2), face_state(True, 0)),
        ("RB_BRD_QAT", (12, 12), ("normal",), (3, 3, 3, 3), popup_border),
        ("RB_BRD_FLOATY", (12, 12), ("normal",), (3, 3, 3, 3), popup_border),
        ("RB_BRD_PNL", (12, 12), ("normal",), (3, 3, 3, 3), popup_border),
        ("RB_KEYTIP_BACK", (12, 14), ("active-tab",), (3, 3, 3, 3), face_state()),
    ]
    # Context categories: each colour's collapsed-panel button, caption, tab and background, sharing the
    # geometry of the CONTEXT_PARTS line of the same part.
    for letter in CONTEXTS:
        for part, size, states in CONTEXT_PARTS:
            lines.append(("RB_CTX_%s_%s" % (letter, part), size, states, CONTEXT_CORNERS[part], context(letter)))
    return lines


CONTEXT_PARTS = (("BTN_DEF", (40, 86), ("normal", "hot", "pressed")), ("CAT_CAPTION", (20, 24), ("normal",)),
                 ("CAT_TAB", (20, 24), TAB), ("CAT_BACK", (20, 30), ("normal",)))
CONTEXT_CORNERS = {"BTN_DEF": (4, 4, 4, 4), "CAT_CAPTION": (3, 3, 3, 0), "CAT_TAB": (4, 4, 4, 1),
                   "CAT_BACK": (3, 3, 3, 3)}


def caption_glyphs():
    lines = []
    for kind in ("close", "restore", "maximize", "minimize", "help"):
        name = "SYS_BTN_" + kind.upper()
        lines.append((name, (10, 10), CAPTION_ROWS, "rows", glyph_rows(kind)))
        lines.append((name + "_S", (8, 8), CAPTION_ROWS, "rows", glyph_rows(kind)))
    return lines


def scroll_bar_parts():
    lines = []
    for letter, vertical in (("H", False), ("V", True)):
        for digit, radius in ((1, 2), (2, 0)):
            suffix = "_%d" % digit
            lines += [
                ("SB_%s_BACK%s" % (letter, suffix), (16, 16), ("track", "track-pressed"), (2, 2, 2, 2),
                 face_state(vertical, radius)),
                ("SB_%s_ITEM%s" % (letter, suffix), (16, 16), ("normal", "bar", "hot", "pressed"), (3, 3, 3, 3),
                 face_state(vertical, radius)),
                ("SB_%s_THUMB_BACK%s" % (letter, suffix), (16, 16), ("normal", "hot", "pressed"), (3, 3, 3, 3),
                 face_state(vertical, radius)),
                ("SB_%s_THUMB_ICON%s" % (letter, suffix), (8, 8), ("normal", "hot", "pressed"), (0, 0, 0, 0),
                 grip(not vertical)),
            ]
    return lines


IMAGES = [
    ("MAINBRD_CAPTION", (16, 30), ("active", "inactive"), (4, 4, 4, 1), band_state),
    ("MAINBRD", (12, 12), ("active", "inactive"), (4, 4, 4, 4), frame_state),
    ("MDICHILDBRD", (12, 12), ("active", "inactive"), (4, 4, 4, 4), frame_state),
    ("DIALOGBRD", (12, 12), ("active", "inactive"), (4, 4, 4, 4), frame_state),
    ("SYS_BTN_BACK", (18, 18), ("hot", "pressed"), (3, 3, 3, 3), face_state()),
    ("SYS_BTN_CLOSE_BACK", (18, 18), ("close-hot", "close-pressed"), (3, 3, 3, 3), face_state()),
] + caption_glyphs() + [
    ("MENU_ITEM_BACK", (22, 22), ("checked", "disabled"), (3, 3, 3, 3), face_state()),
    ("MENU_ITEM_MARKER_C", (16, 16), ("normal", "disabled"), None, glyph("check")),
    ("MENU_ITEM_MARKER_R", (16, 16), ("normal", "disabled"), None, glyph("radio")),
    ("MENU_ITEM_PIN", (16, 16), ("normal", "pinned"), None, pin),
    ("MENU_ITEM_SHOWALL", (16, 10), ("flat",), (3, 3, 3, 3), face_state()),
    ("MENU_BTN", (16, 16), ("hot",), (3, 3, 3, 3), face_state()),
    ("MENU_BTN_DISABLED", (16, 16), ("outline",), (3, 3, 3, 3), face_state()),
    ("MENU_BTN_V_SEPARATOR", (16, 16), ("outline", "outline"), (3, 3, 3, 3), face_state()),
    ("MENU_BTN_SCROLL_T", (16, 10), ("flat", "hot"), (3, 3, 3, 3), face_state()),
    ("MENU_BTN_SCROLL_B", (16, 10), ("flat", "hot"), (3, 3, 3, 3), face_state()),
    ("GRIPPER", (4, 4), ("normal",), None, grid_dots([(1, 1)])),
    ("TEAR", (16, 6), ("normal",), None, tear),
    # Toolbar buttons by index: checked and disabled, hot, pressed style, checked and pressed, checked and hot.
    ("TB_BTN", (16, 16), ("checked-disabled", "hot", "pressed", "checked-pressed", "checked-hot"), (3, 3, 3, 3),
     face_state()),
    ("MB_BTN", (16, 16), ("hot", "pressed", "checked"), (3, 3, 3, 3), face_state()),
    ("POPMENU_BRD", (12, 12), ("normal",), (3, 3, 3, 3), popup_border),
    ("POPMENU_RSB", (16, 10), ("normal",), (2, 2, 2, 2), face_state(radius=0)),
    ("POPMENU_RSB_ICON_HV", (8, 8), ("normal",), None, grid_dots([(5, 1), (3, 3), (5, 3), (1, 5), (3, 5), (5, 5)])),
    ("POPMENU_RSB_ICON_HVT", (8, 8), ("normal",), None, grid_dots([(5, 5), (3, 3), (5, 3), (1, 1), (3, 1), (5, 1)])),
    ("POPMENU_RSB_ICON_V", (8, 8), ("normal",), None, grid_dots([(1, 3), (3, 3), (5, 3)])),
    # The status bar's band by the frame's state: active, inactive.
    ("SB_BACK", (16, 22), ("active", "inactive"), (1, 3, 1, 1), status_back(False)),
    ("SB_BACK_EXT", (16, 22), ("active", "inactive"), (1, 3, 1, 1), status_back(True)),
    ("SB_PANEBRD", (2, 18), ("normal",), None, pane_border),
    ("SB_SIZEBOX", (12, 12), ("normal",), None,
     grid_dots([(9, 1), (6, 4), (9, 4), (3, 7), (6, 7), (9, 7), (0, 10), (3, 10), (6, 10), (9, 10)])),
] + scroll_bar_parts() + [
    ("COMBOBOX_BTN", (14, 20), ("normal", "hot", "pressed", "disabled"), (2, 2, 2, 2), face_state()),
    ("TASKPANE_SCROLL_BTN", (16, 12), ("flat", "hot"), (3, 3, 3, 3), face_state()),
    # 3D tabs by index: idle, hot, active of a style before version 20, active, active and hot.
    ("TAB_3D", (20, 20), ("inactive-tab", "hot", "active-tab", "active-tab", "active-tab"), (4, 4, 4, 1),
     face_state(radius=3)),
    ("TAB_FLAT", (20, 20), ("flat", "inactive-tab", "active-tab"), (2, 2, 2, 1), face_state(radius=0)),
    # Outlook bar: page buttons normal, highlighted, pressed, pressed and highlighted; the splitter; the back.
    ("OUTLOOK_BTN_PAGE", (20, 24), ("bar", "hot", "pressed", "checked-hot"), (2, 2, 2, 2), face_state(radius=0)),
    ("OUTLOOK_SPLITTER", (16, 7), ("normal",), (1, 1, 1, 1), face_state(radius=0)),
    ("OUTLOOK_BAR_BACK", (16, 16), ("flat",), (1, 1, 1, 1), face_state(radius=0)),
    # Slider thumbs by direction: normal, highlighted, pressed, disabled.
    ("SLIDER_THUMB_B", (11, 20), ("normal", "hot", "pressed", "disabled"), (2, 2, 2, 7), pointed("b")),
    ("SLIDER_THUMB_H", (11, 20), ("normal", "hot", "pressed", "disabled"), (2, 2, 2, 2), face_state()),
    ("SLIDER_THUMB_T", (11, 20), ("normal", "hot", "pressed", "disabled"), (2, 7, 2, 2), pointed("t")),
    ("SLIDER_THUMB_R", (20, 11), ("normal", "hot", "pressed", "disabled"), (2, 2, 7, 2), pointed("r")),
    ("SLIDER_THUMB_V", (20, 11), ("normal", "hot", "pressed", "disabled"), (2, 2, 2, 2), face_state(True)),
    ("SLIDER_THUMB_L", (20, 11), ("normal", "hot", "pressed", "disabled"), (7, 2, 2, 2), pointed("l")),
    # Calculator keys: number, extended and user keys, then highlighted and pressed.
    ("CALC_BTN", (20, 20), ("bar", "normal", "flat", "hot", "pressed"), (3, 3, 3, 3), face_state()),
] + ribbon_images()


def image_rows(line, palette):
    name, (w, h), states, corners, draw = line
    images = [draw(w, h, palette, state) for state in states]
    return stacked(images) if corners == "rows" else side_by_side(images)


# ---- The style text ----

def rgb(c):
    return "%d, %d, %d" % c


def renderer(name):
    """The renderer element's inner text of an image line."""
    _, (w, h), states, corners, _ = LINES[name]
    return "<SIZE>%d, %d</SIZE><CORNERS>%d, %d, %d, %d</CORNERS>" % ((w, h) + corners)


def strip(name):
    _, (w, h), _, _, _ = LINES[name]
    return "<SIZE>%d, %d</SIZE>" % (w, h)


LINES = {line[0]: line for line in IMAGES}


def luminance(c):
    """The relative luminance of an RGB colour, as the accessibility guidelines define it."""
    def channel(v):
        v /= 255.0
        return v / 12.92 if v <= 0.03928 else ((v + 0.055) / 1.055) ** 2.4
    return 0.2126 * channel(c[0]) + 0.7152 * channel(c[1]) + 0.0722 * channel(c[2])


def contrast(a, b):
    la, lb = luminance(a) + 0.05, luminance(b) + 0.05
    return max(la, lb) / min(la, lb)


def scale(c, percent):
    """A colour scaled as the looks scale a caption colour for its gradient (CUIXDrawManager::ScaleColor)."""
    return tuple(min(255, x * percent // 100) for x in c)


def readable(text, backs, least=4.5):
    """The text colour, or the nearest mix of it towards black or white, that reads on every one of the
    backgrounds at least `least` to 1 (text a user must read)."""
    targets = sorted(((0, 0, 0), (255, 255, 255)), key=lambda t: -min(contrast(t, b) for b in backs))
    for target in targets:
        for k in range(101):
            c = mix(text, target, k / 100.0)
            if min(contrast(c, b) for b in backs) >= least:
                return c
    return targets[0]


def el(tag, inner):
    return "<%s>%s</%s>" % (tag, inner, tag)


def style_text(style, number="2007", prefix=None, ribbon=None, generation="2"):
    """The style text of a palette: number is VERSION/NUMBER, generation VERSION/TYPE, prefix the image prefix
    (the 2007 one by default), ribbon the writer of the RIBBON section (ribbon_section by default)."""
    p = PALETTES[style]
    light, dark, rim, text = p["light"], p["dark"], p["rim"], p["text"]
    black = style == "black"
    white = (255, 255, 255)
    # The captions' texts read on their gradients: a docking pane's runs from the caption colour to 95 per cent
    # of it when active and from 115 per cent of the inactive colour to it when inactive; the frame's from the
    # start colour to the finish colour. The black style's inactive caption stays dark under its light text.
    inactive_caption = mix(p["caption"][1], white, 0.15 if black else 0.35)
    inactive_start = mix(p["caption"][0], white, 0.15 if black else 0.35)
    caption_text = readable(p["caption_text"], (p["caption"][1], scale(p["caption"][1], 95)) + p["caption"])
    inactive_caption_text = readable(mix(p["caption_text"], white, 0.4) if not black else (170, 170, 170),
                                     (inactive_caption, scale(inactive_caption, 115)))
    inactive_title_text = readable(mix(p["caption_text"], white, 0.4), (inactive_start, inactive_caption))
    sections = []
    sections.append(el("VERSION", el("NUMBER", number) + el("TYPE", generation) +
                       el("ID_PREFIX", prefix if prefix is not None else PREFIXES[style])))
    sections.append(el("GLOBALS", "".join([
        el("BarText", rgb(text)), el("BarFace", rgb(dark)), el("ActiveCaption", rgb(p["caption"][1])),
        el("CaptionText", rgb(caption_text)), el("InactiveCaption", rgb(inactive_caption)),
        el("InactiveCaptionText", rgb(inactive_caption_text)),
        el("BarShadow", rgb(mix(dark, rim, 0.5))), el("BarDkShadow", rgb(rim)), el("BarLight", rgb(light)),
        el("BarHilite", rgb(white)), el("FloatToolBarBorder", rgb(rim)),
        el("HighlightGradientDark", rgb(HOT[1])), el("HighlightGradientLight", rgb(HOT[0])),
        el("HighlightDnGradientDark", rgb(PRESSED[0])), el("HighlightDnGradientLight", rgb(PRESSED[1])),
        el("HighlightCheckedGradientDark", rgb(CHECKED[1])), el("HighlightCheckedGradientLight", rgb(CHECKED[0])),
        el("PressedButtonBorder", rgb(PRESSED[2])),
        el("MenuShadowColor", rgb(mix(rim, (0, 0, 0), 0.3))), el("DlgBackColor", rgb(light)),
        el("DlgButtonsAreaColor", rgb(dark)),
        el("TOOLTIP", el("ROUNDED_CORNERS", "TRUE") + el("COLOR_FILL", rgb(white)) +
           el("COLOR_FILLGRADIENT", rgb(light)) + el("GRADIENT_ANGLE", "90") + el("COLOR_TEXT", rgb((76, 76, 76))) +
           el("COLOR_BORDER", rgb(rim))),
    ])))
    buttons = el("NORMAL", el("IconSize", "10, 10") + renderer("SYS_BTN_BACK")) + \
        el("SMALL", el("IconSize", "8, 8") + renderer("SYS_BTN_BACK"))
    sections.append(el("MAINWND", "".join([
        el("CAPTION", "".join([
            el("ActiveStart", rgb(p["caption"][0])), el("ActiveFinish", rgb(p["caption"][1])),
            el("InactiveStart", rgb(inactive_start)), el("InactiveFinish", rgb(inactive_caption)),
            el("ActiveText", rgb(caption_text)), el("InactiveText", rgb(inactive_title_text)),
            el("ActiveTitleText", rgb(caption_text)), el("InactiveTitleText", rgb(inactive_title_text)),
            el("TextCenter", "TRUE"), el("BORDER", renderer("MAINBRD_CAPTION")), el("BUTTONS", buttons)])),
        el("BORDER", renderer("MAINBRD")), el("BORDER_MDICHILD", renderer("MDICHILDBRD")),
        el("BORDER_DIALOG", renderer("DIALOGBRD")), el("MainClientArea", rgb(p["client"])),
    ])))
    sections.append(el("MENU", "".join([
        el("Light", rgb(mix(light, white, 0.6))), el("Border", rgb(rim)),
        el("Separator1", rgb(mix(dark, rim, 0.3))), el("Separator2", rgb(white)),
        el("GroupBackground", rgb(dark)), el("GroupText", rgb(text)), el("ItemBorder", rgb(HOT[2])),
        el("BorderSize", "1"),
        el("ItemBack", renderer("MENU_ITEM_BACK")), el("ItemCheck", strip("MENU_ITEM_MARKER_C")),
        el("ItemRadio", strip("MENU_ITEM_MARKER_R")), el("ItemPin", strip("MENU_ITEM_PIN")),
        el("ItemShowAll", renderer("MENU_ITEM_SHOWALL")), el("Highlighted", renderer("MENU_BTN")),
        el("HighlightedDisabled", renderer("MENU_BTN_DISABLED")),
        el("ButtonBorder", renderer("MENU_BTN_V_SEPARATOR")),
        el("ScrollBtn_T", renderer("MENU_BTN_SCROLL_T")), el("ScrollBtn_B", renderer("MENU_BTN_SCROLL_B")),
        el("TextNormal", rgb((0, 0, 0))), el("TextHighlighted", rgb((0, 0, 0))),
        el("TextDisabled", rgb((141, 141, 141))),
        el("COLORS", el("Black", rgb(p["glyph"] if not black else (0, 0, 0))) + el("Gray", rgb(rim))),
    ])))
    scroll = ""
    for letter, tag in (("H", "HORZ"), ("V", "VERT")):
        parts = "".join(el(part + suffix, renderer("SB_%s_%s%s" % (letter, part, suffix)))
                        for suffix in ("_1", "_2") for part in ("BACK", "ITEM", "THUMB_BACK", "THUMB_ICON"))
        scroll += el(tag, parts)
    menubar_text = caption_text if black else text
    sections.append(el("BARS", "".join([
        el("DEFAULT", el("Bkgnd", rgb(dark)) + el("GradientLight", rgb(light)) + el("GradientDark", rgb(dark))),
        el("TOOLBAR", "".join([
            el("GradientLight", rgb(mix(light, white, 0.5))), el("GradientDark", rgb(light)),
            el("GradientVertLight", rgb(light)), el("GradientVertDark", rgb(mix(light, white, 0.5))),
            el("CustomizeButtonGradientLight", rgb(light)), el("CustomizeButtonGradientDark", rgb(rim)),
            el("GRIPPER", strip("GRIPPER")), el("TEAR", strip("TEAR")), el("BUTTON", renderer("TB_BTN")),
            el("TextNormal", rgb(text)), el("TextHighlighted", rgb(text)),
            el("TextDisabled", rgb(mix(text, white, 0.55))), el("BottomLineColor", rgb(rim))])),
        el("MENUBAR", "".join([
            el("GradientLight", rgb(p["caption"][0])), el("GradientDark", rgb(p["caption"][1])),
            el("TextNormal", rgb(menubar_text)), el("TextHighlighted", rgb(text)),
            el("TextDisabled", rgb(mix(menubar_text, white, 0.5))), el("BUTTON", renderer("MB_BTN"))])),
        el("POPUPBAR", el("BORDER", renderer("POPMENU_BRD")) + el("RESIZEBAR", "".join([
            el("BACK", renderer("POPMENU_RSB")), el("ICON_HV", strip("POPMENU_RSB_ICON_HV")),
            el("ICON_HVT", strip("POPMENU_RSB_ICON_HVT")), el("ICON_V", strip("POPMENU_RSB_ICON_V"))]))),
        el("STATUSBAR", "".join([
            el("BACK", renderer("SB_BACK")), el("BACK_EXT", renderer("SB_BACK_EXT")),
            el("PANEBORDER", strip("SB_PANEBRD")), el("SIZEBOX", strip("SB_SIZEBOX")),
            el("TextNormal", rgb(text)), el("TextDisabled", rgb(mix(text, white, 0.55)))])),
        el("CAPTIONBAR", el("GradientLight", rgb(light)) + el("GradientDark", rgb(dark)) +
           el("TextNormal", rgb(text)) + el("TextMessage", rgb(text))),
        el("SCROLLBAR", scroll),
    ])))
    sections.append(el("EDIT", el("BorderNormal", rgb(mix(dark, rim, 0.5))) + el("BorderHighlighted", rgb(HOT[2])) +
                       el("BorderDisabled", rgb(mix(dark, white, 0.3))) + el("Selection", rgb((49, 106, 197)))))
    sections.append(el("COMBO", "".join([
        el("BorderNormal", rgb(mix(dark, rim, 0.5))), el("BorderHighlighted", rgb(HOT[2])),
        el("BorderDisabled", rgb(mix(dark, white, 0.3))), el("Selection", rgb((49, 106, 197))),
        el("BUTTON", el("GradientStartNormal", rgb(light)) + el("GradientFinishNormal", rgb(dark)) +
           el("BtnBorderNormal", rgb(mix(dark, rim, 0.5))) + el("IMAGE", renderer("COMBOBOX_BTN")))])))
    group = "".join([
        el("NORMAL", el("CAPTION", "".join([
            el("DarkNormal", rgb(dark)), el("LightNormal", rgb(light)), el("DarkHighlighted", rgb(HOT[1])),
            el("LightHighlighted", rgb(HOT[0])), el("TextNormal", rgb(text)), el("TextHighlighted", rgb(text))])) +
            el("AREA", el("DarkNormal", rgb(mix(light, white, 0.5))) + el("LightNormal", rgb(white)))),
        el("SPECIAL", el("CAPTION", "".join([
            el("DarkNormal", rgb(rim)), el("LightNormal", rgb(mix(rim, white, 0.3))),
            el("DarkHighlighted", rgb(HOT[1])), el("LightHighlighted", rgb(HOT[0])),
            el("TextNormal", rgb(white)), el("TextHighlighted", rgb(text))])) +
            el("AREA", el("DarkNormal", rgb(light)) + el("LightNormal", rgb(white)))),
        el("BORDER", rgb(rim))])
    sections.append(el("TASK", el("GradientDark", rgb(dark)) + el("GradientLight", rgb(light)) +
                       el("GROUP", group) + el("SCROLL_BUTTON", renderer("TASKPANE_SCROLL_BTN"))))

    def tab_look(image):
        return "".join([el("BUTTON", renderer(image)), el("Face", rgb(light)), el("Black", rgb(rim)),
                        el("Dark", rgb(dark)), el("DarkShadow", rgb(mix(rim, (0, 0, 0), 0.3))),
                        el("Light", rgb(mix(light, white, 0.5))), el("Highlight", rgb(white))])
    flat_pens = "".join([el("BorderInnerNormal", rgb(white)), el("BorderInnerActive", rgb(white)),
                         el("BorderOuterNormal", rgb(dark)), el("BorderOuterActive", rgb(rim))])
    sections.append(el("TABS", el("TextColorActive", rgb(text)) + el("TextColorInactive", rgb(text)) +
                       el("TextColorHighlighted", rgb(text)) +
                       # The 3D tabs (the MDI tabs) sit on the light tab face: their labels take the style's text
                       # colour, not the menu bar's, which is light on the dark styles' dark menu bar.
                       el("3D", tab_look("TAB_3D") + el("TextActive", rgb(text)) + el("TextInactive", rgb(text)) +
                          el("TextHighlighted", rgb(text))) +
                       el("FLAT", tab_look("TAB_FLAT") + flat_pens)))
    sections.append(el("HEADER", "".join([
        el("NormalStart", rgb(white)), el("NormalFinish", rgb(light)), el("NormalBorder", rgb(mix(dark, rim, 0.4))),
        el("TextNormal", rgb(text)), el("HighlightedStart", rgb(HOT[0])), el("HighlightedFinish", rgb(HOT[1])),
        el("HighlightedBorder", rgb(HOT[2])), el("TextHighlighted", rgb(text)),
        el("PressedStart", rgb(PRESSED[0])), el("PressedFinish", rgb(PRESSED[1])),
        el("PressedBorder", rgb(PRESSED[2])), el("TextPressed", rgb(text))])))
    # The ribbon's tabs sit on the ribbon bar's light face, not on the Black styles' dark menu bar: their labels
    # take the style's text colour.
    sections.append((ribbon or ribbon_section)(p, text))
    sections += control_sections(p)
    return "<STYLE>\n" + "\n".join("  " + s for s in sections) + "\n</STYLE>\n"


def ribbon_section(p, tab_text, v2010=False):
    """RIBBON of a style whose palette is p; tab_text is the menu bar's text colour the tabs share. The 2010 form
    (v2010) adds the tab frame, the minimize glyph, the panel group separator, the context categories' glow,
    separator and panel, and BACKSTAGE; its panels have one background (BACK/FULL) and its panel buttons no
    text colours of their own."""
    light, dark, rim, text = p["light"], p["dark"], p["rim"], p["text"]
    white = (255, 255, 255)
    disabled = mix(text, white, 0.55)
    buttons = "".join(el(tag, renderer(image)) for tag, image in [
        ("BUTTON_GROUP_F", "RB_BTN_GRP_F"), ("BUTTON_GROUP_M", "RB_BTN_GRP_M"), ("BUTTON_GROUP_L", "RB_BTN_GRP_L"),
        ("BUTTON_GROUP_S", "RB_BTN_GRP_S")] + [
        ("BUTTON_GROUPMENU_%s_%s" % (place, part), "RB_BTN_GRPMENU_%s_%s" % (place, part))
        for place in "FML" for part in "CM"] + [
        ("BUTTON_NORMAL_S", "RB_BTN_NORMAL_S"), ("BUTTON_NORMAL_B", "RB_BTN_NORMAL_B"),
        ("BUTTON_DEFAULT", "RB_BTN_DEF"), ("BUTTON_DEFAULT_ICON", "RB_BTN_DEF_ICON")])
    buttons += el("BUTTON_DEFAULT_IMAGE", strip("RB_BTN_DEF_IMAGE"))
    buttons += "".join(el(tag, renderer(image)) for tag, image in [
        ("BUTTON_DEFAULT_QAT", "RB_BTN_DEF_QAT"), ("BUTTON_DEFAULT_QAT_ICON", "RB_BTN_DEF_QAT_ICON"),
        ("BUTTON_MENU_H_C", "RB_BTN_MENU_H_C"), ("BUTTON_MENU_H_M", "RB_BTN_MENU_H_M"),
        ("BUTTON_MENU_V_C", "RB_BTN_MENU_V_C"), ("BUTTON_MENU_V_M", "RB_BTN_MENU_V_M"),
        ("BUTTON_CHECK", "RB_BTN_CHECK"), ("BUTTON_RADIO", "RB_BTN_RADIO"), ("BUTTON_PUSH", "RB_BTN_PUSH"),
        ("BUTTON_GROUP", "RB_BTN_GRP"), ("BUTTON_PNL_T", "RB_BTN_PALETTE_T"),
        ("BUTTON_PNL_M", "RB_BTN_PALETTE_M"), ("BUTTON_PNL_B", "RB_BTN_PALETTE_B")])
    if v2010:
        buttons += el("BUTTON_MINIMIZE_ICON", strip("RB_BTN_MINIMIZE_ICON")) + \
            el("BUTTON_GROUP_SEPARATOR", renderer("RB_BTN_GRP_SEPARATOR"))
    else:
        buttons += el("TextNormal", rgb(text)) + el("TextHighlighted", rgb(text)) + el("TextDisabled", rgb(disabled))
    edit = "".join([
        el("Normal", rgb(mix(light, white, 0.5))), el("Highlighted", rgb(white)), el("Disabled", rgb(light)),
        el("Pressed", rgb(white)), el("BorderNormal", rgb(mix(dark, rim, 0.5))), el("BorderHighlighted", rgb(HOT[2])),
        el("BorderDisabled", rgb(mix(dark, white, 0.3))), el("BorderPressed", rgb(HOT[2])),
        el("Selection", rgb((49, 106, 197))),
        el("BUTTON", el("GradientStartNormal", rgb(light)) + el("GradientFinishNormal", rgb(dark)) +
           el("BtnBorderNormal", rgb(mix(dark, rim, 0.5))) + el("IMAGE", renderer("COMBOBOX_BTN")))])
    panel_back = el("FULL", renderer("RB_PNL_BACK")) if v2010 else \
        el("TOP", renderer("RB_PNL_BACK_T")) + el("BOTTOM", renderer("RB_PNL_BACK_B"))
    panel = "".join([
        el("BACK", panel_back),
        el("CAPTION", el("LAUNCH_BTN", renderer("RB_BTN_LAUNCH")) + el("LAUNCH_ICON", strip("RB_BTN_LAUNCH_ICON")) +
           el("TextNormal", rgb(text)) + el("TextHighlighted", rgb(text))),
        el("SEPARATOR", strip("RB_PNL_SEPARATOR")), el("QAT", renderer("RB_PNL_QAT")),
        el("BUTTONS", buttons), el("EDIT", edit), el("TextNormal", rgb(text)), el("TextHighlighted", rgb(text))])
    context = "".join([
        el("CATEGORY", "".join([
            el("BACK", renderer("RB_CTX_R_CAT_BACK")),
            el("TAB", el("BUTTON", renderer("RB_CTX_R_CAT_TAB")) +
               (el("GLOW", renderer("RB_CTX_R_CAT_TAB_GLOW")) if v2010 else "") + el("TextNormal", rgb(text)) +
               el("TextHighlighted", rgb(text)) + el("TextActive", rgb(text))),
            el("CAPTION", el("BACK", renderer("RB_CTX_R_CAT_CAPTION")) + el("TextNormal", rgb(text))),
            el("BUTTON_DEFAULT", renderer("RB_CTX_R_BTN_DEF"))] +
            ([el("SEPARATOR", renderer("RB_CTX_R_CAT_SEPARATOR")), el("PANEL", renderer("RB_CTX_R_CAT_PANEL"))]
             if v2010 else []))),
        el("PANEL", el("BACK", el("TOP", renderer("RB_CTX_PNL_BACK_T")) + el("BOTTOM", renderer("RB_CTX_PNL_BACK_B"))) +
           el("CAPTION", el("TextNormal", rgb(text)) + el("TextHighlighted", rgb(text))) +
           el("TextNormal", rgb(text)) + el("TextHighlighted", rgb(text))),
        el("SEPARATOR", renderer("RB_CTX_SEPARATOR"))])
    slider = "".join(el(tag, renderer("RB_SLIDER_" + image)) for tag, image in [
        ("THUMB", "THUMB"), ("THUMB_H", "THUMB_H"), ("THUMB_T", "THUMB_T"), ("THUMB_R", "THUMB_R"),
        ("THUMB_V", "THUMB_V"), ("THUMB_L", "THUMB_L"), ("PLUS", "BTN_PLUS"), ("MINUS", "BTN_MINUS")])
    progress = "".join(el(tag, renderer("RB_PROGRESS_" + tag)) for tag in [
        "BACK", "NORMAL", "NORMAL_EXT", "INFINITY", "BACK_V", "NORMAL_V", "NORMAL_EXT_V", "INFINITY_V"])
    return el("RIBBON", "".join([
        el("CATEGORY", "".join([
            el("BACK", renderer("RB_CAT_BACK")),
            el("TAB", el("BUTTON", renderer("RB_CAT_TAB")) + el("TextNormal", rgb(tab_text)) +
               el("TextHighlighted", rgb(tab_text)) + el("TextActive", rgb(text)) +
               el("TextDisabled", rgb(mix(tab_text, white, 0.5)))),
            el("TAB_SEPARATOR", strip("RB_CAT_TAB_SEP")),
            el("TAB_FRAME", renderer("RB_CAT_TAB_FRAME")) if v2010 else "",
            el("BUTTON_PAGE_L", renderer("RB_BTN_PAGE_L")),
            el("BUTTON_PAGE_R", renderer("RB_BTN_PAGE_R"))])),
        el("PANEL", panel), el("CONTEXT", context), el("MAIN_BUTTON", renderer("RB_BTN_MAIN")),
        el("MAIN", el("Bkgnd", rgb(dark)) + el("BACK", renderer("RB_PNL_MAIN")) +
           el("BORDER", renderer("RB_PNL_MAIN_BRD")) + el("BUTTON", renderer("RB_BTN_PNL_MAIN"))),
        backstage_section(p) if v2010 else "",
        el("CAPTION", el("QA", renderer("RB_CAPTION_QA")) + el("QA_GLASS", renderer("RB_CAPTION_QA_GLASS"))),
        el("STATUS", el("PANE_BUTTON", renderer("RB_BTN_STATUS_PANE")) + el("SLIDER", slider) +
           el("PROGRESS", progress)),
        el("BORDERS", el("QAT", renderer("RB_BRD_QAT")) + el("FLOATY", renderer("RB_BRD_FLOATY")) +
           el("PANEL", renderer("RB_BRD_PNL"))),
        el("KEYTIP", el("BACK", renderer("RB_KEYTIP_BACK")) + el("TextNormal", rgb(text)) +
           el("TextDisabled", rgb(disabled))),
        el("HYPERLINK", el("Inactive", rgb((0, 61, 178))) + el("Active", rgb((0, 102, 204))) +
           el("StatusbarInactive", rgb(text)) + el("StatusbarActive", rgb((0, 102, 204)))),
    ]))


def backstage_section(p):
    """RIBBON/BACKSTAGE of a 2010 style: the command panel, its buttons, arrows and separators, and its texts."""
    text, white = p["text"], (255, 255, 255)
    return el("BACKSTAGE", "".join([
        el("PANEL_BACK", renderer("RB_BS_PNL_BACK")), el("BUTTON_NORMAL", renderer("RB_BS_BTN_NORMAL")),
        el("BUTTON_VIEW", renderer("RB_BS_BTN_VIEW")), el("BUTTON_VIEW_ICON", strip("RB_BS_BTN_VIEW_ICON")),
        el("BUTTON_LIST_ICON", strip("RB_BS_BTN_LIST_ICON")), el("SEPARATOR_HORZ", strip("RB_BS_SEP_H")),
        el("SEPARATOR_VERT", strip("RB_BS_SEP_V")), el("BUTTON_PUSH", renderer("RB_BS_BTN_PUSH")),
        el("TextNormal", rgb(text)), el("TextHighlighted", rgb(text)), el("TextActive", rgb(mix(text, (0, 0, 0), 0.3))),
        el("TextDisabled", rgb(mix(text, white, 0.55)))]))


def control_sections(p):
    """PLANNER, GRID, OUTLOOK, POPUP, SLIDER and CALCULATOR of a style whose palette is p."""
    light, dark, rim, text = p["light"], p["dark"], p["rim"], p["text"]
    white = (255, 255, 255)
    bar_text = p["caption_text"] if p is PALETTES["black"] else text
    return [
        el("PLANNER", "".join([
            el("WorkColor", rgb(mix(light, white, 0.5))), el("NcAreaColor", rgb(light)),
            el("NcLineColor", rgb(mix(dark, rim, 0.5))), el("NcTextColor", rgb(text)),
            el("TODAY", el("Caption1Start", rgb(HOT[0])) + el("Caption1Finish", rgb(HOT[1])) +
               el("Caption2Start", rgb(CHECKED[1])) + el("Caption2Finish", rgb(CHECKED[0])) +
               el("BorderColor", rgb(HOT[2])))])),
        el("GRID", "".join([
            el("HEADER", el("NormalStart", rgb(white)) + el("NormalFinish", rgb(light)) +
               el("NormalBorder", rgb(mix(dark, rim, 0.4))) + el("Separator", rgb(mix(dark, rim, 0.4)))),
            el("ExpandBoxLight", rgb(white)), el("ExpandBoxDark", rgb(rim)), el("LeftOffset", rgb(dark)),
            el("GroupLine", rgb(rim)), el("GroupSubLine", rgb(mix(dark, rim, 0.5)))])),
        el("OUTLOOK", "".join([
            el("CAPTION", el("TextNormal", rgb(bar_text))),
            el("PAGEBUTTON", el("BACK", renderer("OUTLOOK_BTN_PAGE")) + el("TextNormal", rgb(text)) +
               el("TextHighlighted", rgb(text)) + el("TextPressed", rgb(text))),
            el("SPLITTER", el("BACK", renderer("OUTLOOK_SPLITTER"))),
            el("BAR", el("BACK", renderer("OUTLOOK_BAR_BACK")))])),
        el("POPUP", el("GradientFillLight", rgb(mix(light, white, 0.6))) + el("GradientFillDark", rgb(light))),
        el("SLIDER", "".join(el("THUMB_" + d, renderer("SLIDER_THUMB_" + d)) for d in "BHTRVL")),
        el("CALCULATOR", el("BUTTON", renderer("CALC_BTN")) + el("TextNumber", rgb(text)) +
           el("TextExtended", rgb(mix(text, rim, 0.3))) + el("TextUser", rgb(rim))),
    ]


def write_style_set(folder, rc_path, header, styles, png, write):
    """Writes style texts and their images into folder, and the resource script at rc_path naming them.

    styles: (file stem, style text resource name, image prefix, style text, image lines, palette) per style."""
    rel = os.path.relpath(folder, os.path.dirname(rc_path)).replace(os.sep, "/")
    lines = header + ["// Each style text names its images by its prefix; the images are PNG with alpha.", ""]
    for stem, resource, prefix, text, images, palette in styles:
        write(folder, "%s.xml" % stem, text.encode("ascii"))
        lines.append('%s STYLE_XML "%s/%s.xml"' % (resource, rel, stem))
        for line in images:
            file_name = "%s_%s.png" % (stem, line[0].lower())
            write(folder, file_name, png(image_rows(line, palette)))
            lines.append('%s%s PNG "%s/%s"' % (prefix, line[0], rel, file_name))
        lines.append("")
    with open(rc_path, "w", newline="\n") as f:
        f.write("\n".join(lines))


def write_styles(folder, rc_path, png, write):
    """Writes every style's text and images into folder, and the resource script at rc_path naming them."""
    header = ["// The 2007 look's shipped styles: generated by tools/gen_uilib_res.py (tools/gen_styles2007.py)."]
    styles = [(style, "%s_IDX_VUZ_OFFICE2007_STYLE" % style.upper(), PREFIXES[style], style_text(style), IMAGES,
               PALETTES[style]) for style in PALETTES]
    write_style_set(folder, rc_path, header, styles, png, write)
