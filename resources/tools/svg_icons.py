"""The skins' icons drawn from vector sources: one SVG file per icon in icons/, placed on the
sheets by the table icons/positions.txt and rendered by rsvg-convert (Debian package
librsvg2-bin) at the sheets' exact cell sizes, once per skin in that skin's colours.

An icon names its colours by class, never by value, so one drawing serves the four skins:
fills `i` (ink: the skin's line-art colour), `a` (accent), `f` (face), `fd` (dark face),
`l` (frame lines), `d` (dark), `m` (muted: switched off), `ok` (green), `no` (red),
`lit` (warm light), `w` (white), `k` (black), `warn` (amber), `b` (blue); the same names with an `s` in front (`si`, `sa`,
...) stroke in that colour and leave the inside empty.

The table may name an icon with a variant, "name/on" or "name/off": "on" draws the ink in
the accent colour (a lit or chosen state), "off" draws ink and accent in the muted
colour `m` and fades the rest (an idle, unchosen or switched-off state), so a pair of states
needs one drawing.
"""
import os
import re
import shutil
import struct
import subprocess
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
ICONS = os.path.join(HERE, "icons")
TABLE = os.path.join(ICONS, "positions.txt")
# Orbena numbers its sheets its own way: a table of its own, in the same format.
ORBENA_TABLE = os.path.join(ICONS, "orbena_positions.txt")

FIXED = {"ok": (40, 170, 70), "no": (215, 50, 50), "lit": (255, 206, 84), "w": (255, 255, 255),
         "k": (0, 0, 0), "warn": (240, 170, 30), "b": (60, 110, 230)}


VARIANTS = ("", "on", "off")


# The icon of a line whose picture make_pictures.py draws in code (its GLYPHS table).
GLYPH = "glyph"


def positions(path=TABLE, with_glyphs=False):
    """{(sheet, index): (icon, meaning)} from the table; a line is "sheet index icon meaning".
    With `with_glyphs`, also the set of positions whose icon is GLYPH (drawn in code)."""
    TABLE = path
    table = {}
    glyphs = set()
    with open(TABLE, encoding="utf-8") as f:
        for n, line in enumerate(f, 1):
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            parts = line.split(None, 3)
            if len(parts) < 3:
                raise ValueError("%s:%d: sheet, index and icon expected" % (TABLE, n))
            sheet, index, icon = parts[0], int(parts[1]), parts[2]
            if (sheet, index) in table or (sheet, index) in glyphs:
                raise ValueError("%s:%d: %s %d is placed twice" % (TABLE, n, sheet, index))
            if icon == GLYPH:
                glyphs.add((sheet, index))
                continue
            if icon.partition("/")[2] not in VARIANTS:
                raise ValueError("%s:%d: unknown variant in %s" % (TABLE, n, icon))
            if not os.path.exists(os.path.join(ICONS, icon.partition("/")[0] + ".svg")):
                raise ValueError("%s:%d: no icons/%s.svg" % (TABLE, n, icon))
            table[(sheet, index)] = (icon, parts[3] if len(parts) > 3 else "")
    return (table, glyphs) if with_glyphs else table


def _css(theme):
    # `m`, halfway between the ink and the panel, reads as switched off on every skin.
    muted = tuple((x + y) // 2 for x, y in zip(theme.ink, theme.panel))
    colours = {"i": theme.ink, "a": theme.accent, "f": theme.face, "fd": theme.face_dark,
               "l": theme.line, "d": theme.dark, "m": muted}
    colours.update(FIXED)
    rules = ["*{stroke-linecap:round;stroke-linejoin:round}"]
    for name, (r, g, b) in sorted(colours.items()):
        rgb = "rgb(%d,%d,%d)" % (r, g, b)
        rules.append(".%s{fill:%s}" % (name, rgb))
        rules.append(".s%s{fill:none;stroke:%s}" % (name, rgb))
    for variant, pairs in (("on", (("i", theme.accent),)),
                           ("off", (("i", muted), ("a", muted)))):
        for name, (r, g, b) in pairs:
            rgb = "rgb(%d,%d,%d)" % (r, g, b)
            rules.append(".v-%s .%s{fill:%s}.v-%s .s%s{stroke:%s}" % (variant, name, rgb, variant, name, rgb))
    rules.append(".v-off{opacity:0.6}")
    return "".join(rules)


_ROOT = re.compile(r"<svg\b([^>]*)>(.*)</svg>\s*$", re.S)
_VIEWBOX = re.compile(r'viewBox="([^"]+)"')


def _icon(name):
    with open(os.path.join(ICONS, name + ".svg"), encoding="utf-8") as f:
        text = f.read()
    m = _ROOT.search(text)
    vb = _VIEWBOX.search(m.group(1)) if m else None
    if not vb:
        raise ValueError("icons/%s.svg: an <svg> root with a viewBox expected" % name)
    return vb.group(1), m.group(2)


def _render(svg, w, h):
    """RGBA rows of the picture rsvg-convert makes of `svg` at w x h pixels."""
    tool = shutil.which("rsvg-convert")
    if not tool:
        raise SystemExit("rsvg-convert is missing: apt-get install librsvg2-bin")
    out = subprocess.run([tool, "-w", str(w), "-h", str(h), "-f", "png"], input=svg.encode("utf-8"),
                         stdout=subprocess.PIPE, check=True).stdout
    return _decode_png(out)


def _decode_png(data):
    """8-bit RGBA, non-interlaced PNG (what rsvg-convert writes) to (w, h, bytearray)."""
    pos, idat, w = 8, b"", 0
    while pos < len(data):
        length, tag = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if tag == b"IHDR":
            w, h, depth, kind, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if (depth, kind, interlace) != (8, 6, 0):
                raise ValueError("rsvg-convert wrote a PNG kind this reader does not know")
        elif tag == b"IDAT":
            idat += body
        pos += 12 + length
    raw, stride = zlib.decompress(idat), w * 4
    px, prev = bytearray(), bytearray(stride)
    for y in range(h):
        f, row = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            a = row[x - 4] if x >= 4 else 0
            b = prev[x]
            c = prev[x - 4] if x >= 4 else 0
            if f == 1:
                row[x] = (row[x] + a) & 255
            elif f == 2:
                row[x] = (row[x] + b) & 255
            elif f == 3:
                row[x] = (row[x] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                row[x] = (row[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        px += row
        prev = row
    return w, h, px


def render_cells(cells, cw, ch, cols, rows, theme):
    """Renders the icons {index: name} of one sheet in one run of the tool; returns the
    sheet's RGBA pixels (cells without an icon stay transparent)."""
    W, H = cw * cols, ch * rows
    parts = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
             % (W, H, W, H), "<style>%s</style>" % _css(theme)]
    for k, icon in sorted(cells.items()):
        name, _, variant = icon.partition("/")
        vb, body = _icon(name)
        parts.append('<svg x="%d" y="%d" width="%d" height="%d" viewBox="%s"><g class="v-%s">%s</g></svg>'
                     % ((k % cols) * cw, (k // cols) * ch, cw, ch, vb, variant or "plain", body))
    parts.append("</svg>")
    w, h, px = _render("".join(parts), W, H)
    assert (w, h) == (W, H)
    return px
