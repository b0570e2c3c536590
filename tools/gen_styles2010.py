"""The 2010 look's three shipped styles (blue, silver, black): their style texts and the images they name.

The texts are the 2007 styles' (tools/gen_styles2007.py) in the same palettes with VERSION/NUMBER 2010 and TYPE 3
(the third generation of style images), a prefix of their own, and the 2010 RIBBON section: one panel background (BACK/FULL) in place of the top and bottom halves,
the category tab frame, the minimize glyph and the panel group separator, each context colour's tab glow,
separator and panel, and BACKSTAGE. The images are the 2007 ones (less the panel halves) and the 2010 parts.

write_styles(folder, rc_path, png, write) writes <style>.xml and <style>_<name>.png into folder and the resource
script that names them: "<STYLE>_IDX_VUZ_OFFICE2010_STYLE" of type STYLE_XML and "<PREFIX><NAME>" of type PNG.
"""
import functools

import gen_styles2007 as s7

STYLES = ("blue", "silver", "black")
PREFIXES = {"blue": "BLUE10_", "silver": "SILVER10_", "black": "BLACK10_"}


def minimize_icon(w, h, p, state):
    """The ribbon's minimize glyph: a chevron pointing up (image 0) or down (image 1, the ribbon minimised)."""
    tip = 2 if state == "normal" else h - 3
    step = 1 if state == "normal" else -1
    chevron = set()
    for k in range(w // 2 + 1):
        for t in (0, 1):
            chevron |= {(w // 2 - k, tip + step * (k + t)), (w // 2 + k, tip + step * (k + t))}
    return s7.paint(w, h, chevron, p["text"])


def arrow_left(w, h, p, state):
    """The arrow by a selected backstage page or list item: a triangle pointing left, in white with a rim."""
    rows = [[s7.CLEAR] * w for _ in range(h)]
    cy = h // 2
    for x in range(w):
        reach = x * (h // 2 - 1) // max(1, w - 1)
        for y in range(cy - reach, cy + reach + 1):
            edge = x == w - 1 or y in (cy - reach, cy + reach)
            rows[y][x] = (p["rim"] if edge else (255, 255, 255)) + (255,)
    return rows


def tile(horizontal):
    """A separator tile: a dotted line, dark over light."""
    def draw(w, h, p, state):
        rows = [[s7.CLEAR] * w for _ in range(h)]
        dark = s7.mix(p["dark"], p["rim"], 0.5) + (255,)
        for t in range(0, w if horizontal else h, 2):
            if horizontal:
                rows[0][t] = dark
                rows[1][t] = (255, 255, 255, 255)
            else:
                rows[t][0] = dark
                rows[t][1] = (255, 255, 255, 255)
        return rows
    return draw


def group_separator(w, h, p, state):
    return s7.separator(w, h, p, state)


def main_button(w, h, p, state):
    """The application button ("File"): a face in the style's rim colour, lighter when hot, darker when pressed,
    under the button's white label."""
    base = {"normal": p["rim"], "hot": s7.mix(p["rim"], (255, 255, 255), 0.25),
            "pressed": s7.mix(p["rim"], (0, 0, 0), 0.25)}[state]
    fill = (s7.mix(base, (255, 255, 255), 0.2), base, s7.mix(base, (0, 0, 0), 0.3))
    return s7.face(w, h, fill, 2, inner=False)


def context_glow(colour):
    """The glow round an active context tab: a light tint of the context's colour, translucent, strongest at the
    bottom middle and fading out towards the top and the sides, so that the band over the tab shows through it."""
    def draw(w, h, p, state):
        tint = s7.mix(s7.CONTEXTS[colour], (255, 255, 255), 0.55)
        rows = [[s7.CLEAR] * w for _ in range(h)]
        cx = (w - 1) / 2
        for y in range(h):
            rise = (y / (h - 1)) ** 2
            for x in range(w):
                side = max(0.0, 1.0 - abs(x - cx) / (cx + 1))
                rows[y][x] = tint + (int(110 * rise * side),)
        return rows
    return draw


# Category tabs of the 2010 look: highlighted or pressed while inactive (0), active (1), active while the key tips
# show (2); an inactive tab that is neither draws no image.
TAB = ("hot-light", "active-tab", "active-tab")


def ribbon_images():
    lines = [
        ("RB_CAT_TAB", (20, 24), TAB, (4, 4, 4, 1), s7.face_state(radius=3)),
        ("RB_BTN_MAIN", (44, 44), ("normal", "hot", "pressed"), (0, 0, 0, 0), main_button),
        ("RB_CAT_TAB_FRAME", (20, 24), ("active-tab",), (4, 4, 4, 1), s7.face_state(radius=3)),
        # The panel: normal and highlighted, one piece.
        ("RB_PNL_BACK", (20, 80), ("bar", "hot"), (3, 3, 3, 3), s7.face_state(radius=3)),
        ("RB_BTN_MINIMIZE_ICON", (9, 9), ("normal", "minimised"), None, minimize_icon),
        ("RB_BTN_GRP_SEPARATOR", (2, 22), ("normal",), (0, 3, 0, 3), group_separator),
        ("RB_BS_PNL_BACK", (40, 40), ("flat",), (4, 4, 4, 4), s7.face_state(radius=0)),
        # Backstage commands: highlighted, pressed, focused while disabled; pages: highlighted, selected.
        ("RB_BS_BTN_NORMAL", (40, 22), ("hot", "pressed", "outline"), (3, 3, 3, 3), s7.face_state()),
        ("RB_BS_BTN_VIEW", (40, 30), ("hot", "checked"), (3, 3, 3, 3), s7.face_state()),
        ("RB_BS_BTN_VIEW_ICON", (8, 16), ("normal",), None, arrow_left),
        ("RB_BS_BTN_LIST_ICON", (8, 16), ("normal",), None, arrow_left),
        ("RB_BS_SEP_H", (8, 2), ("normal",), None, tile(True)),
        ("RB_BS_SEP_V", (2, 8), ("normal",), None, tile(False)),
        ("RB_BS_BTN_PUSH", (20, 22), ("normal", "hot", "pressed", "disabled"), (3, 3, 3, 3), s7.face_state()),
    ]
    for letter in s7.CONTEXTS:
        for part, size, states, corners in CONTEXT_PARTS:
            draw = context_glow(letter) if part == "CAT_TAB_GLOW" else s7.context(letter)
            lines.append(("RB_CTX_%s_%s" % (letter, part), size, states, corners, draw))
        lines.append(("RB_CTX_%s_CAT_TAB" % letter, (20, 24), ("hot", "active-tab", "active-tab"),
                      s7.CONTEXT_CORNERS["CAT_TAB"], s7.context(letter)))
    return lines


# Each context colour's 2010 parts: (part, image size, states, corners).
CONTEXT_PARTS = (("CAT_TAB_GLOW", (20, 24), ("normal",), (4, 4, 4, 1)),
                 ("CAT_SEPARATOR", (12, 30), ("normal",), (3, 3, 3, 3)),
                 ("CAT_PANEL", (20, 80), ("normal", "hot"), (3, 3, 3, 3)))

# The 2007 panel halves are not read by the 2010 look; its tabs and application button have images of their own
# (the same sizes and corners, so the style text's geometry holds for both looks).
IMAGES = [line for line in s7.IMAGES
          if line[0] not in ("RB_PNL_BACK_T", "RB_PNL_BACK_B", "RB_CAT_TAB", "RB_BTN_MAIN")
          and not (line[0].startswith("RB_CTX_") and line[0].endswith("_CAT_TAB"))] + ribbon_images()


def style_text(style):
    # The style text's renderer geometry is read from the image lines: the 2010 parts join them first.
    for line in IMAGES:
        s7.LINES.setdefault(line[0], line)
    return s7.style_text(style, "2010", PREFIXES[style], functools.partial(s7.ribbon_section, v2010=True), "3")


def write_styles(folder, rc_path, png, write):
    """Writes every style's text and images into folder, and the resource script at rc_path naming them."""
    header = ["// The 2010 look's shipped styles: generated by tools/gen_uilib_res.py (tools/gen_styles2010.py)."]
    styles = [(style, "%s_IDX_VUZ_OFFICE2010_STYLE" % style.upper(), PREFIXES[style], style_text(style), IMAGES,
               s7.PALETTES[style]) for style in STYLES]
    s7.write_style_set(folder, rc_path, header, styles, png, write)
