#!/usr/bin/env python3
"""Draws the four bitmap fonts of the matrix text effect: Font3x3.png to Font6x6.png, black
glyphs on white, 26 x 4 cells of n x n pixels in the glyph order of the text generator
(a-z, A-Z, 0-9, 16 blanks, then & é # ( [ - | è _ ç à ) ] = + < > , ? ; . : / !, 2 blanks).

Each glyph is drawn once on a five-row grid below and scaled to every size, inside the ink
columns its advance width leaves (the width table of the text generator). Standard library
only; deterministic.

  make_fonts.py [FOLDER]   (default ../Dravik/Images/Common)
"""
import os
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))

# Advance widths by size (sizes 4-6; size 3 is 4 everywhere), glyph order as above.
WIDTHS = {
    4: "4 4 4 4 4 4 4 4 2 3 4 2 4 4 4 4 5 4 4 3 4 4 5 4 4 4 "
       "4 5 4 4 4 4 4 4 4 4 4 4 4 4 4 5 5 5 4 4 4 4 5 4 4 4 "
       "4 3 4 4 4 4 4 4 4 4 " + "4 " * 16 +
       "5 5 5 3 3 4 2 4 4 4 4 3 3 4 4 3 3 3 5 3 2 2 5 2 4 4",
    5: "5 5 4 5 5 4 5 5 2 3 5 2 6 5 5 4 5 4 5 4 5 5 6 4 5 5 "
       "5 5 4 5 4 4 5 5 4 5 5 5 6 5 5 5 5 5 5 4 5 5 6 5 5 5 "
       "5 4 5 5 4 5 5 5 4 5 " + "5 " * 16 +
       "5 4 6 3 3 5 2 4 5 4 5 3 3 5 6 4 4 3 6 3 2 2 6 2 5 5",
    6: "6 6 5 6 5 5 5 5 2 4 4 2 6 4 5 4 4 4 5 4 5 5 6 5 5 5 "
       "6 6 5 6 5 5 5 5 4 6 6 5 6 6 6 5 6 5 6 6 6 6 6 7 7 7 "
       "6 5 6 6 6 6 6 6 6 6 " + "6 " * 16 +
       "7 5 7 3 4 5 2 5 6 5 5 2 3 5 6 4 4 3 6 3 2 2 7 2 6 6",
}

# Five rows a glyph, "#" ink; rows may be narrower than five columns.
BASE = {
    "a": ".....|.###.|#..#.|#..#.|.####", "b": "#....|#....|###..|#..#.|###..",
    "c": ".....|.##|#..|#..|.##", "d": "...#|...#|.###|#..#|.###",
    "e": ".##.|#..#|####|#...|.###", "f": ".##|#..|###|#..|#..",
    "g": ".###|#..#|.###|...#|.##.", "h": "#...|#...|###.|#..#|#..#",
    "i": "#|.|#|#|#", "j": ".#|..|.#|.#|#.",
    "k": "#..|#.#|##.|#.#|#.#", "l": "#|#|#|#|#",
    "m": ".....|####.|#.#.#|#.#.#|#.#.#", "n": "...|##.|#.#|#.#|#.#",
    "o": "....|.##.|#..#|#..#|.##.", "p": "###|#.#|###|#..|#..",
    "q": ".###|#..#|.###|...#|...#", "r": "...|#.#|##.|#..|#..",
    "s": ".###|#...|.##.|...#|###.", "t": "#..|###|#..|#..|.##",
    "u": "....|#..#|#..#|#..#|.###", "v": "....|#..#|#..#|.##.|.##.",
    "w": ".....|#...#|#.#.#|#.#.#|.#.#.", "x": "...|#.#|.#.|#.#|#.#",
    "y": "#..#|#..#|.###|...#|.##.", "z": "....|####|..#.|.#..|####",
    "A": ".##.|#..#|####|#..#|#..#", "B": "###.|#..#|###.|#..#|###.",
    "C": ".###|#...|#...|#...|.###", "D": "###.|#..#|#..#|#..#|###.",
    "E": "####|#...|###.|#...|####", "F": "####|#...|###.|#...|#...",
    "G": ".###|#...|#.##|#..#|.###", "H": "#..#|#..#|####|#..#|#..#",
    "I": "###|.#.|.#.|.#.|###", "J": "..##|...#|...#|#..#|.##.",
    "K": "#..#|#.#.|##..|#.#.|#..#", "L": "#...|#...|#...|#...|####",
    "M": "#...#|##.##|#.#.#|#...#|#...#", "N": "#...#|##..#|#.#.#|#..##|#...#",
    "O": ".###.|#...#|#...#|#...#|.###.", "P": "###.|#..#|###.|#...|#...",
    "Q": ".###.|#...#|#.#.#|#..#.|.##.#", "R": "###.|#..#|###.|#.#.|#..#",
    "S": ".###|#...|.##.|...#|###.", "T": "#####|..#..|..#..|..#..|..#..",
    "U": "#..#|#..#|#..#|#..#|.##.", "V": "#...#|#...#|#...#|.#.#.|..#..",
    "W": "#...#|#...#|#.#.#|##.##|#...#", "X": "#...#|.#.#.|..#..|.#.#.|#...#",
    "Y": "#...#|.#.#.|..#..|..#..|..#..", "Z": "#####|...#.|..#..|.#...|#####",
    "0": ".##.|#..#|#..#|#..#|.##.", "1": ".#|##|.#|.#|.#",
    "2": "###.|...#|.##.|#...|####", "3": "###.|...#|.##.|...#|###.",
    "4": "#..#|#..#|####|...#|...#", "5": "####|#...|###.|...#|###.",
    "6": ".##.|#...|###.|#..#|.##.", "7": "####|...#|..#.|.#..|.#..",
    "8": ".##.|#..#|.##.|#..#|.##.", "9": ".##.|#..#|.###|...#|.##.",
    "&": ".#..|#.#.|.#..|#.#.|.#.#", "é": "..#.|.##.|####|#...|.###",
    "#": ".#.#.|#####|.#.#.|#####|.#.#.", "(": ".#|#.|#.|#.|.#", "[": "##|#.|#.|#.|##",
    "-": "...|...|###|...|...", "|": "#|#|#|#|#", "è": ".#..|.##.|####|#...|.###",
    "_": "....|....|....|....|####", "ç": ".##|#..|#..|.##|.#.", "à": ".#..|..#.|.###|#..#|.###",
    ")": "#.|.#|.#|.#|#.", "]": "##|.#|.#|.#|##", "=": "...|###|...|###|...",
    "+": "...|.#.|###|.#.|...", "<": "..#|.#.|#..|.#.|..#", ">": "#..|.#.|..#|.#.|#..",
    ",": ".|.|.|#|#", "?": "###.|...#|.##.|....|.#..", ";": ".|#|.|#|#", ".": ".|.|.|.|#",
    ":": ".|#|.|#|.", "/": "....#|...#.|..#..|.#...|#....", "!": "#|#|#|.|#",
}

ORDER = (list("abcdefghijklmnopqrstuvwxyz") + list("ABCDEFGHIJKLMNOPQRSTUVWXYZ")
         + list("0123456789") + [None] * 16
         + list("&é#([-|è_çà)]=+<>,?;.:/!") + [None] * 2)
assert len(ORDER) == 104


def scaled(rows, cols, n):
    """The base glyph (five rows, its own width) resampled to n rows and `cols` columns."""
    base_w = max(len(r) for r in rows)

    def centre(i, target, source):
        # Sample at the target pixel's centre, so a middle row or column is the one doubled
        # or dropped, not the first.
        return min(source - 1, max(0, round((i + 0.5) * source / target - 0.5)))

    out = []
    for y in range(n):
        src = rows[centre(y, n, 5)]
        line = []
        for x in range(cols):
            sx = centre(x, cols, base_w)
            line.append(sx < len(src) and src[sx] == "#")
        out.append(line)
    return out


def draw(n):
    widths = [4] * 104 if n == 3 else [int(w) for w in WIDTHS[n].split()]
    assert len(widths) == 104, n
    w, h = 26 * n, 4 * n
    ink = [[False] * w for _ in range(h)]
    for g, ch in enumerate(ORDER):
        if ch is None or (n == 3 and g >= 78):
            continue
        if n == 3 and ch.islower():
            ch = ch.upper()  # the smallest size draws the small letters as capitals
        rows = BASE[ch].split("|")
        # Ink inside the glyph's cell, one column left free for spacing when the width allows.
        cols = max(1, min(n, widths[g] - 1) if widths[g] <= n else n)
        x0, y0 = n * (g % 26), n * (g // 26)
        for y, line in enumerate(scaled(rows, cols, n)):
            for x, on in enumerate(line):
                if on:
                    ink[y0 + y][x0 + x] = True
    raw = bytearray()
    for y in range(h):
        raw.append(0)
        for x in range(w):
            raw.extend((0, 0, 0) if ink[y][x] else (255, 255, 255))
    data = b"\x89PNG\r\n\x1a\n"

    def chunk(tag, payload):
        c = struct.pack(">I", len(payload)) + tag + payload
        return c + struct.pack(">I", zlib.crc32(tag + payload) & 0xFFFFFFFF)

    data += chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")
    return data


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "Dravik", "Images", "Common")
    os.makedirs(folder, exist_ok=True)
    for n in (3, 4, 5, 6):
        with open(os.path.join(folder, "Font%dx%d.png" % (n, n)), "wb") as f:
            f.write(draw(n))


if __name__ == "__main__":
    main()
