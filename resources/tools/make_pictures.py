#!/usr/bin/env python3
"""Draws the programs' own placeholder pictures (logo, icon, splash, wizard) as PNG files,
with nothing but the standard library."""
import os
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))


def png(path, w, h, pixel):
    raw = bytearray()
    for y in range(h):
        raw.append(0)
        for x in range(w):
            raw.extend(pixel(x, y))
    def chunk(tag, data):
        c = struct.pack(">I", len(data)) + tag + data
        return c + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(data)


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


def main(out):
    os.makedirs(out, exist_ok=True)
    png(os.path.join(out, "Logo.png"), 128, 64, beam(128, 64, (20, 24, 40)))
    png(os.path.join(out, "Icon.png"), 64, 64, beam(64, 64, (10, 10, 30)))
    png(os.path.join(out, "Splash.png"), 480, 300, beam(480, 300, (15, 18, 35)))
    png(os.path.join(out, "Wizard.png"), 200, 200, beam(200, 200, (25, 25, 45)))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "Dravik", "Resources"))
