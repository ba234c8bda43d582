"""The preset catalogue's pictures (System/Presets): each preset kind a drawing of what it
does on a disc whose colour tells the family, drawn as SVG and rendered by rsvg-convert in
one run (see svg_icons.py). 48 x 48, the catalogue's usual zoom; the shapes are bold enough
to read at the 24 pixels of the presets panels.

A variant adds a sign to its family's drawing: a rotation arrow (clockwise, counter-
clockwise or both), an index mark, a pulse's wave (opening, closing, both) or, for an
"Off" item, a muted disc with a red bar. Numbers (groups, auto programs) are drawn as
segments, so no font is needed and every run gives the same bytes.
"""
import math

import svg_icons

SIZE = 48
W, K, DARK = "#fff", "#1e1e1e", "#2a2a2a"
LIT, RED = "#ffce54", "#d73232"
FAMILIES = {
    "Shutter": "#464650", "Dimmer": "#e6aa28", "Iris": "#5a8cd2", "Zoom": "#3caa96",
    "Focus": "#786ec8", "Frost": "#96bedc", "Rotation": "#c85a3c", "Prism": "#9650be",
    "Laser": "#2b2b3a", "Group": "#5a5a5a", "Lamp": "#5a6478", "Filter": "#78a05a",
    "Speed": "#3c78c8", "Smoke": "#8c8c8c", "Auto": "#50825a", "": "#646e82",
}
MUTED = "#969696"


def disc(colour):
    return '<circle cx="24" cy="24" r="23.5" fill="%s"/><circle cx="24" cy="24" r="21.5" fill="%s"/>' % (K, colour)


def at(body, scale=1.0, dx=0.0, dy=0.0):
    """`body` (drawn about the centre 24, 24) scaled and moved."""
    return '<g transform="translate(%g %g) scale(%g) translate(-24 -24)">%s</g>' % (24 + dx, 24 + dy, scale, body)


def stroke(d, width=3.5, colour=W, extra=""):
    return ('<path d="%s" fill="none" stroke="%s" stroke-width="%g" stroke-linecap="round" '
            'stroke-linejoin="round"%s/>' % (d, colour, width, extra))


def head(x, y, angle, size=5.5, colour=W):
    """A filled arrow head at (x, y) pointing along `angle` (degrees, 0 = right)."""
    a = math.radians(angle)
    ux, uy = math.cos(a), math.sin(a)
    px, py = -uy, ux
    pts = [(x + ux * size, y + uy * size), (x - ux * size * 0.5 + px * size * 0.8, y - uy * size * 0.5 + py * size * 0.8),
           (x - ux * size * 0.5 - px * size * 0.8, y - uy * size * 0.5 - py * size * 0.8)]
    return '<path d="M%s Z" fill="%s"/>' % (" L".join("%.2f %.2f" % p for p in pts), colour)


def arrow(x0, y0, x1, y1, both=False, width=3.5, colour=W, size=5.5):
    a = math.degrees(math.atan2(y1 - y0, x1 - x0))
    ux, uy = math.cos(math.radians(a)), math.sin(math.radians(a))
    s0 = (x0 + ux * size * 0.6, y0 + uy * size * 0.6) if both else (x0, y0)
    s1 = (x1 - ux * size * 0.6, y1 - uy * size * 0.6)
    out = stroke("M%.2f %.2f L%.2f %.2f" % (s0 + s1), width, colour) + head(x1, y1, a, size, colour)
    if both:
        out += head(x0, y0, a + 180, size, colour)
    return out


def arc_arrow(r, a0, a1, heads=(False, True), width=3.2, colour=W, cx=24, cy=24, size=5):
    """An arc of radius r from angle a0 to a1 (degrees, clockwise on screen) with arrow heads."""
    def pt(a):
        return cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a))
    trim = math.degrees(size * 0.6 / r)
    b0 = a0 + (trim if heads[0] else 0)
    b1 = a1 - (trim if heads[1] else 0)
    large = 1 if abs(b1 - b0) > 180 else 0
    out = stroke("M%.2f %.2f A%g %g 0 %d 1 %.2f %.2f" % (pt(b0) + (r, r, large) + pt(b1)), width, colour)
    if heads[1]:
        out += head(*pt(a1), a1 + 90, size, colour)
    if heads[0]:
        out += head(*pt(a0), a0 - 90, size, colour)
    return out


# ---------------------------------------------------------------- the things themselves

def bulb(lit=True):
    glass = LIT if lit else "#505050"
    out = '<circle cx="24" cy="20" r="10" fill="%s" stroke="%s" stroke-width="1.5"/>' % (glass, K)
    out += '<rect x="19" y="28.5" width="10" height="8" rx="1.5" fill="#d0d0d0" stroke="%s" stroke-width="1.2"/>' % K
    out += stroke("M19.5 31.5h9M19.5 34h9", 1.2, K)
    if lit:
        out += stroke("M24 4.5v2.5M12 8.5l2 2M36 8.5l-2 2M8.5 20h2.5M37 20h2.5", 2.2, W)
    return out


def flash(colour=LIT):
    return '<path d="M28 5 L13 27 H22.5 L19 43 L35.5 19 H26 Z" fill="%s" stroke="%s" stroke-width="1.5" stroke-linejoin="round"/>' % (colour, K)


def shutter(open_):
    """A lens gate: open, its light shining through; closed, two blades meeting."""
    out = '<circle cx="24" cy="24" r="15" fill="%s" stroke="%s" stroke-width="2"/>' % (LIT if open_ else K, W)
    if open_:
        out += '<rect x="8" y="4.5" width="32" height="5" rx="1" fill="%s"/><rect x="8" y="38.5" width="32" height="5" rx="1" fill="%s"/>' % (W, W)
    else:
        out += '<rect x="8" y="9" width="32" height="14.2" rx="1" fill="%s"/><rect x="8" y="24.8" width="32" height="14.2" rx="1" fill="%s"/>' % (W, W)
    return out


def aperture(hole=7.0):
    out = '<circle cx="24" cy="24" r="16" fill="%s"/>' % W
    pts = [(24 + hole * math.cos(math.radians(60 * k + 30)), 24 + hole * math.sin(math.radians(60 * k + 30))) for k in range(6)]
    out += '<path d="M%s Z" fill="%s"/>' % (" L".join("%.2f %.2f" % p for p in pts), K)
    for k, (x, y) in enumerate(pts):
        a = math.radians(60 * k + 30 + 100)
        out += stroke("M%.2f %.2f L%.2f %.2f" % (x, y, x + 11 * math.cos(a), y + 11 * math.sin(a)), 1.4, K)
    return out


def beam_cone(wide=True):
    out = '<rect x="6" y="18" width="9" height="12" rx="1.5" fill="%s"/>' % W
    spread = 14 if wide else 6
    out += '<path d="M15 20.5 L41 %g L41 %g L15 27.5 Z" fill="%s" opacity="0.9"/>' % (24 - spread, 24 + spread, LIT)
    return out


def zoom():
    return beam_cone() + arrow(22, 24, 38, 10, both=False, width=2.6, size=4.5, colour=K) + arrow(22, 24, 38, 38, width=2.6, size=4.5, colour=K)


def target():
    return ('<circle cx="24" cy="24" r="13" fill="none" stroke="%s" stroke-width="3"/>'
            '<circle cx="24" cy="24" r="5" fill="%s"/>' % (W, LIT)) + stroke("M24 5v9M24 34v9M5 24h9M34 24h9", 3)


def snowflake():
    out = ""
    for k in range(3):
        a = math.radians(60 * k + 90)
        dx, dy = 16 * math.cos(a), 16 * math.sin(a)
        out += stroke("M%.2f %.2f L%.2f %.2f" % (24 - dx, 24 - dy, 24 + dx, 24 + dy), 3)
        for s in (1, -1):
            bx, by = 24 + s * dx * 0.62, 24 + s * dy * 0.62
            for t in (1, -1):
                b = a + t * math.radians(40) + (0 if s > 0 else math.pi)
                out += stroke("M%.2f %.2f L%.2f %.2f" % (bx, by, bx + 6 * math.cos(b), by + 6 * math.sin(b)), 2.4)
    return out


def prism_body():
    return '<path d="M24 9 L37 33 L11 33 Z" fill="#d8e8f4" stroke="%s" stroke-width="1.5" stroke-linejoin="round"/>' % K


def prism(facets=2, layout=""):
    """A prism splitting the beam: `facets` images, laid out round ("C"), in a line ("L") or
    as plain beams."""
    if layout:
        out = '<path d="M24 5 L33 21 L15 21 Z" fill="#d8e8f4" stroke="%s" stroke-width="1.3" stroke-linejoin="round"/>' % K
        if layout == "C":
            for k in range(facets):
                a = math.radians(360 * k / facets - 90)
                out += '<circle cx="%.2f" cy="%.2f" r="3.6" fill="%s"/>' % (24 + 9.5 * math.cos(a), 33 + 7.5 * math.sin(a), LIT)
        else:
            step = 30 / max(facets - 1, 1)
            for k in range(facets):
                out += '<circle cx="%.2f" cy="33" r="3.4" fill="%s"/>' % (9 + k * step, LIT)
        return out
    out = stroke("M4 26 L16 24", 3, LIT)
    out += prism_body()
    for k in range(facets):
        y = 24 + (k - (facets - 1) / 2) * (22 / max(facets - 1, 1)) if facets > 1 else 24
        out += stroke("M31 24 L44 %.2f" % y, 2.6, LIT)
    return out


def colour_wheel(r=15, half=False):
    colours = ["#e61e1e", "#f0a000", "#f5e600", "#1ec83c", "#2846eb", "#c800c8"]
    out = ""
    for k, c in enumerate(colours):
        a0, a1 = math.radians(60 * k - 90), math.radians(60 * k - 30)
        out += '<path d="M24 24 L%.2f %.2f A%g %g 0 0 1 %.2f %.2f Z" fill="%s"/>' % (
            24 + r * math.cos(a0), 24 + r * math.sin(a0), r, r, 24 + r * math.cos(a1), 24 + r * math.sin(a1), c)
    if half:
        # Half positions: the gate between two colours.
        out += stroke("M24 24 L24 %g" % (24 - r), 2, K)
        out += '<circle cx="24" cy="%g" r="4" fill="none" stroke="%s" stroke-width="2"/>' % (24 - r * 0.62, W)
    out += '<circle cx="24" cy="24" r="%g" fill="none" stroke="%s" stroke-width="1.5"/><circle cx="24" cy="24" r="3" fill="%s"/>' % (r, K, K)
    return out


def gobo_wheel(r=16):
    out = '<circle cx="24" cy="24" r="%g" fill="%s" stroke="%s" stroke-width="1.5"/>' % (r, "#c8c8c8", K)
    for k in range(6):
        a = math.radians(60 * k - 90)
        out += '<circle cx="%.2f" cy="%.2f" r="%g" fill="%s"/>' % (24 + r * 0.62 * math.cos(a), 24 + r * 0.62 * math.sin(a), r * 0.24, K)
    out += '<circle cx="24" cy="%.2f" r="%g" fill="%s"/>' % (24 - r * 0.62, r * 0.16, LIT)
    out += '<circle cx="24" cy="24" r="2.5" fill="%s"/>' % K
    return out


def gobo(r=15):
    """One gobo: a dark plate with a star cut out, the light shining through."""
    out = '<circle cx="24" cy="24" r="%g" fill="%s" stroke="%s" stroke-width="2"/>' % (r, K, W)
    pts = []
    for i in range(10):
        a = math.radians(36 * i - 90)
        rr = r * (0.78 if i % 2 == 0 else 0.34)
        pts.append((24 + rr * math.cos(a), 24 + rr * math.sin(a)))
    out += '<path d="M%s Z" fill="%s"/>' % (" L".join("%.2f %.2f" % p for p in pts), LIT)
    return out


def roller():
    colours = ["#e61e1e", "#f5e600", "#1ec83c", "#2846eb"]
    out = '<rect x="7" y="14" width="34" height="20" rx="2" fill="%s"/>' % K
    for k, c in enumerate(colours):
        out += '<rect x="%g" y="16" width="7.5" height="16" fill="%s"/>' % (8.5 + k * 8, c)
    out += '<circle cx="7" cy="24" r="5" fill="#c8c8c8" stroke="%s" stroke-width="1.2"/><circle cx="41" cy="24" r="5" fill="#c8c8c8" stroke="%s" stroke-width="1.2"/>' % (K, K)
    return out


def funnel():
    return '<path d="M8 10 H40 L28 25 V38 L20 42 V25 Z" fill="%s" stroke="%s" stroke-width="1.5" stroke-linejoin="round"/>' % (W, K)


def gauge():
    out = stroke("M9 32 A16 16 0 1 1 39 32", 4)
    for k in range(5):
        a = math.radians(150 + 60 * k)
        out += stroke("M%.2f %.2f L%.2f %.2f" % (24 + 10 * math.cos(a), 28 + 10 * math.sin(a), 24 + 7 * math.cos(a), 28 + 7 * math.sin(a)), 2)
    out += stroke("M24 28 L34 17", 3.5, LIT) + '<circle cx="24" cy="28" r="3.5" fill="%s"/>' % W
    return out


def cloud():
    return ('<path d="M13 34 A7 7 0 0 1 12 20 A9 9 0 0 1 28 14 A8 8 0 0 1 38 22 A6 6 0 0 1 36 34 Z" fill="%s" stroke="%s" stroke-width="1.5"/>' % (W, K)
            + stroke("M12 40h10M26 40h10", 2.5))


def speaker():
    out = '<path d="M7 19 H14 L24 10 V38 L14 29 H7 Z" fill="%s"/>' % W
    out += stroke("M29 18 A8 8 0 0 1 29 30", 3) + stroke("M33 13 A14 14 0 0 1 33 35", 3)
    return out


def power(colour):
    return stroke("M17 14 A13 13 0 1 0 31 14", 4.5, colour) + stroke("M24 8 V24", 4.5, colour)


def fan(lines=0):
    blade = '<path d="M24 24 C20 16 22 8 28 7 C33 7 33 16 24 24 Z" fill="%s"/>' % W
    out = "".join('<g transform="rotate(%d 24 24)">%s</g>' % (120 * k, blade) for k in range(3))
    out += '<circle cx="24" cy="24" r="3.5" fill="%s"/>' % K
    for k in range(lines):
        a = 200 + 25 * k
        out += arc_arrow(19, a, a + 18, heads=(False, False), width=2.2)
    return out


def xlr():
    out = '<circle cx="24" cy="24" r="15" fill="#d0d0d0" stroke="%s" stroke-width="1.5"/>' % K
    for x, y in ((18, 21), (30, 21), (24, 30)):
        out += '<circle cx="%d" cy="%d" r="3" fill="%s"/>' % (x, y, K)
    out += '<rect x="22" y="8" width="4" height="4" fill="%s"/>' % K
    return out


def rgb_discs():
    return ('<circle cx="19" cy="19" r="9" fill="#e61e1e" opacity="0.95"/><circle cx="29" cy="19" r="9" fill="#1ec83c" opacity="0.85"/>'
            '<circle cx="24" cy="28" r="9" fill="#2846eb" opacity="0.85"/>')


def fixtures_row(vertical=False):
    out = ""
    for k in range(3):
        x, y = (24, 12 + 12 * k) if vertical else (12 + 12 * k, 30)
        out += '<circle cx="%d" cy="%d" r="4" fill="%s"/>' % (x, y, W)
    return out


def blackout_sign(x=24, y=24, s=1.0):
    """Light off: a dark sun with a bar through it."""
    body = '<circle cx="24" cy="24" r="7" fill="%s" stroke="%s" stroke-width="2"/>' % (K, W)
    body += stroke("M24 11v4M24 33v4M11 24h4M33 24h4M14.8 14.8l2.8 2.8M30.4 30.4l2.8 2.8M14.8 33.2l2.8-2.8M30.4 17.6l2.8-2.8", 2.2)
    body += stroke("M13 35 L35 13", 3, RED)
    return at(body, s, x - 24, y - 24)


# ---------------------------------------------------------------- signs added to a drawing

def rotation(kind, r=19):
    """Round the disc's edge: ">" clockwise, "<" counter-clockwise, "<>" both ways."""
    if kind == ">":
        return arc_arrow(r, 200, 340, (False, True))
    if kind == "<":
        return arc_arrow(r, 200, 340, (True, False))
    return arc_arrow(r, 200, 340, (True, True))


def index_mark():
    return '<path d="M24 1.5 L30 11 H18 Z" fill="%s" stroke="%s" stroke-width="1.2"/>' % (W, K)


def shake():
    return stroke("M5 17 L2 24 L5 31M43 17 L46 24 L43 31", 2.6)


def wave(kind):
    """A pulse under a drawing: "+" opening, "-" closing, "+-" both."""
    if kind == "+":
        d = "M11 41 L18 33 V41 L25 33 V41 L32 33 V41 L37 36"
    elif kind == "-":
        d = "M11 36 L16 41 V33 L23 41 V33 L30 41 V33 L37 41"
    else:
        d = "M10 41 L15 33 L20 41 L25 33 L30 41 L35 33 L38 37"
    return stroke(d, 2.6, W)


def off_bar():
    return '<rect x="13" y="36" width="22" height="4.5" rx="1.5" fill="%s" stroke="%s" stroke-width="1"/>' % (RED, K)


SEGMENTS = {"0": "abcdef", "1": "bc", "2": "abged", "3": "abgcd", "4": "fgbc", "5": "afgcd", "6": "afgedc",
            "7": "abc", "8": "abcdefg", "9": "abcdfg"}


def number(text, x, y, h=13, colour=W, width=2.6):
    """Digits as segments, centred on (x, y), `h` high."""
    w = h * 0.5
    gap = w * 0.55
    total = len(text) * w + (len(text) - 1) * gap
    out = ""
    for i, ch in enumerate(text):
        x0 = x - total / 2 + i * (w + gap)
        y0 = y - h / 2
        seg = {"a": (x0, y0, x0 + w, y0), "b": (x0 + w, y0, x0 + w, y0 + h / 2), "c": (x0 + w, y0 + h / 2, x0 + w, y0 + h),
               "d": (x0, y0 + h, x0 + w, y0 + h), "e": (x0, y0 + h / 2, x0, y0 + h), "f": (x0, y0, x0, y0 + h / 2),
               "g": (x0, y0 + h / 2, x0 + w, y0 + h / 2)}
        out += "".join(stroke("M%.2f %.2f L%.2f %.2f" % seg[s], width, colour) for s in SEGMENTS[ch])
    return out


def badge(text):
    """A number in a dark badge at the lower right, big enough to read at 24 pixels."""
    w = 9 + 10 * len(text)
    return ('<rect x="%g" y="24" width="%g" height="22" rx="4" fill="%s" stroke="%s" stroke-width="1.5"/>' % (46 - w, w, K, W)
            + number(text, 46 - w / 2, 35, 13, W, 3))


# ---------------------------------------------------------------- the catalogue

def _rot(thing, kind, s=0.62):
    """A thing turning: drawn smaller, the arrow round it; "I" its index mark."""
    if kind == "I":
        return at(thing, 0.78, 0, 3) + index_mark()
    return at(thing, s) + rotation(kind)


def _axis(axis, kind):
    """A laser figure rolling about an axis: X across, Y up, Z towards the viewer."""
    out = ""
    if axis == "X":
        out += stroke("M6 24 H42", 2.5, LIT) + '<ellipse cx="24" cy="24" rx="6" ry="13" fill="none" stroke="%s" stroke-width="2.6"/>' % W
    elif axis == "Y":
        out += stroke("M24 6 V42", 2.5, LIT) + '<ellipse cx="24" cy="24" rx="13" ry="6" fill="none" stroke="%s" stroke-width="2.6"/>' % W
    else:
        out += '<circle cx="24" cy="24" r="4" fill="%s"/><circle cx="24" cy="24" r="12" fill="none" stroke="%s" stroke-width="2.6"/>' % (LIT, W)
    if kind == "I":
        return out + index_mark()
    # The arrow head on the near side of the roll, pointing the way it turns.
    ahead = kind == ">"
    if axis == "X":
        return out + head(30, 24, 270 if ahead else 90, 5)
    if axis == "Y":
        return out + head(24, 30, 0 if ahead else 180, 5)
    return out + head(36, 24, 90 if ahead else 270, 5)


def catalogue():
    """{picture name: (family colour, svg body)}."""
    P = {}

    def put(name, body, family=None, off=False):
        fam = family if family is not None else (name.split("/")[0] if "/" in name else "")
        P[name] = (MUTED if off else FAMILIES.get(fam, FAMILIES[""]), body + (off_bar() if off else ""))

    # Shutter: open and closed gate, strobe, flash, and the blackouts while something moves.
    put("Shutter/ShutterOpen", shutter(True))
    put("Shutter/ShutterClose", shutter(False))
    put("Shutter/ShutterStrob", flash())
    put("Shutter/ShutterStrobOff", at(flash(), 0.8, 0, -4), off=True)
    put("Shutter/ShutterStrobFlash", at(flash(), 0.72, 0, 0) + stroke(
        "M8 10l4 4M40 10l-4 4M6 30h5M37 30h5M24 3v3", 2.6, LIT))
    moving = {"Moving": arrow(8, 24, 40, 24, True, 3) + arrow(24, 8, 24, 40, True, 3),
              "MovingX": arrow(6, 24, 42, 24, True, 3.5), "MovingY": arrow(24, 6, 24, 42, True, 3.5),
              "Color": at(colour_wheel(), 0.8), "Gobo": at(gobo_wheel(), 0.8)}
    put("Shutter/BlackOutOff", blackout_sign(24, 20, 1.1), off=True)
    for what, body in moving.items():
        put("Shutter/BlackOut" + what, at(body, 0.7, 5, 5) + blackout_sign(14, 14, 0.8))
        put("Shutter/BlackOut%sOff" % what, at(body, 0.6, 5, 0) + blackout_sign(14, 13, 0.7), off=True)

    # Dimmer and its pulses.
    put("Dimmer/Dimmer", bulb())
    for sign, name in (("+", "DimOpen"), ("-", "DimClose"), ("+-", "DimDouble")):
        put("Dimmer/" + name, at(bulb(), 0.72, 0, -6) + wave(sign))

    # Iris, zoom, frost: the thing, and its pulses under a smaller one.
    for family, thing in (("Iris", aperture()), ("Zoom", beam_cone()), ("Frost", snowflake())):
        short = {"Iris": "IrisPuls", "Zoom": "ZoomPuls", "Frost": "FrostPuls"}[family]
        put("%s/%s" % (family, family), thing if family != "Zoom" else zoom())
        for sign, suffix in (("+", "Op"), ("-", "Cl"), ("+-", "Double")):
            put("%s/%s%s" % (family, short, suffix), at(thing, 0.66, 0, -7) + wave(sign))
    put("Focus/Focus", target())

    # Rotations: colour wheel, gobo wheel, gobo, prism, roller and any rotation.
    things = {"Color": colour_wheel(), "GoboWheel": gobo_wheel(), "Gobo": gobo(), "Prism": prism(3)}
    for key, thing in things.items():
        for kind, suffix in ((">", "RotRight"), ("<", "RotLeft"), ("<>", "Rot")):
            put("Rotation/%s%s" % (key, suffix), _rot(thing, kind))
        put("Rotation/%sIndex" % key, _rot(thing, "I"))
    put("Rotation/HalfColorIndex", at(colour_wheel(half=True), 0.78, 0, 3) + index_mark())
    put("Rotation/GoboShake", at(gobo(), 0.8) + shake())
    put("Rotation/RollerRight", at(roller(), 0.8, 0, -5) + arrow(12, 38, 36, 38, False, 3))
    put("Rotation/RollerLeft", at(roller(), 0.8, 0, -5) + arrow(36, 38, 12, 38, False, 3))
    put("Rotation/Roller", at(roller(), 0.8, 0, -5) + arrow(10, 38, 38, 38, True, 3))
    put("Rotation/RollerIndex", at(roller(), 0.8, 0, 4) + index_mark())
    put("Rotation/RotRight", arc_arrow(14, 150, 480, (False, True), 4, size=6.5))
    put("Rotation/RotLeft", arc_arrow(14, 60, 390, (True, False), 4, size=6.5))
    put("Rotation/Rotation", arc_arrow(14, 200, 340, (True, True), 4, size=6.5) + arc_arrow(14, 20, 160, (True, True), 4, size=6.5))
    put("Rotation/RotIndex", '<circle cx="24" cy="26" r="13" fill="none" stroke="%s" stroke-width="3.5"/>' % W
        + stroke("M24 26 L24 15", 3.5, LIT) + index_mark())
    put("Rotation/RotOff", at(arc_arrow(14, 150, 480, (False, True), 4, size=6.5), 0.8, 0, -4), off=True)

    # Prism: the number of images, plain, round (C) or in a line (L).
    for facets in (2, 3, 4, 5):
        put("Prism/Prism%dF" % facets, prism(facets))
    for name, facets, layout in (("Prism3FC", 3, "C"), ("Prism4FC", 4, "C"), ("Prism5FC", 5, "C"), ("Prism5FCL", 5, "CL"),
                                 ("Prism3FL", 3, "L"), ("Prism4FL", 4, "L"), ("Prism5FL", 5, "L")):
        if layout == "CL":
            body = prism(facets, "C")
            body = body.replace('fill="%s"/>' % LIT, 'fill="%s" stroke="%s" stroke-width="1"/>' % (LIT, K))
            body += stroke("M8 42 H40", 2.6)
            put("Prism/" + name, body)
        else:
            put("Prism/" + name, prism(facets, layout))

    # Laser figures and rolls.
    green = "#28f050"
    put("Laser/LaserPoint", stroke("M8 40 L34 14", 2, green) + '<circle cx="35" cy="13" r="5.5" fill="%s"/>' % green)
    put("Laser/LaserLine", stroke("M8 24 H40", 4, green))
    put("Laser/LaserDblLine", stroke("M8 17 H40M8 31 H40", 4, green))
    put("Laser/LaserGrating", "".join('<circle cx="%d" cy="%d" r="3.2" fill="%s"/>' % (x, y, green)
                                      for x in (13, 24, 35) for y in (13, 24, 35)))
    put("Laser/ColorRolling", "".join('<rect x="%d" y="12" width="7" height="16" fill="%s"/>' % (9 + 8 * k, c)
                                      for k, c in enumerate(("#e61e1e", "#f5e600", "#28f050", "#2846eb")))
        + arrow(10, 37, 38, 37, False, 3))
    put("Laser/ColorJumping", '<rect x="8" y="22" width="12" height="14" fill="#e61e1e"/><rect x="28" y="22" width="12" height="14" fill="#28f050"/>'
        + arc_arrow(10, 200, 340, (False, True), 3, cy=22))
    for axis in "XYZ":
        for kind, suffix in ((">", "RollingRight"), ("<", "RollingLeft"), ("I", "RollingIndex")):
            put("Laser/%s%s" % (axis, suffix), _axis(axis, kind))
    put("Laser/DMXMode", xlr())

    # Pan and tilt, still and turning round.
    put("Pan", arrow(6, 24, 42, 24, True, 4, size=6.5))
    put("Tilt", arrow(24, 6, 24, 42, True, 4, size=6.5))
    ellipse_h = '<ellipse cx="24" cy="24" rx="16" ry="7" fill="none" stroke="%s" stroke-width="3.2"/>' % W
    ellipse_v = '<ellipse cx="24" cy="24" rx="7" ry="16" fill="none" stroke="%s" stroke-width="3.2"/>' % W
    put("PanRotRight", ellipse_h + head(24, 31, 0, 6))
    put("PanRotLeft", ellipse_h + head(24, 31, 180, 6))
    put("TiltRotRight", ellipse_v + head(31, 24, 270, 6))
    put("TiltRotLeft", ellipse_v + head(31, 24, 90, 6))
    put("DMX", xlr())

    # Lamp, filter, speed, smoke, sound, colours.
    put("Lamp/LampOn", bulb())
    put("Lamp/LampOff", at(bulb(False), 0.85, 0, -3), off=True)
    put("Lamp/Reset", arc_arrow(13, 120, 420, (False, True), 4, size=6.5) + '<circle cx="24" cy="24" r="3.5" fill="%s"/>' % LIT)
    put("Filter/Filter", funnel())
    put("Speed/Speed", gauge())
    put("Smoke/Smoke", cloud())
    put("Smoke/SmokeOff", at(cloud(), 0.8, 0, -5), off=True)
    put("Sound", speaker())
    put("Color", rgb_discs())
    put("HalfColorJump", '<path d="M24 10 A14 14 0 0 0 24 38 Z" fill="#e61e1e"/><path d="M24 10 A14 14 0 0 1 24 38 Z" fill="#2846eb"/>'
        + stroke("M24 8 V40", 2, K) + arc_arrow(17, 215, 325, (False, True), 2.8, cy=26))

    # Movements over a row of fixtures.
    put("LeftRight", fixtures_row() + arrow(8, 16, 40, 16, False, 3.5))
    put("RightLeft", fixtures_row() + arrow(40, 16, 8, 16, False, 3.5))
    put("LeftRightLeft", fixtures_row() + arrow(8, 16, 40, 16, True, 3.5))
    put("UpDown", at(fixtures_row(True), 1, 8, 0) + arrow(17, 8, 17, 40, False, 3.5))
    put("DownUp", at(fixtures_row(True), 1, 8, 0) + arrow(17, 40, 17, 8, False, 3.5))
    put("DownUpDown", at(fixtures_row(True), 1, 8, 0) + arrow(17, 8, 17, 40, True, 3.5))
    put("Movement", arrow(7, 24, 41, 24, True, 3) + arrow(24, 7, 24, 41, True, 3) + '<circle cx="24" cy="24" r="4" fill="%s"/>' % LIT)

    # Fan slow and full, off; on and off.
    put("Fan10", fan(0))
    put("Fan100", fan(3))
    put("FanOff", at(fan(0), 0.8, 0, -4), off=True)
    put("On", power("#5ee27a"))
    put("Off", at(power(W), 0.8, 0, -4), off=True)

    # Groups and auto programs, by number.
    three = "".join('<circle cx="%g" cy="%g" r="5" fill="%s" stroke="%s" stroke-width="1.2"/>' % (x, y, W, K)
                    for x, y in ((11, 15), (24, 10), (16, 27)))
    for n in range(1, 11):
        put("Group/Group%d" % n, three + badge(str(n)))
    cycle = arc_arrow(10, 150, 450, (False, True), 3, cx=16, cy=17, size=5) + '<path d="M13 11.5 L21.5 17 L13 22.5 Z" fill="%s"/>' % W
    for n in range(1, 21):
        put("Auto/Auto%d" % n, cycle + badge(str(n)))
    return P


def render(pictures, theme):
    """{name: RGBA bytes of SIZE x SIZE} for the catalogue's {name: (colour, body)}."""
    names = sorted(pictures)
    cols = 16
    rows = (len(names) + cols - 1) // cols
    Wd, Hd = SIZE * cols, SIZE * rows
    parts = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">' % (Wd, Hd, Wd, Hd)]
    for k, name in enumerate(names):
        colour, body = pictures[name]
        parts.append('<svg x="%d" y="%d" width="%d" height="%d" viewBox="0 0 48 48">%s%s</svg>'
                     % ((k % cols) * SIZE, (k // cols) * SIZE, SIZE, SIZE, disc(colour), body))
    parts.append("</svg>")
    w, h, px = svg_icons._render("".join(parts), Wd, Hd)
    out = {}
    for k, name in enumerate(names):
        cell = bytearray()
        x0, y0 = (k % cols) * SIZE, (k // cols) * SIZE
        for y in range(SIZE):
            o = ((y0 + y) * Wd + x0) * 4
            cell += px[o:o + SIZE * 4]
        out[name] = cell
    return out
