#!/usr/bin/env python3
"""Draws the game's title picture and writes it as an 8-bit RGB PNG (zlib only, no other modules).

The picture is 1280 x 1024, the reference resolution of the game's canvas: a night-sky gradient,
a lit arena floor, a ring of crystals and the title in block letters. Running the tool again
writes the same file.

Usage: tools/make_title.py [output file]
       (default: data/TitleScreen&LoadingResources/_Titlescreen.png of this repository)
"""

import math
import struct
import sys
import zlib
from pathlib import Path

WIDTH, HEIGHT = 1280, 1024

# 5 x 7 block letters of the title.
FONT = {
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "C": ["01111", "10000", "10000", "10000", "10000", "10000", "01111"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    "N": ["10001", "11001", "10101", "10011", "10001", "10001", "10001"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "S": ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    "T": ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    "Y": ["10001", "10001", "01010", "00100", "00100", "00100", "00100"],
    " ": ["00000"] * 7,
}


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


class Canvas:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.pixels = [[(0.0, 0.0, 0.0)] * width for _ in range(height)]

    def blend(self, x, y, color, alpha):
        if 0 <= x < self.width and 0 <= y < self.height and alpha > 0:
            self.pixels[y][x] = mix(self.pixels[y][x], color, min(alpha, 1.0))

    def fill_rect(self, x0, y0, x1, y1, color, alpha=1.0):
        for y in range(max(0, y0), min(self.height, y1)):
            row = self.pixels[y]
            for x in range(max(0, x0), min(self.width, x1)):
                row[x] = mix(row[x], color, alpha)

    def fill_polygon(self, points, color, alpha=1.0):
        """Scanline fill of a convex or concave polygon."""
        ys = [p[1] for p in points]
        for y in range(max(0, int(min(ys))), min(self.height, int(max(ys)) + 1)):
            cy = y + 0.5
            crossings = []
            for i, (ax, ay) in enumerate(points):
                bx, by = points[(i + 1) % len(points)]
                if (ay <= cy < by) or (by <= cy < ay):
                    crossings.append(ax + (cy - ay) * (bx - ax) / (by - ay))
            crossings.sort()
            for left, right in zip(crossings[0::2], crossings[1::2]):
                for x in range(max(0, int(round(left))), min(self.width, int(round(right)))):
                    self.pixels[y][x] = mix(self.pixels[y][x], color, alpha)

    def png(self):
        raw = bytearray()
        for row in self.pixels:
            raw.append(0)
            for r, g, b in row:
                raw += bytes((clamp8(r), clamp8(g), clamp8(b)))

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
                + chunk(b"IEND", b""))


def clamp8(value):
    return max(0, min(255, int(round(value * 255))))


def sky(canvas):
    top, horizon = (0.04, 0.03, 0.12), (0.20, 0.10, 0.32)
    for y in range(canvas.height):
        color = mix(top, horizon, min(1.0, y / 700.0))
        canvas.pixels[y] = [color] * canvas.width
    # Stars from a fixed linear congruential sequence.
    seed = 12345
    for _ in range(260):
        seed = (seed * 1103515245 + 12345) & 0x7FFFFFFF
        x = seed % canvas.width
        seed = (seed * 1103515245 + 12345) & 0x7FFFFFFF
        y = seed % 620
        seed = (seed * 1103515245 + 12345) & 0x7FFFFFFF
        brightness = 0.4 + (seed % 60) / 100.0
        canvas.blend(x, y, (1, 1, 1), brightness)


def floor(canvas):
    cx, cy, rx, ry = 640, 800, 620, 170
    for y in range(cy - ry, cy + ry + 1):
        for x in range(cx - rx, cx + rx + 1):
            d = ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2
            if d <= 1.0:
                glow = 1.0 - d
                canvas.blend(x, y, mix((0.10, 0.12, 0.28), (0.30, 0.55, 0.80), glow), 0.35 + 0.5 * glow)
                if abs(d - 0.72) < 0.018 or abs(d - 0.30) < 0.012:
                    canvas.blend(x, y, (0.55, 0.90, 1.0), 0.6)


def crystal(canvas, cx, base, width, height, color):
    half = width / 2
    shoulder = base - height * 0.62
    tip = base - height
    light = mix(color, (1, 1, 1), 0.45)
    dark = mix(color, (0, 0, 0), 0.45)
    canvas.fill_polygon([(cx, tip), (cx - half, shoulder), (cx - half * 0.55, base), (cx, base)], light)
    canvas.fill_polygon([(cx, tip), (cx + half, shoulder), (cx + half * 0.55, base), (cx, base)], dark)
    canvas.fill_polygon([(cx, tip), (cx - half * 0.3, shoulder), (cx, base - height * 0.15), (cx + half * 0.3,
                                                                                              shoulder)], color)
    # Glow on the floor under the crystal.
    for y in range(int(base - 12), int(base + 14)):
        for x in range(int(cx - width), int(cx + width)):
            d = ((x - cx) / width) ** 2 + ((y - base) / 14.0) ** 2
            if d < 1:
                canvas.blend(x, y, color, 0.5 * (1 - d))


def text(canvas, message, scale, y, color, shadow):
    letters = [FONT[c] for c in message]
    advance = 6 * scale
    total = advance * len(letters) - scale
    x0 = (canvas.width - total) // 2
    for offset, tint, alpha in ((scale // 3, shadow, 0.8), (0, color, 1.0)):
        for i, glyph in enumerate(letters):
            for row, bits in enumerate(glyph):
                for col, bit in enumerate(bits):
                    if bit == "1":
                        x = x0 + i * advance + col * scale + offset
                        top = y + row * scale + offset
                        shade = tint if offset else mix(tint, (1, 1, 1), 0.35 * (1 - row / 6.0))
                        canvas.fill_rect(x, top, x + scale, top + scale, shade, alpha)


def draw():
    canvas = Canvas(WIDTH, HEIGHT)
    sky(canvas)
    floor(canvas)
    crystals = [
        (250, 835, 90, 210, (0.20, 0.85, 0.95)),
        (420, 760, 70, 170, (0.95, 0.30, 0.75)),
        (640, 720, 110, 250, (0.35, 0.95, 0.45)),
        (860, 760, 70, 170, (1.00, 0.78, 0.20)),
        (1030, 835, 90, 210, (0.55, 0.45, 1.00)),
    ]
    for crystal_spec in sorted(crystals, key=lambda c: c[1]):
        crystal(canvas, *crystal_spec)
    text(canvas, "CRYSTAL", 22, 90, (0.55, 0.92, 1.0), (0.05, 0.02, 0.15))
    text(canvas, "ARENA", 22, 280, (1.0, 0.80, 0.30), (0.05, 0.02, 0.15))
    return canvas


def main():
    default = Path(__file__).resolve().parent.parent / "data" / "TitleScreen&LoadingResources" / "_Titlescreen.png"
    target = Path(sys.argv[1]) if len(sys.argv) > 1 else default
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_bytes(draw().png())
    print(f"wrote {target}")


if __name__ == "__main__":
    main()
