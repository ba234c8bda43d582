#!/usr/bin/env python3
"""Draws the programs' own pictures as PNG files, with nothing but the standard library:
the branding placeholders (logo, icon, splash, wizard) and the artwork of the four skins
and of the common picture folder.

Everything is drawn from flat colours into palette pictures (small files, quick to write);
only the colour wheels, which the colour pickers read back through the same hue and
saturation mapping as ColorWheel.h, are true colour. Deterministic: the same run gives the
same bytes.

  make_pictures.py                 branding pictures into ../Dravik/Resources
  make_pictures.py --skins [ROOT]  skin and common pictures into ROOT (../Dravik/Images), and
                                   Orbena's two skins into ROOT/../../Orbena/Images
  make_pictures.py --effects [ROOT]  the default effects' pictures into ROOT (../System)
  make_pictures.py --tasmo [ROOT]  Tasmo's pictures into ROOT (../Tasmo/Images), listed in
                                   ROOT/../../tasmo.qrc (drawings in tasmo_pictures.py)
"""
import colorsys
import math
import os
import struct
import sys
import zlib

import preset_icons
import svg_icons

HERE = os.path.dirname(os.path.abspath(__file__))


# ---------------------------------------------------------------------------- PNG output

def _chunk(tag, data):
    c = struct.pack(">I", len(data)) + tag + data
    return c + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)


def _write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def png(path, w, h, pixel):
    """True-colour RGBA picture from a pixel function (x, y) -> (r, g, b, a)."""
    raw = bytearray()
    for y in range(h):
        raw.append(0)
        for x in range(w):
            raw.extend(pixel(x, y))
    data = b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
    data += _chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + _chunk(b"IEND", b"")
    _write(path, data)


def png_rgba(path, w, h, px):
    """True-colour RGBA picture from its pixels, row by row."""
    raw = bytearray()
    for y in range(h):
        raw.append(0)
        raw.extend(px[y * w * 4:(y + 1) * w * 4])
    data = b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
    data += _chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + _chunk(b"IEND", b"")
    _write(path, data)


def _lzw(pixels, min_size):
    """GIF's variable-width LZW: codes packed from the low bit up, the table cleared when full."""
    clear, end = 1 << min_size, (1 << min_size) + 1
    out, acc, nbits = bytearray(), 0, 0

    def emit(code, size):
        nonlocal acc, nbits
        acc |= code << nbits
        nbits += size
        while nbits >= 8:
            out.append(acc & 0xFF)
            acc >>= 8
            nbits -= 8

    def fresh():
        return {bytes((i,)): i for i in range(clear)}, end + 1, min_size + 1

    table, nxt, size = fresh()
    emit(clear, size)
    word = b""
    for k in pixels:
        wk = word + bytes((k,))
        if wk in table:
            word = wk
            continue
        emit(table[word], size)
        if nxt < 4096:
            table[wk] = nxt
            nxt += 1
            # The reader learns each entry one code later, so it widens one code later too.
            if nxt > (1 << size) and size < 12:
                size += 1
        else:
            emit(clear, size)
            table, nxt, size = fresh()
        word = bytes((k,))
    if word:
        emit(table[word], size)
    emit(end, size)
    if nbits:
        out.append(acc & 0xFF)
    return bytes(out)


def gif(path, frames, delays):
    """An endlessly looping animation from canvases of one size; `delays` in hundredths of a
    second. Every frame keeps its own palette (a local colour table)."""
    w, h = frames[0].w, frames[0].h
    data = bytearray(b"GIF89a" + struct.pack("<HHBBB", w, h, 0, 0, 0))
    data += b"\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00"
    for cv, delay in zip(frames, delays):
        bits = max(1, (len(cv.pal) - 1).bit_length())
        pal = cv.pal + [(0, 0, 0, 0)] * ((1 << bits) - len(cv.pal))
        # Index 0 is the canvas's transparent colour.
        data += b"\x21\xF9\x04" + struct.pack("<BHBB", 0x09, delay, 0, 0)
        data += b"\x2C" + struct.pack("<HHHHB", 0, 0, w, h, 0x80 | (bits - 1))
        data += b"".join(bytes(c[:3]) for c in pal)
        min_size = max(2, bits)
        stream = _lzw(cv.px, min_size)
        data.append(min_size)
        for i in range(0, len(stream), 255):
            block = stream[i:i + 255]
            data.append(len(block))
            data += block
        data.append(0)
    data += b"\x3B"
    _write(path, bytes(data))


class Canvas:
    """A palette picture drawn with flat colours by row spans (fast in pure Python)."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.pal = [(0, 0, 0, 0)]
        self.index = {(0, 0, 0, 0): 0}
        self.px = bytearray(w * h)

    def ci(self, c):
        if len(c) == 3:
            c = (c[0], c[1], c[2], 255)
        i = self.index.get(c)
        if i is None:
            i = len(self.pal)
            if i > 255:
                raise ValueError("more than 256 colours in one picture")
            self.pal.append(c)
            self.index[c] = i
        return i

    def span(self, y, x0, x1, c, clip=None):
        cx0, cy0, cx1, cy1 = clip or (0, 0, self.w, self.h)
        if y < cy0 or y >= cy1:
            return
        x0, x1 = max(int(x0), cx0), min(int(x1), cx1)
        if x1 > x0:
            o = y * self.w
            self.px[o + x0:o + x1] = bytes((self.ci(c),)) * (x1 - x0)

    def save(self, path):
        raw = bytearray()
        w = self.w
        for y in range(self.h):
            raw.append(0)
            raw.extend(self.px[y * w:(y + 1) * w])
        plte = b"".join(bytes(c[:3]) for c in self.pal)
        trns = bytes(c[3] for c in self.pal)
        data = b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", struct.pack(">IIBBBBB", w, self.h, 8, 3, 0, 0, 0))
        data += _chunk(b"PLTE", plte) + _chunk(b"tRNS", trns)
        data += _chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + _chunk(b"IEND", b"")
        _write(path, data)


class Pen:
    """Draws into one rectangle of a canvas in unit coordinates: (0, 0) is the top-left and
    (1, 1) the bottom-right corner of the rectangle, so a glyph fits any cell size."""

    def __init__(self, canvas, x, y, w, h, theme):
        self.cv, self.x, self.y, self.w, self.h, self.t = canvas, x, y, w, h, theme
        self.clip = (x, y, x + w, y + h)

    def X(self, u):
        return self.x + u * self.w

    def Y(self, v):
        return self.y + v * self.h

    def fill(self, c):
        self.rect(0, 0, 1, 1, c)

    def rect(self, u0, v0, u1, v1, c):
        x0, x1 = round(self.X(u0)), round(self.X(u1))
        for y in range(round(self.Y(v0)), round(self.Y(v1))):
            self.cv.span(y, x0, x1, c, self.clip)

    def frame(self, u0, v0, u1, v1, c, px=1):
        x0, y0, x1, y1 = round(self.X(u0)), round(self.Y(v0)), round(self.X(u1)), round(self.Y(v1))
        for y in range(y0, y1):
            if y < y0 + px or y >= y1 - px:
                self.cv.span(y, x0, x1, c, self.clip)
            else:
                self.cv.span(y, x0, x0 + px, c, self.clip)
                self.cv.span(y, x1 - px, x1, c, self.clip)

    def poly(self, pts, c):
        """Fills a polygon by the even-odd rule, sampling each row at its middle."""
        P = [(self.X(u), self.Y(v)) for u, v in pts]
        ys = [p[1] for p in P]
        n = len(P)
        for y in range(int(math.floor(min(ys))), int(math.ceil(max(ys))) + 1):
            sy = y + 0.5
            xs = []
            for i in range(n):
                (ax, ay), (bx, by) = P[i], P[(i + 1) % n]
                if (ay <= sy < by) or (by <= sy < ay):
                    xs.append(ax + (sy - ay) * (bx - ax) / (by - ay))
            xs.sort()
            for i in range(0, len(xs) - 1, 2):
                self.cv.span(y, round(xs[i]), round(xs[i + 1]), c, self.clip)

    def line(self, u0, v0, u1, v1, c, width=None):
        """A thick line (width in pixels, default about a tenth of the cell)."""
        wd = width or max(1.5, min(self.w, self.h) / 10)
        x0, y0, x1, y1 = self.X(u0), self.Y(v0), self.X(u1), self.Y(v1)
        dx, dy = x1 - x0, y1 - y0
        ln = math.hypot(dx, dy) or 1
        nx, ny = -dy / ln * wd / 2, dx / ln * wd / 2
        ex, ey = dx / ln * wd / 4, dy / ln * wd / 4
        q = [(x0 + nx - ex, y0 + ny - ey), (x1 + nx + ex, y1 + ny + ey),
             (x1 - nx + ex, y1 - ny + ey), (x0 - nx - ex, y0 - ny - ey)]
        self.poly([((px - self.x) / self.w, (py - self.y) / self.h) for px, py in q], c)

    def disc(self, u, v, r, c, inner=0.0):
        """A disc (or, with `inner`, a ring) of radius r in units of the smaller side."""
        s = min(self.w, self.h)
        cx, cy, R, Ri = self.X(u), self.Y(v), r * s, inner * s
        for y in range(int(cy - R), int(cy + R) + 1):
            dy = y + 0.5 - cy
            if abs(dy) > R:
                continue
            dx = math.sqrt(R * R - dy * dy)
            if Ri > abs(dy):
                di = math.sqrt(Ri * Ri - dy * dy)
                self.cv.span(y, round(cx - dx), round(cx - di), c, self.clip)
                self.cv.span(y, round(cx + di), round(cx + dx), c, self.clip)
            else:
                self.cv.span(y, round(cx - dx), round(cx + dx), c, self.clip)

    def text(self, s, c, u=0.5, v=0.5, scale=None):
        """Pixel-font text centred on (u, v); the scale fits the cell unless given."""
        glyphs = [FONT.get(ch, FONT["?"]) for ch in s.upper()]
        tw = 4 * len(glyphs) - 1
        k = scale or max(1, min(int(self.w * 0.8) // max(tw, 1), int(self.h * 0.75) // 5))
        x0 = round(self.X(u) - tw * k / 2)
        y0 = round(self.Y(v) - 5 * k / 2)
        for gi, g in enumerate(glyphs):
            for row in range(5):
                bits = g[row]
                for col in range(3):
                    if bits & (4 >> col):
                        for yy in range(k):
                            self.cv.span(y0 + row * k + yy, x0 + (gi * 4 + col) * k,
                                         x0 + (gi * 4 + col + 1) * k, c, self.clip)


# A 3 x 5 pixel font: each row three bits, the left pixel the high bit.
FONT = {
    "0": (7, 5, 5, 5, 7), "1": (2, 6, 2, 2, 7), "2": (7, 1, 7, 4, 7), "3": (7, 1, 3, 1, 7),
    "4": (5, 5, 7, 1, 1), "5": (7, 4, 7, 1, 7), "6": (7, 4, 7, 5, 7), "7": (7, 1, 1, 2, 2),
    "8": (7, 5, 7, 5, 7), "9": (7, 5, 7, 1, 7), "A": (2, 5, 7, 5, 5), "B": (6, 5, 6, 5, 6),
    "C": (3, 4, 4, 4, 3), "D": (6, 5, 5, 5, 6), "E": (7, 4, 6, 4, 7), "F": (7, 4, 6, 4, 4),
    "G": (3, 4, 5, 5, 3), "H": (5, 5, 7, 5, 5), "I": (7, 2, 2, 2, 7), "J": (1, 1, 1, 5, 2),
    "K": (5, 5, 6, 5, 5), "L": (4, 4, 4, 4, 7), "M": (5, 7, 7, 5, 5), "N": (6, 5, 5, 5, 5),
    "O": (2, 5, 5, 5, 2), "P": (6, 5, 6, 4, 4), "Q": (2, 5, 5, 6, 3), "R": (6, 5, 6, 5, 5),
    "S": (3, 4, 2, 1, 6), "T": (7, 2, 2, 2, 2), "U": (5, 5, 5, 5, 7), "V": (5, 5, 5, 5, 2),
    "W": (5, 5, 7, 7, 5), "X": (5, 5, 2, 5, 5), "Y": (5, 5, 2, 2, 2), "Z": (7, 1, 2, 4, 7),
    "?": (6, 1, 2, 0, 2), "!": (2, 2, 2, 0, 2), "-": (0, 0, 7, 0, 0), "+": (0, 2, 7, 2, 0),
    "/": (1, 1, 2, 4, 4), " ": (0, 0, 0, 0, 0),
}


# ---------------------------------------------------------------------------- skin themes

class Theme:
    def __init__(self, panel, dark, line, ink, accent, face, face_dark):
        self.panel, self.dark, self.line, self.ink = panel, dark, line, ink
        self.accent, self.face, self.face_dark = accent, face, face_dark
        self.ok, self.cancel = (40, 170, 70), (215, 50, 50)


# Light grey with orange; dark grey with white and blue; dark with red; dark with blue.
THEMES = {
    1: Theme((200, 200, 200), (150, 150, 150), (110, 110, 110), (50, 50, 50), (230, 120, 70),
             (220, 220, 220), (160, 160, 160)),
    2: Theme((70, 70, 70), (35, 35, 35), (20, 20, 20), (255, 255, 255), (65, 90, 235),
             (100, 100, 100), (35, 35, 35)),
    3: Theme((60, 60, 60), (30, 30, 30), (20, 20, 20), (255, 0, 0), (255, 0, 0),
             (100, 100, 100), (35, 35, 35)),
    4: Theme((70, 70, 70), (35, 35, 35), (110, 110, 110), (255, 255, 255), (65, 90, 235),
             (90, 90, 100), (30, 30, 40)),
}


# ---------------------------------------------------------------------------- glyphs

# A position no window shows yet: a square of the sentinel colour with its number. The sheet
# writer turns the sentinel into the colour (254, 100 + sheet code, position), which a test
# finds again in any window that shows it.
PLACEHOLDER = (254, 0, 0, 255)
SHEET_CODES = {"Icons_16x16": 1, "Icons_24x24": 2, "Icons_32x32": 3, "Icons_48x48": 4,
               "Icons_49x49": 5, "Icons_52x52": 6, "Icons_64x32": 7, "Icons_64x64": 8,
               "Icons_96x96": 9, "Options": 10}


def g_placeholder(p, n):
    p.fill(PLACEHOLDER)
    p.text(str(n), (0, 0, 0))


def arrow(p, direction, c, size=0.36, cx=0.5, cy=0.5):
    """An arrow head on a short shaft, pointing from (cx, cy) towards `direction`."""
    dx, dy = {"up": (0, -1), "down": (0, 1), "left": (-1, 0), "right": (1, 0)}[direction]
    px, py = -dy, dx
    bx, by = cx - dx * size * 0.1, cy - dy * size * 0.1
    p.poly([(cx + dx * size, cy + dy * size), (bx + px * size, by + py * size), (bx - px * size, by - py * size)], c)
    w = size * 0.35
    p.poly([(bx + px * w, by + py * w), (bx + px * w - dx * size * 0.8, by + py * w - dy * size * 0.8),
            (bx - px * w - dx * size * 0.8, by - py * w - dy * size * 0.8), (bx - px * w, by - py * w)], c)


def g_ok(p):
    p.line(0.18, 0.52, 0.42, 0.76, p.t.ok)
    p.line(0.40, 0.76, 0.84, 0.24, p.t.ok)


def g_cancel(p):
    p.line(0.22, 0.22, 0.78, 0.78, p.t.cancel)
    p.line(0.78, 0.22, 0.22, 0.78, p.t.cancel)


def g_apply(p):
    p.frame(0.12, 0.12, 0.88, 0.88, p.t.ink, max(1, p.w // 16))
    p.line(0.26, 0.52, 0.44, 0.70, p.t.ok)
    p.line(0.42, 0.70, 0.76, 0.30, p.t.ok)


def g_arrow(direction, pressed=False):
    return lambda p: arrow(p, direction, p.t.accent if pressed else p.t.ink)


def g_step_button(sign, pressed):
    """The plus and minus buttons of the horizontal skinned slider, raised or pressed."""
    def draw(p):
        t = p.t
        p.disc(0.5, 0.5, 0.46, t.accent if pressed else t.line)
        p.disc(0.5, 0.5, 0.4, t.face_dark if pressed else t.face)
        p.rect(0.3, 0.45, 0.7, 0.55, t.ink)
        if sign == "+":
            p.rect(0.45, 0.3, 0.55, 0.7, t.ink)
    return draw


def g_plus(p):
    p.rect(0.42, 0.18, 0.58, 0.82, p.t.ink)
    p.rect(0.18, 0.42, 0.82, 0.58, p.t.ink)


def g_minus(p):
    p.rect(0.18, 0.42, 0.82, 0.58, p.t.ink)


def g_close(p):
    p.line(0.26, 0.26, 0.74, 0.74, p.t.ink)
    p.line(0.74, 0.26, 0.26, 0.74, p.t.ink)


def g_check(checked):
    def draw(p):
        p.fill(p.t.face)
        p.frame(0.1, 0.1, 0.9, 0.9, p.t.line, max(1, p.w // 16))
        if checked:
            p.line(0.24, 0.52, 0.44, 0.72, p.t.accent)
            p.line(0.42, 0.72, 0.78, 0.28, p.t.accent)
    return draw


def g_socket(pins):
    """A round connector with its pins: the DMX (three) and MIDI (five) marks."""
    def draw(p):
        p.disc(0.5, 0.5, 0.46, p.t.ink, 0.34)
        for i in range(pins):
            a = math.pi * (1.0 + i / max(pins - 1, 1)) if pins > 3 else math.pi * (0.5 + i * 2 / 3)
            p.disc(0.5 + 0.2 * math.cos(a), 0.5 + 0.2 * math.sin(a), 0.07, p.t.accent)
    return draw


def g_play(p):
    p.poly([(0.3, 0.2), (0.8, 0.5), (0.3, 0.8)], p.t.ok)


def g_record(p):
    p.disc(0.5, 0.5, 0.3, p.t.cancel)


def g_refresh(p):
    p.disc(0.5, 0.5, 0.34, p.t.ink, 0.22)
    p.rect(0.5, 0.1, 0.9, 0.5, (0, 0, 0, 0))
    p.poly([(0.5, 0.06), (0.72, 0.22), (0.5, 0.38)], p.t.ink)


def g_help(p):
    p.disc(0.5, 0.5, 0.44, p.t.accent)
    p.text("?", p.t.face, 0.5, 0.52)


def g_help_bubble(p):
    """A question in a speech bubble: the help on what a text field accepts, shown small."""
    t = p.t
    p.disc(0.5, 0.44, 0.42, t.accent)
    p.poly([(0.3, 0.7), (0.5, 0.78), (0.22, 0.96)], t.accent)
    p.text("?", t.face, 0.5, 0.46, max(1, p.h // 8))


def g_usb(p):
    t = p.t
    p.rect(0.46, 0.2, 0.54, 0.8, t.ink)
    p.poly([(0.5, 0.08), (0.6, 0.22), (0.4, 0.22)], t.ink)
    p.line(0.5, 0.62, 0.28, 0.44, t.ink)
    p.line(0.5, 0.52, 0.72, 0.36, t.ink)
    p.disc(0.28, 0.42, 0.06, t.ink)
    p.rect(0.66, 0.28, 0.78, 0.38, t.ink)
    p.disc(0.5, 0.82, 0.09, t.ink)


def g_ethernet(p):
    t = p.t
    p.rect(0.2, 0.3, 0.8, 0.8, t.ink)
    p.rect(0.35, 0.2, 0.65, 0.3, t.ink)
    for i in range(6):
        p.rect(0.27 + i * 0.08, 0.34, 0.31 + i * 0.08, 0.5, t.accent)


def g_wifi(p):
    t, clear = p.t, (0, 0, 0, 0)
    for r in (0.62, 0.44, 0.26):
        p.disc(0.5, 0.8, r, t.ink, r - 0.09)
    p.rect(0, 0.8, 1, 1, clear)
    p.poly([(0.5, 0.8), (-0.5, -0.2), (-0.5, 0.8)], clear)
    p.poly([(0.5, 0.8), (1.5, -0.2), (1.5, 0.8)], clear)
    p.disc(0.5, 0.78, 0.08, t.ink)


def g_faders(p):
    """Three fader tracks with their knobs: the channel-page picker's caption."""
    t = p.t
    for i, v in enumerate((0.35, 0.65, 0.5)):
        u = 0.22 + i * 0.28
        p.rect(u - 0.04, 0.1, u + 0.04, 0.9, t.line)
        p.rect(u - 0.12, v - 0.08, u + 0.12, v + 0.08, t.accent)


def g_label(text, color=None):
    return lambda p: p.text(text, color(p.t) if color else p.t.ink)


def g_din(p):
    """A five-pin round socket on a panel, its name under it: the MIDI group."""
    t = p.t
    g_socket(5)(Pen(p.cv, p.X(0.14), p.Y(0.04), p.w * 0.72, p.h * 0.72, t))
    p.text("MIDI", t.ink, 0.5, 0.88, max(1, p.h // 32))


def g_xlr(p):
    """A three-pin round socket with its latch: the DMX group."""
    t = p.t
    g_socket(3)(Pen(p.cv, p.X(0.14), p.Y(0.04), p.w * 0.72, p.h * 0.72, t))
    p.rect(0.46, 0.02, 0.54, 0.1, t.accent)
    p.text("DMX", t.ink, 0.5, 0.88, max(1, p.h // 32))


def g_serial(p):
    """A nine-pin D socket: the serial-line group."""
    t = p.t
    p.poly([(0.08, 0.2), (0.92, 0.2), (0.82, 0.66), (0.18, 0.66)], t.ink)
    p.poly([(0.14, 0.26), (0.86, 0.26), (0.78, 0.6), (0.22, 0.6)], t.face_dark)
    for i in range(5):
        p.disc(0.26 + i * 0.12, 0.36, 0.04, t.accent)
    for i in range(4):
        p.disc(0.32 + i * 0.12, 0.5, 0.04, t.accent)
    p.text("RS232", t.ink, 0.5, 0.86, max(1, p.h // 32))


def g_key(p):
    """A keyboard key: the shortcut group."""
    t = p.t
    p.rect(0.14, 0.16, 0.86, 0.84, t.line)
    p.rect(0.14, 0.16, 0.86, 0.76, t.ink)
    p.rect(0.22, 0.22, 0.78, 0.66, t.face)
    p.text("K", t.accent, 0.5, 0.45, max(1, p.h // 16))


def g_standalone(p):
    """A stand-alone box with its buttons, a remote and a contact: the stand-alone group."""
    t = p.t
    p.rect(0.06, 0.14, 0.66, 0.62, t.ink)
    for row in range(2):
        for col in range(3):
            u, v = 0.12 + col * 0.18, 0.22 + row * 0.2
            p.rect(u, v, u + 0.12, v + 0.12, t.accent if (row, col) == (0, 0) else t.face)
    p.rect(0.74, 0.1, 0.94, 0.9, t.ink)
    p.disc(0.84, 0.28, 0.06, t.accent)
    p.disc(0.84, 0.5, 0.06, t.face)
    p.disc(0.84, 0.7, 0.06, t.face)
    p.line(0.16, 0.76, 0.5, 0.76, t.ink)
    p.disc(0.12, 0.76, 0.05, t.accent)
    p.disc(0.54, 0.76, 0.05, t.accent)


def g_calendar(p):
    """A calendar leaf: the schedule's date buttons."""
    t = p.t
    p.rect(0.14, 0.2, 0.86, 0.88, t.ink)
    p.rect(0.18, 0.36, 0.82, 0.84, t.face)
    p.rect(0.3, 0.1, 0.38, 0.28, t.accent)
    p.rect(0.62, 0.1, 0.7, 0.28, t.accent)
    for row in range(3):
        for col in range(4):
            u, v = 0.23 + col * 0.15, 0.42 + row * 0.14
            p.rect(u, v, u + 0.1, v + 0.09, t.accent if (row, col) == (1, 2) else t.line)


def g_lock(p):
    t = p.t
    p.disc(0.5, 0.4, 0.2, t.ink, 0.12)
    p.rect(0.26, 0.42, 0.74, 0.82, t.ink)
    p.disc(0.5, 0.58, 0.06, t.accent)


def g_flag(draw):
    """A small flag in a thin frame: the start wizard's language choice."""
    def paint(p):
        p.rect(0.06, 0.2, 0.94, 0.8, (255, 255, 255))
        draw(p, 0.06, 0.2, 0.94, 0.8)
        p.frame(0.06, 0.2, 0.94, 0.8, (60, 60, 60))
    return paint


def stripes(colours, vertical=False, weights=None):
    def draw(p, u0, v0, u1, v1):
        w = weights or [1] * len(colours)
        total, at = float(sum(w)), 0.0
        for c, k in zip(colours, w):
            a, b = at / total, (at + k) / total
            if vertical:
                p.rect(u0 + (u1 - u0) * a, v0, u0 + (u1 - u0) * b, v1, c)
            else:
                p.rect(u0, v0 + (v1 - v0) * a, u1, v0 + (v1 - v0) * b, c)
            at += k
    return draw


RED, WHITE, BLUE = (210, 30, 45), (255, 255, 255), (0, 57, 166)


def f_english(p, u0, v0, u1, v1):
    p.rect(u0, v0, u1, v1, (1, 33, 105))
    p.line(u0, v0, u1, v1, WHITE, p.h / 6)
    p.line(u1, v0, u0, v1, WHITE, p.h / 6)
    p.rect(0.42, v0, 0.58, v1, WHITE)
    p.rect(u0, 0.42, u1, 0.58, WHITE)
    p.rect(0.45, v0, 0.55, v1, RED)
    p.rect(u0, 0.45, u1, 0.55, RED)


def f_czech(p, u0, v0, u1, v1):
    stripes([WHITE, (215, 20, 26)])(p, u0, v0, u1, v1)
    p.poly([(u0, v0), (0.5, 0.5), (u0, v1)], (17, 69, 126))


def f_brazil(p, u0, v0, u1, v1):
    p.rect(u0, v0, u1, v1, (0, 156, 59))
    p.poly([(0.5, v0 + 0.06), (u1 - 0.08, 0.5), (0.5, v1 - 0.06), (u0 + 0.08, 0.5)], (255, 223, 0))
    p.disc(0.5, 0.5, 0.14, (0, 39, 118))


def f_greek(p, u0, v0, u1, v1):
    stripes([(13, 94, 175), WHITE] * 4 + [(13, 94, 175)])(p, u0, v0, u1, v1)
    p.rect(u0, v0, 0.44, 0.54, (13, 94, 175))
    p.rect(0.22, v0, 0.28, 0.54, WHITE)
    p.rect(u0, 0.34, 0.44, 0.4, WHITE)


def f_china(p, u0, v0, u1, v1):
    p.rect(u0, v0, u1, v1, (222, 41, 16))
    star = [(0.26 + 0.12 * math.cos(math.pi / 2 + k * math.pi * 4 / 5),
             0.38 - 0.12 * math.sin(math.pi / 2 + k * math.pi * 4 / 5)) for k in range(5)]
    p.poly(star, (255, 222, 0))
    p.disc(0.26, 0.38, 0.05, (255, 222, 0))


def f_korea(p, u0, v0, u1, v1):
    def half(top, c):
        arc = [(0.5 + 0.17 * math.cos(math.pi * k / 20), 0.5 + (-1 if top else 1) * 0.17 * math.sin(math.pi * k / 20))
               for k in range(21)]
        p.poly(arc, c)
    half(True, (205, 46, 58))
    half(False, (0, 71, 160))
    for x in (0.16, 0.84):
        for y in (0.32, 0.68):
            p.rect(x - 0.05, y - 0.05, x + 0.05, y + 0.05, (0, 0, 0))


def f_japan(p, u0, v0, u1, v1):
    p.disc(0.5, 0.5, 0.17, (188, 0, 45))


FLAGS = {
    90: f_english,
    91: stripes([BLUE, WHITE, (239, 65, 53)], vertical=True),
    92: stripes([(0, 0, 0), (221, 0, 0), (255, 206, 0)]),
    93: stripes([(174, 28, 40), WHITE, (33, 70, 139)]),
    94: stripes([(170, 21, 27), (241, 191, 0), (170, 21, 27)], weights=[1, 2, 1]),
    95: stripes([(0, 146, 70), WHITE, (206, 43, 55)], vertical=True),
    96: f_brazil,
    97: f_czech,
    98: stripes([WHITE, (220, 20, 60)]),
    99: stripes([WHITE, (0, 57, 166), (213, 43, 30)]),
    100: f_china,
    101: f_korea,
    102: f_japan,
    103: f_greek,
}


# The fixture plan: sub-group panel, picture modes, paint tools.
def g_subgroup_add(p):
    t = p.t
    p.frame(0.1, 0.3, 0.62, 0.82, t.ink)
    p.rect(0.62, 0.12, 0.72, 0.48, t.accent)
    p.rect(0.49, 0.25, 0.85, 0.35, t.accent)


def g_subgroup_each(p):
    t = p.t
    for u in (0.08, 0.38, 0.68):
        p.rect(u, 0.38, u + 0.24, 0.62, t.ink)


def g_subgroup_family(p):
    t = p.t
    p.rect(0.1, 0.15, 0.45, 0.5, t.ink)
    p.rect(0.55, 0.15, 0.9, 0.5, t.ink)
    p.rect(0.1, 0.6, 0.9, 0.85, t.accent)


def g_release(p):
    t = p.t
    p.frame(0.1, 0.1, 0.6, 0.6, t.ink)
    p.line(0.45, 0.45, 0.88, 0.88, t.accent)
    p.rect(0.7, 0.85, 0.92, 0.92, t.accent)
    p.rect(0.85, 0.7, 0.92, 0.92, t.accent)


def g_pen(p):
    t = p.t
    p.line(0.2, 0.8, 0.8, 0.2, t.ink, max(2, p.w // 6))
    p.poly([(0.08, 0.92), (0.2, 0.66), (0.34, 0.8)], t.accent)


def g_pick(p):
    t = p.t
    p.line(0.15, 0.85, 0.6, 0.4, t.ink, max(2, p.w // 8))
    p.disc(0.72, 0.28, 0.2, t.accent)


def g_fill(p):
    t = p.t
    p.poly([(0.15, 0.45), (0.5, 0.1), (0.85, 0.45), (0.5, 0.8)], t.ink)
    p.disc(0.85, 0.78, 0.12, t.accent)


def g_shape(kind):
    def draw(p):
        t = p.t
        if kind == "line":
            p.line(0.15, 0.85, 0.85, 0.15, t.ink)
        elif kind == "rect":
            p.frame(0.15, 0.25, 0.85, 0.75, t.ink)
        else:
            p.disc(0.5, 0.5, 0.36, t.ink, 0.28)
    return draw




# The fixtures window's tool bar (16 pixels, 24 in skin 2).
def g_zoom(sign):
    def draw(p):
        t = p.t
        p.disc(0.42, 0.42, 0.3, t.ink, 0.22)
        p.line(0.62, 0.62, 0.88, 0.88, t.ink, max(2, p.w // 7))
        p.rect(0.28, 0.38, 0.56, 0.46, t.accent)
        if sign == "+":
            p.rect(0.38, 0.28, 0.46, 0.56, t.accent)
    return draw


def g_select(kind):
    def draw(p):
        t = p.t
        cells = [(0.1, 0.1), (0.55, 0.1), (0.1, 0.55), (0.55, 0.55)]
        for k, (u, v) in enumerate(cells):
            on = kind == "all" or (kind == "half" and k in (0, 3)) or (kind == "active" and k == 1)
            if kind == "invert":
                on = k in (1, 2)
            if on:
                p.rect(u, v, u + 0.35, v + 0.35, t.accent)
            else:
                p.frame(u, v, u + 0.35, v + 0.35, t.ink)
        if kind == "active":
            p.disc(0.72, 0.27, 0.08, t.ink)
    return draw


def g_common_positions(p):
    t = p.t
    p.frame(0.1, 0.1, 0.62, 0.62, t.ink)
    p.frame(0.38, 0.38, 0.9, 0.9, t.accent)


def g_crop(p):
    t = p.t
    p.rect(0.25, 0.05, 0.35, 0.75, t.ink)
    p.rect(0.25, 0.65, 0.95, 0.75, t.ink)
    p.rect(0.05, 0.25, 0.75, 0.35, t.accent)
    p.rect(0.65, 0.25, 0.75, 0.95, t.accent)


def g_rotate(direction):
    def draw(p):
        t = p.t
        p.disc(0.5, 0.55, 0.34, t.ink, 0.24)
        if direction == "left":
            p.poly([(0.06, 0.52), (0.34, 0.52), (0.2, 0.3)], t.accent)
        else:
            p.poly([(0.66, 0.52), (0.94, 0.52), (0.8, 0.3)], t.accent)
    return draw


def g_ids(p):
    t = p.t
    p.rect(0.3, 0.12, 0.4, 0.88, t.ink)
    p.rect(0.6, 0.12, 0.7, 0.88, t.ink)
    p.rect(0.12, 0.32, 0.88, 0.42, t.accent)
    p.rect(0.12, 0.58, 0.88, 0.68, t.accent)


def g_positions(p):
    t = p.t
    for k in range(3):
        u = 0.12 + k * 0.28
        p.rect(u, 0.2, u + 0.2, 0.4, t.ink)
        p.rect(u, 0.6, u + 0.2, 0.8, t.accent)


def g_draw_type(kind):
    def draw(p):
        t = p.t
        if kind == "shape":
            p.frame(0.15, 0.15, 0.85, 0.85, t.ink)
            p.rect(0.3, 0.3, 0.7, 0.7, t.accent)
        elif kind == "picture":
            p.frame(0.1, 0.15, 0.9, 0.85, t.ink)
            p.poly([(0.15, 0.8), (0.45, 0.4), (0.7, 0.8)], t.accent)
            p.disc(0.7, 0.35, 0.1, t.accent)
        elif kind == "live":
            p.disc(0.5, 0.5, 0.36, t.accent)
            p.disc(0.5, 0.5, 0.16, t.ink)
        else:
            p.disc(0.5, 0.5, 0.4, t.ink)
            p.disc(0.5, 0.5, 0.3, t.accent)
    return draw


def g_precision(fine):
    """The pan/tilt pad's precision: a crosshair, with a small fine step lit when fine."""
    def draw(p):
        t = p.t
        p.disc(0.5, 0.5, 0.38, t.ink, inner=0.3)
        p.rect(0.46, 0.04, 0.54, 0.96, t.ink)
        p.rect(0.04, 0.46, 0.96, 0.54, t.ink)
        p.disc(0.5, 0.5, 0.14 if fine else 0.22, t.accent)
    return draw


def g_offset(p):
    """Heads fanned out from the first: the pan/tilt offsets."""
    t = p.t
    for k in range(3):
        p.line(0.2 + k * 0.3, 0.9, 0.2 + k * 0.15, 0.15, t.accent if k == 0 else t.ink, 1.5)
        p.disc(0.2 + k * 0.3, 0.85, 0.1, t.ink)


def g_bits16(on):
    """The 16-bit switch of a control: lit while the fine sliders show."""
    return lambda p: p.text("16", p.t.accent if on else p.t.ink)


# Positions that a window names get a glyph that shows what they do; windows' later issues
# add theirs here. Keys: (sheet, position).
GLYPHS = {
    # The fixture plan: the sub-group panel's tool bar and menu, the paint tools' cursors.
    ("Icons_16x16", 15): g_lock, ("Icons_16x16", 20): g_subgroup_add,
    ("Icons_16x16", 119): g_subgroup_each, ("Icons_16x16", 129): g_subgroup_family,
    ("Icons_16x16", 152): g_release,
    ("Icons_16x16", 80): g_pen, ("Icons_16x16", 81): g_pick, ("Icons_16x16", 82): g_fill,
    ("Icons_16x16", 83): g_shape("line"), ("Icons_16x16", 84): g_shape("circle"),
    ("Icons_16x16", 85): g_shape("rect"),
    # The fixtures window's tool bar and plan menu (16 pixels; 24 in skin 2).
    ("Icons_16x16", 10): g_zoom("+"), ("Icons_24x24", 76): g_zoom("+"), ("Icons_16x16", 11): g_zoom("-"),
    ("Icons_24x24", 77): g_zoom("-"), ("Icons_24x24", 78): g_plus,
    ("Icons_16x16", 26): g_select("all"), ("Icons_24x24", 99): g_select("all"),
    ("Icons_16x16", 27): g_select("half"), ("Icons_24x24", 98): g_select("half"),
    ("Icons_16x16", 28): g_select("active"), ("Icons_24x24", 96): g_select("active"),
    ("Icons_16x16", 29): g_select("invert"), ("Icons_24x24", 97): g_select("invert"),
    ("Icons_24x24", 109): g_lock, ("Icons_24x24", 95): g_common_positions,
    ("Icons_16x16", 130): g_common_positions, ("Icons_16x16", 54): g_crop,
    ("Icons_24x24", 116): g_crop, ("Icons_16x16", 55): g_rotate("left"),
    ("Icons_24x24", 103): g_rotate("left"), ("Icons_16x16", 56): g_rotate("right"),
    ("Icons_24x24", 102): g_rotate("right"), ("Icons_24x24", 101): g_faders, ("Icons_16x16", 68): g_ids,
    ("Icons_24x24", 115): g_ids, ("Icons_16x16", 69): g_positions, ("Icons_24x24", 113): g_positions,
    ("Icons_16x16", 75): g_draw_type("shape"), ("Icons_24x24", 104): g_draw_type("shape"),
    ("Icons_16x16", 76): g_draw_type("picture"), ("Icons_24x24", 105): g_draw_type("picture"),
    ("Icons_16x16", 77): g_draw_type("live"), ("Icons_24x24", 106): g_draw_type("live"),
    ("Icons_16x16", 78): g_draw_type("full"), ("Icons_24x24", 107): g_draw_type("full"),
    ("Icons_16x16", 40): g_arrow("up"), ("Icons_16x16", 41): g_arrow("down"),
    # Tool bars collapse: the vertical bar's button (43), the horizontal bar's (45).
    # 44 and 45 are also the previous and next page of the universe and channel pickers.
    ("Icons_16x16", 43): g_arrow("up"), ("Icons_16x16", 44): g_arrow("left"),
    ("Icons_16x16", 45): g_arrow("right"), ("Icons_16x16", 67): g_faders,
    # Tab bar scroll buttons: left, left pressed, right, right pressed.
    ("Icons_16x16", 113): g_arrow("left"), ("Icons_16x16", 114): g_arrow("left", True),
    ("Icons_16x16", 115): g_arrow("right"), ("Icons_16x16", 116): g_arrow("right", True),
    ("Icons_16x16", 120): g_plus, ("Icons_16x16", 121): g_close,
    # The pan/tilt control's tool bar: offset window, fine and normal precision, 16 bit.
    ("Icons_16x16", 47): g_offset, ("Icons_16x16", 48): g_precision(True),
    ("Icons_16x16", 49): g_precision(False), ("Icons_16x16", 137): g_bits16(True),
    ("Icons_16x16", 138): g_bits16(False),
    # The colour control's paint tools (32 pixels, shown at 20): pen, pick, fill, picture
    # import, circle, line, rectangle.
    ("Icons_32x32", 61): g_pen, ("Icons_32x32", 62): g_pick, ("Icons_32x32", 63): g_fill,
    ("Icons_32x32", 64): g_draw_type("picture"), ("Icons_32x32", 65): g_shape("circle"),
    ("Icons_32x32", 66): g_shape("line"), ("Icons_32x32", 67): g_shape("rect"),
    # Custom channels of a show: master (dimmer, speed and DMX are drawn from SVG).
    ("Icons_16x16", 128): g_label("M", lambda t: t.accent),
    ("Icons_24x24", 60): g_plus, ("Icons_24x24", 61): g_minus,
    ("Icons_24x24", 62): g_check(True), ("Icons_24x24", 63): g_check(False),
    ("Icons_32x32", 10): g_plus, ("Icons_32x32", 12): g_refresh,
    ("Icons_32x32", 13): g_play, ("Icons_32x32", 16): g_record,
    ("Icons_32x32", 20): g_ok, ("Icons_32x32", 21): g_cancel, ("Icons_32x32", 22): g_apply,
    ("Icons_32x32", 80): g_step_button("+", False), ("Icons_32x32", 81): g_step_button("+", True),
    ("Icons_32x32", 82): g_step_button("-", False), ("Icons_32x32", 83): g_step_button("-", True),
    ("Icons_32x32", 88): g_check(True), ("Icons_32x32", 89): g_check(False),
    # The schedule's date buttons.
    ("Icons_32x32", 41): g_calendar,
    # The stand-alone calendar's zoom buttons.
    ("Icons_32x32", 144): g_zoom("+"), ("Icons_32x32", 145): g_zoom("-"),
    ("Icons_52x52", 0): g_arrow("left"), ("Icons_52x52", 1): g_arrow("right"),
    ("Icons_52x52", 2): g_help, ("Icons_52x52", 3): g_close,
    # The trigger dialog's help on channel lists, shown at 24 x 24.
    ("Icons_52x52", 4): g_help_bubble,
    # The trigger dialog's groups: MIDI, DMX, serial line, shortcut, stand-alone devices.
    ("Icons_64x64", 2): g_din, ("Icons_64x64", 3): g_xlr, ("Icons_64x64", 4): g_serial,
    ("Icons_64x64", 8): g_key, ("Icons_64x64", 9): g_standalone,
    ("Icons_96x96", 1): g_usb, ("Icons_96x96", 2): g_ethernet, ("Icons_96x96", 3): g_wifi,
}
# The start wizard's language flags.
GLYPHS.update({("Icons_32x32", k): g_flag(f) for k, f in FLAGS.items()})

# Icons drawn from their SVG sources (icons/positions.txt): they take the place of a glyph.
# The table also lists every glyph a window shows, so it names each position once.
SVG_TABLE, GLYPH_LINES = svg_icons.positions(with_glyphs=True)
_unlisted = sorted(k for k in GLYPHS if k not in SVG_TABLE and k not in GLYPH_LINES)
_undrawn = sorted(k for k in GLYPH_LINES if k not in GLYPHS)
if _unlisted or _undrawn:
    raise SystemExit("icons/positions.txt: glyphs not listed %s, glyph lines with no glyph %s" % (_unlisted, _undrawn))


# ---------------------------------------------------------------------------- skin sheets

def sheet(path, name, cw, ch, cols, rows, theme, cell=None, placeholders=None, table=None, glyphs=None):
    """Draws one sheet: the icons of the SVG table, else the glyphs drawn here, else the
    sheet's own cell drawing, else a placeholder (its position goes into `placeholders`).
    Orbena passes its own table and glyphs: it numbers its positions its own way."""
    table = SVG_TABLE if table is None else table
    glyphs = GLYPHS if glyphs is None else glyphs
    cv = Canvas(cw * cols, ch * rows)
    vector = {k: icon for (s, k), (icon, _) in table.items() if s == name and k < cols * rows}
    for k in range(cols * rows):
        if k in vector:
            continue
        p = Pen(cv, (k % cols) * cw, (k // cols) * ch, cw, ch, theme)
        glyph = glyphs.get((name, k))
        if glyph:
            glyph(p)
        elif cell:
            cell(p, k)
        else:
            g_placeholder(p, k)
            if placeholders is not None:
                placeholders.append(k)
    if not vector and PLACEHOLDER not in cv.index:
        cv.save(path)
        return
    W = cw * cols
    px = bytearray()
    sentinel = cv.index.get(PLACEHOLDER)
    for i, c in enumerate(cv.px):
        if c == sentinel:
            y, x = divmod(i, W)
            px.extend((254, 100 + SHEET_CODES[name], (y // ch) * cols + x // cw, 255))
        else:
            px.extend(cv.pal[c])
    if vector:
        drawn = svg_icons.render_cells(vector, cw, ch, cols, rows, theme)
        for k in vector:
            x0, y0 = (k % cols) * cw, (k // cols) * ch
            for y in range(y0, y0 + ch):
                o = (y * W + x0) * 4
                px[o:o + cw * 4] = drawn[o:o + cw * 4]
    png_rgba(path, W, ch * rows, px)


def fixture_cell(p, k):
    """A cell of the fixture sheet no window shows: the used cells are drawings of their
    kind of fixture (icons/positions.txt), so an empty frame only keeps the grid."""
    p.frame(0.04, 0.04, 0.96, 0.96, p.t.line, max(1, p.w // 48))


def directions(path, theme):
    """Five-way pictures 0 to 4 (centre, up, down, left, right) and nine-way pictures 5 to
    13 (centre, up, down, left, right, left-up, left-down, right-up, right-down): every
    arrow of the picker drawn where its click lands, the chosen one lit."""
    five = ["c", "u", "d", "l", "r"]
    nine = ["c", "u", "d", "l", "r", "lu", "ld", "ru", "rd"]
    cv = Canvas(1400, 100)
    vec = {"u": (0, -1), "d": (0, 1), "l": (-1, 0), "r": (1, 0)}
    for k in range(14):
        p = Pen(cv, k * 100, 0, 100, 100, theme)
        p.frame(0.02, 0.02, 0.98, 0.98, theme.line)
        names, chosen = (five, five[k]) if k < 5 else (nine, nine[k - 5])
        for n in names:
            c = theme.accent if n == chosen else theme.face_dark
            if n == "c":
                p.disc(0.5, 0.5, 0.12 if k < 5 else 0.09, c)
                continue
            dx = sum(vec[ch][0] for ch in n)
            dy = sum(vec[ch][1] for ch in n)
            ln = math.hypot(dx, dy)
            ux, uy = dx / ln, dy / ln
            far = 0.37 if len(n) == 1 else 0.42
            near = 0.16 if k < 5 else 0.24
            tip = (0.5 + ux * far, 0.5 + uy * far)
            b = (0.5 + ux * near, 0.5 + uy * near)
            wd = 0.11 if k < 5 else 0.07
            p.poly([tip, (b[0] - uy * wd, b[1] + ux * wd), (b[0] + uy * wd, b[1] - ux * wd)], c)
    cv.save(path)


# Pieces of "Sliders.png" as (x, y, w, h, kind); skin 2 moves pieces 9 and 18 to 38.
SLIDERS = [
    (0, 0, 34, 38, "vtop"), (0, 38, 34, 10, "vmid"), (0, 48, 34, 24, "vbot"),
    (48, 0, 34, 38, "vtop-lit"), (48, 48, 34, 24, "vbot-lit"),
    (96, 0, 34, 48, "vtop"), (96, 59, 34, 32, "vbot"), (144, 0, 34, 48, "vtop-lit"),
    (144, 59, 34, 32, "vbot-lit"), (192, 0, 34, 20, "hknob"),
] + [(240, 10 * k, 20, 10, "fill%d" % k) for k in range(8)] + [
    (0, 96, 40, 16, "vmid"), (0, 112, 40, 16, "vmid-lit"), (0, 128, 40, 16, "vmid"),
    (0, 144, 40, 38, "dknob"), (48, 96, 16, 24, "hleft"), (64, 96, 16, 24, "hmid"),
    (80, 96, 16, 24, "hright"), (96, 96, 22, 24, "vknob"), (48, 128, 52, 26, "pill"),
    (48, 160, 16, 20, "hleft"), (64, 160, 16, 20, "hmid"), (80, 160, 16, 20, "hright"),
    (96, 160, 10, 20, "vknob"), (128, 96, 20, 60, "hleft"), (148, 96, 20, 60, "hmid"),
    (168, 96, 20, 60, "hright"), (188, 96, 30, 60, "vknob"), (224, 96, 60, 20, "vtop"),
    (224, 116, 60, 20, "vmid"), (224, 136, 60, 20, "vbot"), (224, 156, 60, 30, "hknob"),
    (272, 0, 20, 15, "grip-l"), (292, 0, 20, 15, "hmid"), (312, 0, 20, 15, "grip-r"),
    (272, 16, 20, 15, "hmid"), (304, 16, 21, 22, "cursor"), (272, 32, 16, 20, "marker"),
    (288, 32, 16, 20, "marker-sel"), (272, 64, 16, 20, "pause"), (288, 64, 16, 20, "pause-sel"),
]
SLIDERS_SKIN2 = {
    9: (192, 0, 34, 46), 18: (0, 112, 40, 16), 19: (0, 128, 40, 16), 20: (0, 144, 40, 16),
    21: (0, 160, 40, 46), 22: (48, 112, 16, 24), 23: (64, 112, 16, 24), 24: (80, 112, 16, 24),
    25: (96, 112, 38, 24), 26: (48, 144, 52, 26), 27: (48, 176, 16, 20), 28: (64, 176, 16, 20),
    29: (80, 176, 16, 20), 30: (96, 176, 10, 20), 31: (208, 112, 20, 60), 32: (228, 112, 20, 60),
    33: (248, 112, 20, 60), 34: (268, 112, 48, 60), 35: (144, 96, 60, 20), 36: (144, 116, 60, 20),
    37: (144, 136, 60, 20), 38: (144, 156, 60, 48),
}


def slider_piece(p, kind):
    """Track pieces show their groove (lit where the value has reached), knobs their grip."""
    t = p.t
    lit = kind.endswith("-lit")
    kind = kind.replace("-lit", "")
    groove = t.accent if lit else t.dark
    if kind in ("vtop", "vmid", "vbot"):
        p.fill(t.panel)
        v0 = 0.35 if kind == "vtop" else 0.0
        v1 = 0.65 if kind == "vbot" else 1.0
        p.rect(0.4, v0, 0.6, v1, groove)
    elif kind in ("hleft", "hmid", "hright"):
        p.fill(t.panel)
        u0 = 0.45 if kind == "hleft" else 0.0
        u1 = 0.55 if kind == "hright" else 1.0
        p.rect(u0, 0.4, u1, 0.6, groove)
    elif kind == "dknob":
        # The DMX fader's knob carries the channel number in its middle: grip lines only
        # near its edges.
        p.fill(t.face)
        p.frame(0, 0, 1, 1, t.line)
        p.rect(0.1, 0.1, 0.9, 0.16, t.accent)
        p.rect(0.1, 0.84, 0.9, 0.9, t.accent)
    elif kind in ("hknob", "vknob", "pill"):
        p.fill(t.face)
        p.frame(0, 0, 1, 1, t.line)
        if kind == "hknob":
            p.rect(0.1, 0.45, 0.9, 0.55, t.accent)
        elif kind == "vknob":
            p.rect(0.45, 0.1, 0.55, 0.9, t.accent)
    elif kind.startswith("fill"):
        # The channel fader's lit groove below the knob, by colour kind: plain, red, green,
        # blue, cyan, magenta, yellow, white. Stretched over the fader's left 20 pixels, it
        # covers the groove of pieces 0 to 2.
        c = [t.accent, (230, 40, 40), (40, 200, 60), (60, 90, 240), (40, 210, 220),
             (220, 60, 220), (240, 220, 40), (250, 250, 250)][int(kind[4:])]
        p.rect(0.7, 0, 1.0, 1, c)
    elif kind in ("grip-l", "grip-r"):
        p.fill(t.face)
        p.frame(0, 0, 1, 1, t.line)
        for u in (0.35, 0.55):
            p.rect(u, 0.25, u + 0.1, 0.75, t.line)
    elif kind == "cursor":
        p.poly([(0.0, 0.0), (1.0, 0.0), (0.5, 0.6)], t.accent)
        p.rect(0.45, 0.5, 0.55, 1.0, t.accent)
    else:
        sel = kind.endswith("-sel")
        c = t.accent if sel else t.ink
        p.poly([(0.0, 0.0), (1.0, 0.0), (1.0, 0.6), (0.5, 1.0), (0.0, 0.6)], c)
        if kind.startswith("pause"):
            p.rect(0.25, 0.15, 0.4, 0.55, t.dark)
            p.rect(0.6, 0.15, 0.75, 0.55, t.dark)


def sliders(path, theme, skin2):
    cv = Canvas(334, 208 if skin2 else 192)
    for i, (x, y, w, h, kind) in enumerate(SLIDERS):
        if skin2 and i in SLIDERS_SKIN2:
            x, y, w, h = SLIDERS_SKIN2[i]
        slider_piece(Pen(cv, x, y, w, h, theme), kind)
    cv.save(path)


# The page grid's text colours (skin colours 8, 10 and 11) decide the idle faces' glaze: a
# button's own colour shows through it, pushed away from the text so the name stays
# readable (dark text: a light glaze; light text: a dark one; skin 3's red text needs a
# heavier one). A playing button is opaque and lit, in a colour all three texts read on.
FACES = {
    # skin: (glaze, lit top, lit bottom, lit rim)
    1: ((255, 255, 255, 110), (255, 205, 120), (245, 150, 60), (200, 90, 20)),
    2: ((0, 0, 0, 90), (95, 130, 255), (50, 75, 215), (170, 195, 255)),
    3: ((0, 0, 0, 215), (250, 245, 240), (215, 210, 205), (255, 40, 40)),
    4: ((0, 0, 0, 90), (95, 130, 255), (50, 75, 215), (170, 195, 255)),
}


def rounded(p, u0, v0, u1, v1, r, c):
    """A rectangle with round corners of r pixels (unit coordinates for the sides)."""
    x0, y0, x1, y1 = p.X(u0), p.Y(v0), p.X(u1), p.Y(v1)
    for y in range(round(y0), round(y1)):
        cy = y + 0.5
        dy = max(y0 + r - cy, cy - (y1 - r), 0)
        dx = r - math.sqrt(max(r * r - dy * dy, 0)) if dy > 0 else 0
        p.cv.span(y, round(x0 + dx), round(x1 - dx), c, p.clip)


def page_face(p, n, kind):
    """A 140 x 60 face of the page grid, drawn as the grid stretches it: corners of 10 pixels,
    and the frame the grid's own rounded rectangle (inset 2, radius 8) sits in."""
    glaze, top, bottom, rim = FACES[n]
    t = p.t
    px = 1 / p.w, 1 / p.h
    if kind == "lit":
        rounded(p, 2 * px[0], 2 * px[1], 1 - 2 * px[0], 1 - 2 * px[1], 8, rim)
        # A top-to-bottom light in bands of two rows, inside the rim.
        bands = (p.h - 8) // 2
        for k in range(bands):
            c = tuple(round(a + (b - a) * k / (bands - 1)) for a, b in zip(top, bottom))
            y0 = p.y + 4 + 2 * k
            q = Pen(p.cv, p.x, p.y, p.w, p.h, t)
            q.clip = (p.x, y0, p.x + p.w, y0 + 2)
            rounded(q, 4 * px[0], 4 * px[1], 1 - 4 * px[0], 1 - 4 * px[1], 6, c)
        return
    if kind == "drop":
        rounded(p, 2 * px[0], 2 * px[1], 1 - 2 * px[0], 1 - 2 * px[1], 8, t.accent)
        rounded(p, 5 * px[0], 5 * px[1], 1 - 5 * px[0], 1 - 5 * px[1], 5, (0, 0, 0, 0))
        return
    if kind == "empty":
        p.frame(0, 0, 1, 1, t.line)
        return
    # Idle: a frame and the glaze over the button's colour, a highlight along the top.
    rounded(p, 2 * px[0], 2 * px[1], 1 - 2 * px[0], 1 - 2 * px[1], 8, t.line)
    rounded(p, 3 * px[0], 3 * px[1], 1 - 3 * px[0], 1 - 3 * px[1], 7, glaze)
    hi = (255, 255, 255, 60)
    p.rect(10 * px[0], 4 * px[1], 1 - 10 * px[0], 6 * px[1], hi)


def fading_face(p, kind):
    """A 200 x 60 cell of the fading buttons. Their names are written in black, so the faces
    stay light in every skin; the play picture sits on the left of the cell."""
    t = p.t
    px = 1 / p.w, 1 / p.h
    if kind == "empty":
        p.frame(0, 0, 1, 1, t.line)
        return
    if kind == "drop":
        rounded(p, 2 * px[0], 2 * px[1], 1 - 2 * px[0], 1 - 2 * px[1], 8, t.accent)
        rounded(p, 5 * px[0], 5 * px[1], 1 - 5 * px[0], 1 - 5 * px[1], 5, (0, 0, 0, 0))
        return
    selected = kind == "selected"
    rounded(p, 2 * px[0], 2 * px[1], 1 - 2 * px[0], 1 - 2 * px[1], 8, t.accent if selected else t.line)
    inset = 5 if selected else 3
    body = (255, 222, 150) if selected else (226, 226, 226)
    rounded(p, inset * px[0], inset * px[1], 1 - inset * px[0], 1 - inset * px[1], 8 - inset + 2, body)
    p.rect(12 * px[0], (inset + 2) * px[1], 1 - 12 * px[0], (inset + 4) * px[1], (255, 255, 255, 110))


def buttons(path, theme, n):
    """Faces 0 to 5 of the page grid (effect, scene and trigger button idle; any button
    playing; the drop target; an empty cell while dragging), the crossfade window's fading
    buttons 6 to 9 (a button, a selected button, an empty cell and the drop target while a
    button is dragged), the sub-group faces 10 and 11 and the live-options mark 12."""
    cv = Canvas(340, 360)
    t = theme
    faces = [(0, 60 * k, 140, 60) for k in range(6)] + [(140, 60 * k, 200, 60) for k in range(4)]
    faces += [(140, 240, 80, 40), (220, 240, 80, 40), (300, 240, 26, 26)]
    for i, (x, y, w, h) in enumerate(faces):
        p = Pen(cv, x, y, w, h, t)
        if i < 6:
            page_face(p, n, ("idle", "idle", "idle", "lit", "drop", "empty")[i])
            continue
        if i == 12:
            # The corner square that opens the live options: three small faders.
            p.disc(0.5, 0.5, 0.48, t.line)
            p.disc(0.5, 0.5, 0.42, t.face)
            for k, v in enumerate((0.6, 0.35, 0.5)):
                u = 0.3 + k * 0.2
                p.rect(u - 0.03, 0.25, u + 0.03, 0.75, t.ink)
                p.rect(u - 0.08, v - 0.05, u + 0.08, v + 0.05, t.accent)
            continue
        if 6 <= i <= 9:
            fading_face(p, ("idle", "selected", "empty", "drop")[i - 6])
            continue
        if i == 10:
            # Laid over the sub-group's own colour: a gloss and a frame, the rest clear.
            p.rect(0, 0, 1, 0.5, (255, 255, 255, 80))
            p.frame(0, 0, 1, 1, t.line)
            continue
        on = i == 11
        p.fill(t.face)
        p.rect(0, 0.5, 1, 1, t.face_dark)
        p.frame(0, 0, 1, 1, t.accent if on else t.line, 3 if on else 1)
    cv.save(path)


def color_wheel(path, size, margin):
    """Hue by the angle, counter-clockwise from the right; saturation from the centre to
    full at the radius less `margin`; full value. ColorWheel.h holds the same mapping."""
    c = size / 2.0
    full = c - margin

    def pixel(x, y):
        dx, dy = x + 0.5 - c, c - (y + 0.5)
        d = math.hypot(dx, dy)
        if d > c:
            return (0, 0, 0, 0)
        hue = (math.degrees(math.atan2(dy, dx)) % 360.0) / 360.0
        r, g, b = colorsys.hsv_to_rgb(hue, min(1.0, d / full), 1.0)
        return (round(r * 255), round(g * 255), round(b * 255), 255)
    png(path, size, size, pixel)


def dip_switch(path, w, h, theme, label, nb):
    cv = Canvas(w, h)
    p = Pen(cv, 0, 0, w, h, theme)
    p.fill(theme.cancel)
    sw = w / nb
    for i in range(nb):
        q = Pen(cv, round(i * sw), 0, round(sw), h, theme)
        q.rect(0.2, 0.12, 0.8, 0.62, (255, 255, 255))
        q.rect(0.2, 0.42, 0.8, 0.62, theme.dark)
        q.text(label or str(i + 1), (255, 255, 255), 0.5, 0.82, 1)
    cv.save(path)


# Channel icons, named as GetChannelIconPath names them: a drawing of what the channel
# does (icons/ch_<name>.svg), or for a plain colour a disc of that colour.
CHANNELS = [
    "Undef", "Pan", "Tilt", "RollerX", "RollerY", "Colorwheel", "ColorWheelRot", "Dimmer",
    "Gobowheel", "GoboRot", "GoboIndex", "GoboShake", "GoboWheelRot", "Iris", "Zoom", "Shutter",
    "Focus", "Frost", "Speed", "Prism", "PrismRot", "PrismIndex", "Lamp", "Filter", "Smoke",
    "Red", "Green", "Blue", "Cyan", "Magenta", "Yellow", "WhiteAmber", "ColorDimmer", "Macro",
    "Control", "Hue", "Saturation", "Value", "Reset", "XY", "RGB", "RGBW", "CMY", "HSV",
]
CHANNEL_COLORS = {
    "Red": (230, 30, 30), "Green": (30, 200, 60), "Blue": (40, 70, 235), "Cyan": (0, 220, 230),
    "Magenta": (230, 0, 200), "Yellow": (250, 230, 0), "WhiteAmber": (255, 200, 120),
}
CHANNEL_SIZE = 24


def channel_icons(folder, theme):
    drawn = [name for name in CHANNELS if name not in CHANNEL_COLORS]
    px = svg_icons.render_cells({k: "ch_" + name.lower() for k, name in enumerate(drawn)},
                                CHANNEL_SIZE, CHANNEL_SIZE, len(drawn), 1, theme)
    W = CHANNEL_SIZE * len(drawn)
    for k, name in enumerate(drawn):
        cell = bytearray()
        for y in range(CHANNEL_SIZE):
            o = (y * W + k * CHANNEL_SIZE) * 4
            cell += px[o:o + CHANNEL_SIZE * 4]
        png_rgba(os.path.join(folder, name + ".png"), CHANNEL_SIZE, CHANNEL_SIZE, cell)
    for name, colour in CHANNEL_COLORS.items():
        cv = Canvas(CHANNEL_SIZE, CHANNEL_SIZE)
        p = Pen(cv, 0, 0, CHANNEL_SIZE, CHANNEL_SIZE, theme)
        p.disc(0.5, 0.5, 0.46, theme.line)
        p.disc(0.5, 0.5, 0.4, colour)
        cv.save(os.path.join(folder, name + ".png"))
    # Drawn over the picture of a 16-bit pair's fine channel: a badge at the lower right,
    # so the channel's own picture stays readable under it.
    cv = Canvas(CHANNEL_SIZE, CHANNEL_SIZE)
    p = Pen(cv, 0, 0, CHANNEL_SIZE, CHANNEL_SIZE, theme)
    p.disc(0.74, 0.74, 0.27, theme.line)
    p.disc(0.74, 0.74, 0.23, theme.accent)
    p.text("U", (255, 255, 255), 0.74, 0.76, 1)
    cv.save(os.path.join(folder, "Micro.png"))
    # Overlays drawn over a preset's picture: rotation signs, index and shake.
    for name in ("CW", "CCW", "Rotary", "Index", "Shake"):
        cv = Canvas(CHANNEL_SIZE, CHANNEL_SIZE)
        p = Pen(cv, 0, 0, CHANNEL_SIZE, CHANNEL_SIZE, theme)
        white, black = (255, 255, 255), (0, 0, 0)
        if name in ("CW", "CCW", "Rotary"):
            p.disc(0.5, 0.5, 0.46, black, 0.34)
            p.disc(0.5, 0.5, 0.42, white, 0.38)
            if name != "CCW":
                p.poly([(0.9, 0.4), (0.7, 0.62), (1.0, 0.62)], white)
            if name != "CW":
                p.poly([(0.1, 0.6), (0.3, 0.38), (0.0, 0.38)], white)
        elif name == "Index":
            p.poly([(0.5, 0.0), (0.62, 0.2), (0.38, 0.2)], white)
            p.rect(0.47, 0.2, 0.53, 0.36, white)
        else:
            for u in (0.1, 0.85):
                p.rect(u, 0.3, u + 0.05, 0.7, white)
        cv.save(os.path.join(folder, name + ".png"))


def misc(folder, theme):
    t = theme
    for name, sel in (("Block.png", False), ("BlockSel.png", True)):
        cv = Canvas(30, 30)
        p = Pen(cv, 0, 0, 30, 30, t)
        p.frame(0, 0, 1, 1, t.accent if sel else t.line, 2)
        cv.save(os.path.join(folder, name))
    # Stretched over the plan's selection band: see-through, so the fixtures under the band
    # stay visible while it is dragged.
    cv = Canvas(10, 10)
    p = Pen(cv, 0, 0, 10, 10, t)
    p.fill(tuple(t.accent[:3]) + (64,))
    cv.save(os.path.join(folder, "SelectRect.png"))
    cv = Canvas(46, 32)
    p = Pen(cv, 0, 0, 46, 32, t)
    for i, (u, v) in enumerate(((0.08, 0.12), (0.38, 0.3), (0.68, 0.48))):
        p.rect(u, v, u + 0.26, v + 0.42, t.face_dark if i < 2 else t.accent)
        p.frame(u, v, u + 0.26, v + 0.42, t.ink)
    cv.save(os.path.join(folder, "SubGroups.png"))


def skin(root, n, manifest, orbena=False):
    """One skin's sheets; Orbena's by its own numbering, themes, faces and wheels."""
    t = ORBENA_THEMES[n] if orbena else THEMES[n]
    table, glyphs = (ORBENA_SVG_TABLE, ORBENA_GLYPHS) if orbena else (SVG_TABLE, GLYPHS)
    d = os.path.join(root, "Skin%d" % n)
    cell = 48 if n == 3 else 200
    sheet(os.path.join(d, "Fixtures.png"), "Fixtures", cell, cell, 8, 6, t, fixture_cell)

    def icons(name, cw, ch, cols, rows):
        placeholders = manifest.setdefault((n, name), [])
        sheet(os.path.join(d, name + ".png"), name, cw, ch, cols, rows, t, placeholders=placeholders,
              table=table, glyphs=glyphs)

    icons("Icons_16x16", 16, 16, 10, 16)
    icons("Icons_24x24", 24, 24, 10, 12 if n == 2 and not orbena else 7)
    icons("Icons_32x32", 32, 32, 10, 19 if orbena else 16)
    icons("Icons_48x48", 48, 48, 10, 2)
    icons("Icons_49x49", 49, 49, 10, 3)
    icons("Icons_52x52", 52, 52, 5, 1)
    icons("Icons_64x32", 64, 32, 3, 1)
    icons("Icons_64x64", 64, 64, 10, 1)
    icons("Icons_96x96", 96, 96, 4, 1)
    icons("Options", 64, 48, 7, 1)
    directions(os.path.join(d, "Directions.png"), t)
    sliders(os.path.join(d, "Sliders.png"), t, n == 2)
    channel_icons(os.path.join(d, "Channels"), t)
    if orbena:
        orbena_buttons(os.path.join(d, "Buttons.png"), t)
        # Both wheels rim their cursor circle by 5 pixels: 80 and 120 pixels of radius.
        color_wheel(os.path.join(d, "ColorPicker", "ColorPicker.png"), 160, 5)
        color_wheel(os.path.join(d, "ColorPicker", "ColorPickerWide.png"), 240, 5)
        return
    buttons(os.path.join(d, "Buttons.png"), t, n)
    dip_switch(os.path.join(d, "DipSwitch", "DipSwitch.png"), 88, 32, t, None, 8)
    dip_switch(os.path.join(d, "DipSwitch", "9Bit.png"), 30, 32, t, "9", 1)
    dip_switch(os.path.join(d, "DipSwitch", "10Bit.png"), 30, 32, t, "10", 1)
    misc(os.path.join(d, "Misc"), t)


def write_placeholders(root, manifest, title):
    """The positions still drawn as numbered squares, for the test that no window shows one."""
    lines = ["# %s sheet positions still drawn as numbered squares (make_pictures.py --skins)" % title]
    for (n, name), ks in sorted(manifest.items()):
        lines.append("%d %s %s" % (n, name, " ".join(str(k) for k in ks)))
    _write(os.path.join(root, "Placeholders.txt"), ("\n".join(lines) + "\n").encode())


# Skin 2 rims its wheels wider; skins 1, 3 and 4 share one pair of wheels (the resource
# file serves them under each skin's "ColorPicker/" folder).
WHEELS = {"Wheels": (5, 3), "Wheels2": (8, 5)}


def common(root, only=None):
    """The common picture folder; with `only`, just the pictures of that list (Orbena's
    common folder takes a few of Dravik's drawings)."""
    d = os.path.join(root, "Common")
    t = THEMES[1]
    grey, white, dark = (128, 128, 128), (255, 255, 255), (40, 40, 40)

    def draw(name, w, h, fn):
        if only is not None and name not in only:
            return
        cv = Canvas(w, h)
        fn(Pen(cv, 0, 0, w, h, t))
        cv.save(os.path.join(d, name))

    def logo(p):
        p.poly([(0.5, 0.08), (0.78, 0.78), (0.22, 0.78)], (250, 200, 80))
        p.disc(0.5, 0.12, 0.08, (255, 240, 200))
        p.rect(0.1, 0.82, 0.9, 0.88, grey)

    def film(p):
        p.fill(dark)
        for i in range(5):
            p.rect(0.04 + i * 0.2, 0.15, 0.14 + i * 0.2, 0.35, white)
            p.rect(0.04 + i * 0.2, 0.65, 0.14 + i * 0.2, 0.85, white)

    def button(fill, ring):
        return lambda p: (p.disc(0.5, 0.5, 0.48, ring), p.disc(0.5, 0.5, 0.38, fill))

    def cursor(c):
        return lambda p: (p.disc(0.5, 0.5, 0.48, c, 0.3), p.rect(0.46, 0, 0.54, 1, c), p.rect(0, 0.46, 1, 0.54, c))

    # The DMX levels monitor's legend, top to bottom in its rows: active, mask, live, MIDI,
    # DMX input (the caption strips' colours) and a disabled live value (the cell's cross).
    def caption(p):
        n = 6
        for i, c in enumerate(((80, 255, 120), (255, 255, 0), (238, 136, 136), (100, 160, 255), (255, 165, 74))):
            p.rect(0.1, (i + 0.2) / n, 0.9, (i + 0.8) / n, c)
            p.frame(0.1, (i + 0.2) / n, 0.9, (i + 0.8) / n, (60, 60, 60))
        top, bottom = 5.2 / n, 5.8 / n
        p.rect(0.1, top, 0.9, bottom, (255, 255, 255))
        p.frame(0.1, top, 0.9, bottom, (60, 60, 60))
        p.line(0.2, top + 0.02, 0.8, bottom - 0.02, (255, 60, 60), 2)
        p.line(0.8, top + 0.02, 0.2, bottom - 0.02, (255, 60, 60), 2)

    def dragtab(p):
        p.poly([(0.1, 1.0), (0.2, 0.2), (0.8, 0.2), (0.9, 1.0)], (230, 120, 70))

    def fixture(p):
        p.disc(0.5, 0.5, 0.48, dark)
        p.disc(0.5, 0.5, 0.32, (250, 230, 150))

    def intensity(p):
        for i in range(10):
            v = 25 + i * 23
            q = Pen(p.cv, i * 22, 0, 22, 22, t)
            q.disc(0.5, 0.5, 0.45, (v, v, v))

    def level(p):
        n = 20
        for i in range(n):
            c = (40, 200, 60) if i < 14 else (240, 210, 40) if i < 18 else (230, 40, 40)
            p.rect(i / n + 0.005, 0, (i + 1) / n - 0.005, 1, c)

    def varrow(part):
        def fn(p):
            c = grey
            if part == "top":
                p.poly([(0.5, 0.0), (1.0, 0.5), (0.0, 0.5)], c)
                p.rect(0.3, 0.5, 0.7, 1.0, c)
            elif part == "mid":
                p.rect(0.3, 0, 0.7, 1, c)
            else:
                p.rect(0.3, 0, 0.7, 0.7, c)
                p.rect(0.1, 0.7, 0.9, 0.85, c)
        return fn

    def warning(p):
        p.poly([(0.5, 0.08), (0.94, 0.88), (0.06, 0.88)], (240, 190, 30))
        p.poly([(0.5, 0.2), (0.84, 0.82), (0.16, 0.82)], (255, 240, 180))
        p.rect(0.46, 0.36, 0.54, 0.64, dark)
        p.rect(0.46, 0.7, 0.54, 0.77, dark)

    def split(horizontal):
        def fn(p):
            for i in range(3):
                if horizontal:
                    p.rect(0.2 + i * 0.25, 0, 0.3 + i * 0.25, 1, grey)
                else:
                    p.rect(0, 0.2 + i * 0.25, 1, 0.3 + i * 0.25, grey)
        return fn

    # The offset presets' face: a row of heads fanned out from the first, their beams
    # stepping apart, on the left so the two offsets written on the right stay readable.
    def offset(p):
        for i in range(3):
            x = 0.12 + i * 0.14
            p.line(x, 0.85, 0.12 + i * 0.05, 0.15, (120, 130, 150))
            p.disc(x, 0.85, 0.07, dark)

    def multi(p):
        for i, c in enumerate(((230, 120, 70), (65, 90, 235), (40, 170, 70))):
            u = 0.08 + i * 0.16
            p.rect(u, u, u + 0.5, u + 0.5, c)
            p.frame(u, u, u + 0.5, u + 0.5, dark)

    # Direction tiles of the effect editors (80 x 68, above the tile's caption): every arrow
    # where its click lands, the chosen one lit. Four-way pictures light left, right, up or
    # down; two-way ones left or right.
    def direction_tile(four, lit):
        cv = Canvas(80, 68)
        boxes = ({"up": (28, 2), "down": (28, 42), "left": (8, 22), "right": (48, 22)} if four
                 else {"left": (12, 22), "right": (44, 22)})
        for name, (x, y) in boxes.items():
            q = Pen(cv, x, y, 24, 24, t)
            c = (230, 120, 70) if name == lit else grey
            q.frame(0, 0, 1, 1, c)
            arrow(q, name, c, 0.32)
        cv.save(os.path.join(d, "%s%s.png" % ("Dir" if four else "", lit.capitalize())))

    # The page number of the stand-alone button pages: the digits 0 to 9 side by side, 80 x 60
    # each, as seven-segment figures lit on an interface's display.
    def digits(p):
        segments = {"0": "abcdef", "1": "bc", "2": "abdeg", "3": "abcdg", "4": "bcfg", "5": "acdfg",
                    "6": "acdefg", "7": "abc", "8": "abcdefg", "9": "abcdfg"}
        lit, unlit, panel = (255, 96, 40), (70, 42, 36), (28, 24, 24)
        left, right, top, mid, bottom, h = 26, 54, 6, 30, 54, 3

        def segment(cell, x0, y0, x1, y1, c):
            q = Pen(p.cv, cell * 80, 0, 80, 60, t)
            if y0 == y1:
                pts = [(x0, y0), (x0 + h, y0 - h), (x1 - h, y0 - h), (x1, y0), (x1 - h, y0 + h), (x0 + h, y0 + h)]
            else:
                pts = [(x0, y0), (x0 + h, y0 + h), (x0 + h, y1 - h), (x0, y1), (x0 - h, y1 - h), (x0 - h, y0 + h)]
            q.poly([(x / 80, y / 60) for x, y in pts], c)

        for cell in range(10):
            Pen(p.cv, cell * 80, 0, 80, 60, t).fill(panel)
            on = segments[str(cell)]
            shapes = {"a": (left + 2, top + h, right - 2, top + h), "g": (left + 2, mid, right - 2, mid),
                      "d": (left + 2, bottom - h, right - 2, bottom - h),
                      "f": (left + h, top + h + 2, left + h, mid - 2), "b": (right - h, top + h + 2, right - h, mid - 2),
                      "e": (left + h, mid + 2, left + h, bottom - h - 2),
                      "c": (right - h, mid + 2, right - h, bottom - h - 2)}
            for name, (x0, y0, x1, y1) in shapes.items():
                segment(cell, x0, y0, x1, y1, lit if name in on else unlit)

    draw("Vorlane.png", 180, 125, logo)
    draw("Digits.png", 800, 60, digits)
    draw("video.png", 40, 12, film)
    draw("Button.png", 40, 40, button((180, 180, 180), (90, 90, 90)))
    draw("ButtonSel.png", 40, 40, button((230, 120, 70), (90, 90, 90)))
    draw("ButtonDisable.png", 40, 40, button((215, 215, 215), (170, 170, 170)))
    draw("ChannelsCaption.png", 20, 115, caption)
    draw("Cursor.png", 17, 17, cursor(dark))
    draw("CursorSel.png", 17, 17, cursor((230, 60, 40)))
    draw("DragTab.png", 32, 24, dragtab)
    draw("Fixture.png", 22, 22, fixture)
    draw("Intensity.png", 220, 22, intensity)
    draw("SoundLevel.png", 210, 16, level)
    draw("SoundLevelSmall.png", 120, 4, level)
    draw("VArrowTop.png", 30, 50, varrow("top"))
    draw("VArrowMid.png", 30, 24, varrow("mid"))
    draw("VArrowBot.png", 30, 26, varrow("bot"))
    draw("Warning.png", 200, 200, warning)
    draw("HSplit.png", 17, 2, split(True))
    draw("VSplit.png", 2, 17, split(False))
    draw("MultiPresets.png", 48, 48, multi)
    draw("Offset.png", 24, 24, offset)
    if only is not None:
        return
    for lit in ("left", "right", "up", "down"):
        direction_tile(True, lit)
    for lit in ("left", "right"):
        direction_tile(False, lit)
    usb_animations(d)
    for folder, (big, small) in WHEELS.items():
        color_wheel(os.path.join(root, folder, "ColorPicker.png"), 160, big)
        color_wheel(os.path.join(root, folder, "ColorPickerSmall.png"), 100, small)



def usb_frame(t, gap, moving_out):
    """A device's USB socket on the right and the cable's plug at `gap` (0 inserted, 1 out);
    the arrow tells which way the plug goes."""
    w, h = 200, 120
    cv = Canvas(w, h)
    p = Pen(cv, 0, 0, w, h, t)
    metal, shell, cable, box = (190, 190, 195), (120, 120, 125), (45, 45, 50), (70, 80, 95)
    # The device, with the socket's mouth in its left side.
    p.rect(0.7, 0.12, 1.0, 0.88, box)
    p.rect(0.7, 0.4, 0.76, 0.6, (20, 20, 20))
    p.rect(0.76, 0.44, 0.8, 0.56, (20, 20, 20))
    for i in range(3):
        p.disc(0.87, 0.25 + i * 0.12, 0.025, (80, 200, 90) if i == 0 and gap == 0 else (40, 50, 60))
    # The plug: metal tip, moulded body, cable to the left edge.
    x = 0.7 - gap * 0.3
    p.rect(x - 0.04, 0.42, x + 0.08, 0.58, metal)
    p.rect(x + 0.0, 0.46, x + 0.05, 0.48, shell)
    p.rect(x + 0.0, 0.52, x + 0.05, 0.54, shell)
    p.rect(x - 0.22, 0.36, x - 0.04, 0.64, cable)
    p.rect(x - 0.2, 0.4, x - 0.06, 0.6, (70, 70, 78))
    p.rect(0.0, 0.47, x - 0.22, 0.53, cable)
    # The device's side hides the part of the tip inside it.
    if x + 0.08 > 0.7:
        p.rect(0.7, 0.42, min(x + 0.08, 0.76), 0.58, (20, 20, 20) if gap > 0 else metal)
    arrow(p, "left" if moving_out else "right", t.accent, 0.1, 0.3, 0.18)
    return cv


def usb_animations(folder):
    """The firmware update's cable pictures: the plug leaves the socket, or goes into it."""
    t = THEMES[1]
    steps = [i / 7 for i in range(8)]
    out = [usb_frame(t, g, True) for g in steps]
    gif(os.path.join(folder, "UnplugUSB.gif"), out, [60] + [12] * 6 + [80])
    into = [usb_frame(t, 1 - g, False) for g in steps]
    gif(os.path.join(folder, "PlugUSB.gif"), into, [60] + [12] * 6 + [80])


# ---------------------------------------------------------------------------- effect files

def spiral_frame(size, arms, phase):
    """Arms of colour winding out from the centre; `phase` (0 to 1) turns them one arm on.
    Hue runs along each arm and the light fades towards the rim, in few enough steps to
    keep one frame within a palette."""
    cv = Canvas(size, size)
    c = (size - 1) / 2
    rim = size / 2
    for y in range(size):
        for x in range(size):
            dx, dy = x - c, y - c
            r = math.hypot(dx, dy)
            if r > rim:
                colour = (0, 0, 0)
            else:
                a = (math.atan2(dy, dx) / (2 * math.pi)) % 1.0
                # Position across the arms: the angle wound by the radius, turned by the phase.
                w = (a * arms + r / rim * 1.6 - phase * 1.0) % 1.0
                band = 1.0 - abs(w - 0.5) * 2          # 1 in the middle of an arm, 0 between
                light = max(0.0, band * 1.4 - 0.4) * (1.0 - 0.6 * r / rim)
                light = round(light * 5) / 5
                hue = round(((r / rim) * 0.8 + phase) * 24) / 24 % 1.0
                rr, gg, bb = colorsys.hsv_to_rgb(hue, 1.0, light)
                colour = (int(rr * 255), int(gg * 255), int(bb * 255))
            cv.px[y * size + x] = cv.ci(colour)
    return cv


def disc(cv, cx, cy, r, colour):
    """A filled disc of row spans, clipped to the canvas."""
    for y in range(int(cy - r), int(cy + r) + 1):
        d = r * r - (y - cy) ** 2
        if d >= 0:
            half = math.sqrt(d)
            cv.span(y, round(cx - half), round(cx + half) + 1, colour)


def particles_frame(size, phase):
    """Sparks rising from the bottom and cooling from yellow to red as they climb."""
    cv = Canvas(size, size)
    for y in range(size):
        cv.span(y, 0, size, (0, 0, 0))
    for i in range(14):
        x = (i * 37 % size) + 0.5
        t = (phase + i / 14) % 1.0
        y = size - 1 - t * size
        heat = 1.0 - t
        colour = (255, int(80 + 175 * heat) // 16 * 16, int(60 * heat) // 20 * 20)
        disc(cv, x, y, 1.5 + 1.5 * heat, colour)
    return cv


def anim_frame(size, phase):
    """A ball bouncing on a floor, squashed where it lands."""
    cv = Canvas(size, size)
    for y in range(size):
        cv.span(y, 0, size, (20, 20, 60))
    for y in range(size - 6, size):
        cv.span(y, 0, size, (60, 140, 60))
    h = abs(math.sin(phase * math.pi))
    r = 7
    cy = size - 6 - r - h * (size - 6 - 2 * r)
    x = size * (0.2 + 0.6 * phase)
    disc(cv, x, cy, r, (240, 120, 20))
    disc(cv, x - 2, cy - 2, 2, (255, 220, 160))
    return cv


def neon_frame(size, phase):
    """Rings of neon light that grow from the centre and fade out, in turning hues."""
    cv = Canvas(size, size)
    c = (size - 1) / 2
    for y in range(size):
        for x in range(size):
            r = math.hypot(x - c, y - c) / (size / 2)
            colour = (0, 0, 0)
            for k in range(3):
                ring = (phase + k / 3) % 1.0
                if abs(r - ring) < 0.07:
                    light = round((1.0 - ring) * 4) / 4
                    rr, gg, bb = colorsys.hsv_to_rgb((k / 3 + phase / 3) % 1.0, 0.8, 0.3 + 0.7 * light)
                    colour = (int(rr * 255), int(gg * 255), int(bb * 255))
            cv.px[y * size + x] = cv.ci(colour)
    return cv


def others_frame(size, phase):
    """Bars of a level meter rising and falling out of step."""
    cv = Canvas(size, size)
    for y in range(size):
        cv.span(y, 0, size, (0, 0, 0))
    bars = 6
    width = size // bars
    for b in range(bars):
        level = 0.5 + 0.5 * math.sin(2 * math.pi * (phase + b / bars))
        top = int(size - 4 - level * (size - 8))
        for y in range(top, size - 2):
            part = (size - 2 - y) / (size - 6)
            colour = (0, 220, 0) if part < 0.6 else (230, 200, 0) if part < 0.85 else (230, 30, 0)
            cv.span(y, b * width + 1, (b + 1) * width - 1, colour)
    return cv


def effect_files(root):
    """The pictures the default effects play (beside the program, under System/Effects),
    the preset picture shown for a preset without one of its own and the preset catalogue's
    pictures (System/Presets), and sample gobos and patterns (System/Gobos, System/Patterns)."""
    frames = [spiral_frame(48, 3, i / 12) for i in range(12)]
    gif(os.path.join(root, "Effects", "Spirals", "Spiral (3).gif"), frames, [6] * len(frames))
    for folder, name, draw in (("Particles", "Sparks.gif", particles_frame), ("Anim", "Ball.gif", anim_frame),
                               ("Neon", "Rings.gif", neon_frame), ("Others", "Meter.gif", others_frame)):
        frames = [draw(48, i / 12) for i in range(12)]
        gif(os.path.join(root, "Effects", folder, name), frames, [6] * len(frames))
    undefined_preset(os.path.join(root, "Presets", "Undef.png"))
    preset_pictures(root)
    sample_gobos(root)
    three_d_objects(os.path.join(root, "3D"))


# The 3D objects of the profile editor: per fixture type a few bodies, each a strip of 15
# frames of 128 x 128 turning once about the vertical axis.
THREE_D = {
    "LED": [("par", 1), ("cube", 1), ("column", 1), ("dot", 1), ("bar", 12), ("bar", 2), ("bar", 4),
            ("dot", 1), ("dot", 1), ("tube", 1), ("tiltbar", 10)],
    "TRAD": [("can", 1)],
    "SCAN": [("scan", 1)],
    "MH": [("head", 1), ("head", 2), ("head", 3), ("wash", 1), ("spot", 1), ("beam", 1), ("head", 9)],
    "LASER": [("laser", 1)],
    "OTHER": [("disc", 1), ("cube", 1), ("column", 1), ("cube", 2), ("blinder", 2), ("blinder", 4),
              ("strobe", 1), ("fan", 1), ("panel", 1), ("ring", 1)],
}


def three_d_frame(p, kind, cells, turn, hue):
    """One frame of a body: `turn` from 0 to 1 is the angle about the vertical axis."""
    a = 2 * math.pi * turn
    face = abs(math.cos(a))               # how much of the front is seen
    side = 0.5 + 0.5 * math.cos(a)        # light on the front
    body = tuple(int(70 + 60 * side) for _ in range(3))
    dark = (40, 40, 48)
    lens = tuple(int(v * 255) for v in colorsys.hsv_to_rgb(hue, 0.7, 0.35 + 0.65 * side))
    half = 0.06 + 0.3 * face
    if kind in ("head", "wash", "spot", "beam"):
        p.rect(0.3, 0.78, 0.7, 0.9, dark)                           # base
        p.rect(0.5 - half - 0.06, 0.35, 0.5 - half, 0.8, body)       # yoke
        p.rect(0.5 + half, 0.35, 0.5 + half + 0.06, 0.8, body)
        r = {"wash": 0.24, "spot": 0.18, "beam": 0.14}.get(kind, 0.2)
        p.disc(0.5, 0.45, r, body)
        for k in range(cells):
            u = 0.5 + (k % 3 - 1) * 0.09 * face if cells > 1 else 0.5
            v = 0.45 + (k // 3 - (cells - 1) // 6) * 0.09 if cells > 3 else 0.45
            p.disc(u, v, max(0.03, r * 0.6 * face / (1.5 if cells > 1 else 1)), lens)
    elif kind in ("bar", "tiltbar", "tube", "panel", "blinder"):
        h = {"tube": 0.7, "panel": 0.6, "blinder": 0.35}.get(kind, 0.16)
        w = 0.4 + 0.05 * min(cells, 6) if kind != "tube" else 0.06
        w *= (0.25 + 0.75 * face) if kind != "tube" else 1
        p.rect(0.5 - w, 0.5 - h / 2, 0.5 + w, 0.5 + h / 2, body)
        if kind == "tiltbar":
            p.rect(0.46, 0.5 + h / 2, 0.54, 0.85, dark)
        n = max(cells, 1)
        for k in range(n):
            u = 0.5 - w + (k + 0.5) * 2 * w / n
            p.disc(u, 0.5, min(w / n * 0.8, h * 0.4), lens)
    elif kind == "scan":
        p.rect(0.5 - half, 0.3, 0.5 + half, 0.6, body)
        p.poly([(0.5 - half, 0.6), (0.5 + half, 0.6), (0.5 + half * 0.6, 0.78), (0.5 - half * 0.6, 0.78)], lens)
        p.rect(0.35, 0.78, 0.65, 0.86, dark)
    elif kind == "laser":
        p.rect(0.5 - half, 0.4, 0.5 + half, 0.65, dark)
        p.line(0.5, 0.4, 0.5 + 0.4 * math.sin(a), 0.08, lens, 0.02)
    elif kind == "can":
        p.rect(0.5 - half, 0.3, 0.5 + half, 0.7, body)
        p.rect(0.5 - half - 0.08, 0.26, 0.5 - half, 0.74, dark)
        p.rect(0.5 + half, 0.26, 0.5 + half + 0.08, 0.74, dark)
        p.disc(0.5, 0.5, 0.12 * face + 0.02, lens)
    elif kind in ("disc", "ring", "strobe", "fan"):
        p.disc(0.5, 0.5, 0.08 + 0.3 * face, body)
        p.disc(0.5, 0.5, 0.05 + 0.2 * face, lens, inner=0.5 if kind == "ring" else 0.0)
        if kind == "fan":
            for k in range(3):
                b = a + k * 2 * math.pi / 3
                p.line(0.5, 0.5, 0.5 + 0.3 * face * math.cos(b), 0.5 + 0.3 * math.sin(b), dark, 0.03)
    else:   # par, cube, column, dot
        h = {"column": 0.7, "dot": 0.2, "cube": 0.4}.get(kind, 0.36)
        w = {"dot": 0.1}.get(kind, half)
        p.rect(0.5 - w, 0.5 - h / 2, 0.5 + w, 0.5 + h / 2, body)
        for k in range(cells):
            p.disc(0.5 + (k - (cells - 1) / 2) * 0.12 * face, 0.5, max(0.02, w * 0.7), lens)


def three_d_objects(root):
    """Every 3D object the profile editor offers, under System/3D/<type>/<TYPE><n>.png."""
    theme = THEMES[1]
    for folder, bodies in THREE_D.items():
        for i, (kind, cells) in enumerate(bodies):
            cv = Canvas(128 * 15, 128)
            hue = (i * 0.13 + len(folder) * 0.07) % 1.0
            for f in range(15):
                p = Pen(cv, 128 * f, 0, 128, 128, theme)
                p.fill((18, 18, 24))
                three_d_frame(p, kind, cells, f / 15, hue)
            cv.save(os.path.join(root, folder, "%s%d.png" % (folder, i + 1)))


# The preset catalogue's pictures (System/Presets): drawings of what each preset kind does
# (preset_icons.py) and the colour swatches. 48 x 48: the catalogue's usual zoom.
PRESET_SIZE = preset_icons.SIZE


def kelvin_colour(k):
    """A rough colour of a light of `k` kelvin: warm orange to cool blue."""
    t = (k - 1000) / 11000
    return (255, round(140 + 100 * min(1, t * 1.6)), round(60 + 195 * t))


def preset_pictures(root):
    theme = THEMES[1]
    for name, cell in preset_icons.render(preset_icons.catalogue(), theme).items():
        path = os.path.join(root, "Presets", name + ".png")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        png_rgba(path, PRESET_SIZE, PRESET_SIZE, cell)
    swatches = [(("Colors/%dK" % k), kelvin_colour(k)) for k in range(1000, 13000, 1000)]
    for n in range(1, 21):
        rr, gg, bb = colorsys.hsv_to_rgb((n - 1) / 20, 0.85, 1.0)
        swatches.append(("Colors/Color%d" % n, (int(rr * 255), int(gg * 255), int(bb * 255))))
    for name, colour in swatches:
        cv = Canvas(PRESET_SIZE, PRESET_SIZE)
        p = Pen(cv, 0, 0, PRESET_SIZE, PRESET_SIZE, theme)
        p.disc(0.5, 0.5, 0.48, (30, 30, 30))
        p.disc(0.5, 0.5, 0.44, colour)
        path = os.path.join(root, "Presets", name + ".png")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        cv.save(path)


# Sample gobo and pattern pictures: a gobo is a dark disc with the openings in light, a
# pattern a laser figure on black. 96 x 96, so the large zoom steps stay sharp.
def sample_gobos(root):
    theme = THEMES[1]
    size = 96
    light, dark = (250, 250, 240), (20, 20, 20)

    def gobo(path, draw, face=light):
        cv = Canvas(size, size)
        p = Pen(cv, 0, 0, size, size, theme)
        p.disc(0.5, 0.5, 0.49, dark)
        draw(p, face)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        cv.save(path)

    def dots(p, c):
        for i in range(6):
            a = i * math.pi / 3
            p.disc(0.5 + 0.28 * math.cos(a), 0.5 + 0.28 * math.sin(a), 0.09, c)
        p.disc(0.5, 0.5, 0.09, c)

    def star(p, c):
        pts = []
        for i in range(10):
            a = i * math.pi / 5 - math.pi / 2
            r = 0.42 if i % 2 == 0 else 0.17
            pts.append((0.5 + r * math.cos(a), 0.5 + r * math.sin(a)))
        p.poly(pts, c)

    def bars(p, c):
        for u in (0.22, 0.42, 0.62):
            p.rect(u, 0.18, u + 0.13, 0.82, c)

    def ring(p, c):
        p.disc(0.5, 0.5, 0.4, c, 0.28)
        p.disc(0.5, 0.5, 0.12, c)

    def cross(p, c):
        p.rect(0.43, 0.1, 0.57, 0.9, c)
        p.rect(0.1, 0.43, 0.9, 0.57, c)

    def flame(p, c):
        p.poly([(0.5, 0.1), (0.72, 0.5), (0.62, 0.88), (0.38, 0.88), (0.28, 0.5)], c)
        p.poly([(0.5, 0.45), (0.6, 0.7), (0.5, 0.85), (0.4, 0.7)], (250, 180, 40))

    folders = {
        "": [("Dots", dots, light), ("Star", star, light), ("Bars", bars, light)],
        "Classic": [("Ring", ring, light), ("Cross", cross, light)],
        "Color": [("Red Star", star, (230, 40, 40)), ("Blue Dots", dots, (60, 110, 240))],
        "Filter": [("Amber", lambda p, c: p.disc(0.5, 0.5, 0.44, c), (250, 170, 60)),
                   ("Cyan", lambda p, c: p.disc(0.5, 0.5, 0.44, c), (60, 210, 230))],
        "Glass": [("Flame", flame, (240, 90, 30)), ("Ice", ring, (170, 220, 250))],
    }
    for folder, gobos in folders.items():
        for name, draw, face in gobos:
            gobo(os.path.join(root, "Gobos", folder, name + ".png"), draw, face)

    def pattern(name, draw):
        cv = Canvas(size, size)
        p = Pen(cv, 0, 0, size, size, theme)
        p.fill((0, 0, 0))
        draw(p)
        path = os.path.join(root, "Patterns", name + ".png")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        cv.save(path)

    green = (40, 240, 80)
    pattern("Circle", lambda p: p.disc(0.5, 0.5, 0.36, green, 0.32))
    pattern("Square", lambda p: p.frame(0.18, 0.18, 0.82, 0.82, green, 3))
    pattern("Wave", lambda p: [p.line(i / 8, 0.5 + 0.2 * math.sin(i * 1.2), (i + 1) / 8,
                                      0.5 + 0.2 * math.sin((i + 1) * 1.2), (240, 40, 60), 3) for i in range(8)])


def undefined_preset(path):
    """A grey disc with a question mark: a preset nothing says how to draw."""
    theme = THEMES[1]
    cv = Canvas(CHANNEL_SIZE, CHANNEL_SIZE)
    p = Pen(cv, 0, 0, CHANNEL_SIZE, CHANNEL_SIZE, theme)
    p.disc(0.5, 0.5, 0.46, theme.line)
    p.disc(0.5, 0.5, 0.4, (150, 150, 150))
    p.text("?", (255, 255, 255), 0.5, 0.5, 2)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    cv.save(path)


# ---------------------------------------------------------------------------- help pictures

class Sketch:
    """Pixel-coordinate drawing of the help diagrams: desktop windows reduced to boxes,
    labels and arrows (our own diagrams, no screen captures)."""

    def __init__(self, w, h):
        self.cv = Canvas(w, h)
        self.p = Pen(self.cv, 0, 0, w, h, THEMES[1])
        self.w, self.h = w, h
        self.rect(0, 0, w, h, (245, 245, 245))

    def u(self, x):
        return x / self.w

    def v(self, y):
        return y / self.h

    def rect(self, x0, y0, x1, y1, c):
        self.p.rect(self.u(x0), self.v(y0), self.u(x1), self.v(y1), c)

    def frame(self, x0, y0, x1, y1, c, px=1):
        self.p.frame(self.u(x0), self.v(y0), self.u(x1), self.v(y1), c, px)

    def text(self, x, y, s, c=(40, 40, 40), k=2):
        self.p.text(s, c, self.u(x), self.v(y), k)

    def window(self, x0, y0, x1, y1, title):
        self.rect(x0 + 4, y0 + 4, x1 + 4, y1 + 4, (200, 200, 200))
        self.rect(x0, y0, x1, y1, (255, 255, 255))
        self.rect(x0, y0, x1, y0 + 26, (90, 110, 140))
        self.frame(x0, y0, x1, y1, (70, 70, 70))
        self.text((x0 + x1) / 2, y0 + 13, title, (255, 255, 255))

    def button(self, x0, y0, x1, y1, label, lit=False):
        self.rect(x0, y0, x1, y1, (230, 120, 70) if lit else (225, 225, 225))
        self.frame(x0, y0, x1, y1, (110, 110, 110))
        self.text((x0 + x1) / 2, (y0 + y1) / 2, label, (255, 255, 255) if lit else (40, 40, 40))

    def arrow(self, x0, y0, x1, y1):
        c = (215, 50, 50)
        self.p.line(self.u(x0), self.v(y0), self.u(x1), self.v(y1), c, 4)
        dx, dy = x1 - x0, y1 - y0
        ln = math.hypot(dx, dy) or 1
        ux, uy = dx / ln, dy / ln
        pts = [(x1 + ux * 6, y1 + uy * 6), (x1 - ux * 12 - uy * 9, y1 - uy * 12 + ux * 9),
               (x1 - ux * 12 + uy * 9, y1 - uy * 12 - ux * 9)]
        self.p.poly([(self.u(a), self.v(b)) for a, b in pts], c)

    def port(self, x, y, label, lit=False):
        self.rect(x, y, x + 110, y + 70, (255, 236, 220) if lit else (235, 235, 235))
        self.frame(x, y, x + 110, y + 70, (230, 120, 70) if lit else (120, 120, 120), 3 if lit else 1)
        self.p.disc(self.u(x + 55), self.v(y + 28), 14 / min(self.w, self.h), (60, 60, 60), 9 / min(self.w, self.h))
        self.text(x + 55, y + 58, label, k=1)

    def save(self, path):
        self.cv.save(path)


def help_midi(folder):
    W, H = 560, 420
    # 1: the connection manager is opened from the desktop's menu.
    s = Sketch(W, H)
    s.window(30, 30, 530, 390, "APPLICATIONS")
    for i, name in enumerate(("SOUND SETTINGS", "MIDI CONNECTIONS", "TERMINAL", "FILES")):
        s.button(60, 70 + i * 60, 330, 110 + i * 60, name, i == 1)
    s.arrow(450, 150, 345, 150)
    s.save(os.path.join(folder, "MacHelp1.png"))
    # 2: its View menu shows the MIDI page.
    s = Sketch(W, H)
    s.window(30, 30, 530, 390, "MIDI CONNECTIONS")
    s.button(40, 62, 120, 88, "VIEW", True)
    for i, name in enumerate(("AUDIO", "MIDI", "ALL")):
        s.button(40, 92 + i * 32, 200, 122 + i * 32, name, i == 1)
    s.arrow(320, 140, 215, 140)
    s.save(os.path.join(folder, "MacHelp2.png"))
    # 3: the virtual port among the MIDI ports.
    s = Sketch(W, H)
    s.window(30, 30, 530, 390, "MIDI")
    for i, name in enumerate(("KEYBOARD", "VIRTUAL", "CONTROLLER")):
        s.port(60 + i * 155, 100, name, i == 1)
    s.arrow(270, 300, 270, 185)
    s.save(os.path.join(folder, "MacHelp3.png"))
    # 4: the other program's output wired to the virtual port.
    s = Sketch(W, H)
    s.window(30, 30, 530, 390, "MIDI")
    s.port(70, 150, "PROGRAM OUT")
    s.port(380, 150, "VIRTUAL", True)
    s.arrow(190, 185, 370, 185)
    s.text(280, 300, "CONNECTED", (40, 170, 70), 3)
    s.save(os.path.join(folder, "MacHelp4.png"))


def help_sound(folder):
    W, H = 560, 400
    # 1: microphone only, or the output's monitor as input.
    s = Sketch(W, H)
    s.window(30, 30, 530, 370, "SOUND INPUT")
    s.port(60, 90, "MICROPHONE")
    s.port(60, 220, "OUTPUT MONITOR", True)
    s.port(390, 155, "LIGHTING")
    s.arrow(180, 125, 380, 180)
    s.arrow(180, 255, 380, 205)
    s.save(os.path.join(folder, "MacHelp1.png"))
    # 2: the input page of the sound settings.
    s = Sketch(W, H)
    s.window(30, 30, 530, 370, "SOUND SETTINGS")
    s.button(50, 60, 150, 88, "OUTPUT")
    s.button(160, 60, 260, 88, "INPUT", True)
    for i, name in enumerate(("MICROPHONE", "MONITOR OF SPEAKERS", "LINE IN")):
        s.button(60, 120 + i * 50, 420, 160 + i * 50, name, i == 1)
    s.arrow(500, 190, 435, 190)
    s.save(os.path.join(folder, "MacHelp2.png"))
    # 3: the sound still plays; restart to list the new input.
    s = Sketch(W, H)
    s.window(30, 30, 530, 370, "RESTART")
    s.port(80, 120, "SPEAKERS")
    s.port(370, 120, "MONITOR", True)
    s.arrow(200, 155, 360, 155)
    s.button(180, 270, 380, 320, "RESTART THE PROGRAM", True)
    s.save(os.path.join(folder, "MacHelp3.png"))


def help_scroll(folder):
    s = Sketch(640, 460)
    s.window(30, 30, 610, 430, "APPEARANCE")
    s.text(200, 90, "SCROLL BARS", k=3)
    for i, name in enumerate(("WHEN SCROLLING", "AUTOMATIC", "ALWAYS")):
        s.button(90, 130 + i * 60, 380, 170 + i * 60, name, i == 2)
    s.rect(560, 60, 580, 420, (225, 225, 225))
    s.rect(562, 90, 578, 200, (150, 150, 150))
    s.arrow(500, 270, 395, 270)
    s.save(os.path.join(folder, "MacHelp.png"))


def help_pictures(root):
    for name, draw in (("Midi", help_midi), ("Sound", help_sound), ("Scroll", help_scroll)):
        folder = os.path.join(root, "Help", name)
        os.makedirs(folder, exist_ok=True)
        draw(folder)


def skins(root):
    manifest = {}
    for n in (1, 2, 3, 4):
        skin(root, n, manifest)
    write_placeholders(root, manifest, "skin")
    common(root)
    help_pictures(root)


# ---------------------------------------------------------------------------- Orbena's skins

def g_window(kind):
    """The live board's window buttons: full screen, minimise, back to a window."""
    def fn(p):
        t = p.t
        if kind == "min":
            p.rect(0.2, 0.7, 0.8, 0.82, t.ink)
            return
        if kind == "full":
            p.frame(0.12, 0.12, 0.88, 0.88, t.ink, max(1, p.w // 12))
            p.rect(0.12, 0.12, 0.88, 0.28, t.ink)
            return
        p.frame(0.3, 0.12, 0.88, 0.7, t.ink, 1)
        p.rect(0.12, 0.3, 0.7, 0.88, t.face)
        p.frame(0.12, 0.3, 0.7, 0.88, t.ink, max(1, p.w // 12))
        p.rect(0.12, 0.3, 0.7, 0.44, t.ink)
    return fn


# Orbena's positions drawn here rather than from an SVG (icons/orbena_positions.txt).
ORBENA_GLYPHS = {
    # Number entry up and down, group rows folded and unfolded, the presets split bar's
    # arrow (at rest, toggled), the live board's window buttons.
    ("Icons_16x16", 20): g_arrow("up"), ("Icons_16x16", 21): g_arrow("down"),
    ("Icons_16x16", 22): g_arrow("right"), ("Icons_16x16", 23): g_arrow("down"),
    ("Icons_16x16", 24): g_arrow("left"), ("Icons_16x16", 25): g_arrow("right"),
    ("Icons_16x16", 26): g_window("full"), ("Icons_16x16", 27): g_window("min"),
    ("Icons_16x16", 28): g_window("normal"),
    # The area tabs: the add-area tab and an area tab's close button.
    ("Icons_16x16", 30): g_plus, ("Icons_16x16", 31): g_close,
    # The universe and channel-count pickers: the next page of universes or channels.
    ("Icons_16x16", 45): g_arrow("right"),
    # Play: the scenes and programs windows' (13) and the effect editors' (15).
    ("Icons_32x32", 10): g_plus, ("Icons_32x32", 13): g_play, ("Icons_32x32", 15): g_play,
    ("Icons_32x32", 16): g_record,
    ("Icons_32x32", 20): g_ok, ("Icons_32x32", 21): g_cancel, ("Icons_32x32", 22): g_apply,
    # The live BPM tool's manual tempo slider: its plus and minus buttons, raised and pressed.
    ("Icons_32x32", 80): g_step_button("+", False), ("Icons_32x32", 81): g_step_button("+", True),
    ("Icons_32x32", 82): g_step_button("-", False), ("Icons_32x32", 83): g_step_button("-", True),
    ("Icons_32x32", 105): g_ids, ("Icons_32x32", 131): g_zoom("+"), ("Icons_32x32", 132): g_zoom("-"),
    ("Icons_32x32", 141): g_select("all"), ("Icons_32x32", 142): g_select("half"),
    ("Icons_32x32", 143): g_select("active"), ("Icons_32x32", 144): g_select("invert"),
    ("Icons_32x32", 163): g_draw_type("shape"), ("Icons_32x32", 164): g_draw_type("picture"),
    ("Icons_32x32", 165): g_draw_type("live"), ("Icons_32x32", 166): g_draw_type("full"),
    # The start wizard's round buttons (previous and next also turn the help dialogs' pages),
    # its large check boxes, its interface kinds and its language flags.
    ("Icons_52x52", 0): g_arrow("left"), ("Icons_52x52", 1): g_arrow("right"),
    ("Icons_52x52", 2): g_help, ("Icons_52x52", 3): g_close,
    ("Icons_32x32", 88): g_check(True), ("Icons_32x32", 89): g_check(False),
    ("Icons_96x96", 1): g_usb, ("Icons_96x96", 2): g_ethernet, ("Icons_96x96", 3): g_wifi,
    # The shared option pages' update, connect and refresh buttons.
    ("Icons_32x32", 12): g_refresh,
    # The trigger dialogs' groups: MIDI, DMX, shortcut, stand-alone devices.
    ("Icons_64x64", 0): g_din, ("Icons_64x64", 1): g_xlr, ("Icons_64x64", 6): g_key,
    ("Icons_64x64", 7): g_standalone,
}
# The shared tab bars' scroll buttons, at Dravik's places (see orbena_positions.txt).
ORBENA_GLYPHS.update({("Icons_16x16", k): GLYPHS[("Icons_16x16", k)] for k in (113, 114, 115, 116)})
ORBENA_GLYPHS.update({("Icons_32x32", k): g_flag(f) for k, f in FLAGS.items()})
# The fixtures window's group short-cuts F1 to F12.
ORBENA_GLYPHS.update({("Icons_32x32", 170 + k): g_label("F%d" % (k + 1)) for k in range(12)})
ORBENA_SVG_TABLE = svg_icons.positions(svg_icons.ORBENA_TABLE)

# Light grey with blue; dark grey with amber.
ORBENA_THEMES = {
    1: Theme((200, 200, 200), (150, 150, 150), (100, 100, 100), (50, 50, 50), (40, 140, 210),
             (220, 220, 220), (160, 160, 160)),
    2: Theme((60, 60, 64), (30, 30, 32), (15, 15, 15), (235, 235, 235), (255, 150, 40),
             (95, 95, 100), (35, 35, 38)),
}

# The live board's default button faces: five per size (small 160 x 40, default 160 x 80,
# big 200 x 100), each size a column of the sheet: scene, program, lit, disabled, empty.
ORBENA_BUTTON_SIZES = ((0, 160, 40), (160, 160, 80), (320, 200, 100))


def orbena_buttons(path, theme):
    cv = Canvas(520, 500)
    t = theme
    for x, w, h in ORBENA_BUTTON_SIZES:
        for k in range(5):
            p = Pen(cv, x, k * h, w, h, t)
            px = 1 / w, 1 / h
            if k == 4:
                p.frame(0, 0, 1, 1, t.line)
                continue
            rim = (t.accent, (60, 170, 90), t.accent, t.line)[k]
            body = (t.face, t.face, None, t.dark)[k]
            rounded(p, 1 * px[0], 1 * px[1], 1 - 1 * px[0], 1 - 1 * px[1], 8, rim)
            inset = 3
            if k == 2:
                # Lit: a warm light from top to bottom.
                top, bottom = (255, 215, 120), (245, 150, 50)
                bands = (h - 2 * inset) // 2
                for b in range(bands):
                    c = tuple(round(a + (z - a) * b / max(bands - 1, 1)) for a, z in zip(top, bottom))
                    q = Pen(cv, x, k * h, w, h, t)
                    q.clip = (x, k * h + inset + 2 * b, x + w, k * h + inset + 2 * b + 2)
                    rounded(q, inset * px[0], inset * px[1], 1 - inset * px[0], 1 - inset * px[1], 6, c)
                continue
            rounded(p, inset * px[0], inset * px[1], 1 - inset * px[0], 1 - inset * px[1], 6, body)
            p.rect(10 * px[0], (inset + 2) * px[1], 1 - 10 * px[0], (inset + 4) * px[1], (255, 255, 255, 90))
            if k == 1:
                # A program's face: a band along the bottom says it holds activ channels.
                p.rect(10 * px[0], 1 - (inset + 6) * px[1], 1 - 10 * px[0], 1 - (inset + 3) * px[1], rim)
    cv.save(path)


def orbena_skins(root):
    manifest = {}
    for n in (1, 2):
        skin(root, n, manifest, orbena=True)
    write_placeholders(root, manifest, "Orbena's skin")
    common(root, only=("Button.png", "ButtonSel.png", "ButtonDisable.png", "ChannelsCaption.png", "Cursor.png"))


# ---------------------------------------------------------------------------- branding

def beam(w, h, bg):
    """A soft light beam spreading from the top centre over a dark gradient."""
    def pixel(x, y):
        cx = w / 2
        spread = 0.15 * w + 0.35 * w * y / h
        d = abs(x - cx) / max(spread, 1)
        inten = max(0.0, 1.0 - d) ** 1.5
        r = int(bg[0] + (255 - bg[0]) * inten)
        g = int(bg[1] + (200 - bg[1]) * inten)
        b = int(bg[2] + (80 - bg[2]) * inten * 0.5)
        return (min(r, 255), min(g, 255), min(b, 255), 255)
    return pixel


def branding(out):
    os.makedirs(out, exist_ok=True)
    png(os.path.join(out, "Logo.png"), 128, 64, beam(128, 64, (20, 24, 40)))
    png(os.path.join(out, "Icon.png"), 64, 64, beam(64, 64, (10, 10, 30)))
    png(os.path.join(out, "Splash.png"), 480, 300, beam(480, 300, (15, 18, 35)))
    png(os.path.join(out, "Wizard.png"), 200, 200, beam(200, 200, (25, 25, 45)))


if __name__ == "__main__":
    args = sys.argv[1:]
    if args and args[0] == "--tasmo":
        import tasmo_pictures
        root = args[1] if len(args) > 1 else os.path.join(HERE, "..", "Tasmo", "Images")
        tasmo_pictures.draw(root)
        tasmo_pictures.qrc(root, os.path.join(root, "..", "..", "tasmo.qrc"))
    elif args and args[0] == "--effects":
        effect_files(args[1] if len(args) > 1 else os.path.join(HERE, "..", "System"))
    elif args and args[0] == "--skins":
        root = args[1] if len(args) > 1 else os.path.join(HERE, "..", "Dravik", "Images")
        skins(root)
        orbena_skins(os.path.join(root, "..", "..", "Orbena", "Images"))
    else:
        branding(args[0] if args else os.path.join(HERE, "..", "Dravik", "Resources"))
