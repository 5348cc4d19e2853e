#!/usr/bin/env python3
"""Draws the gem pictures of the collected-gem display and the summary as 96 x 96 RGBA PNGs (zlib
only, no other modules): one for each gem kind of each crystal colour, and one for each colour
alone, in the colours of data/Content/CrystalTypes.json. Running the tool again writes the same
files.

The kinds have shapes of their own: a "Chip" is a rough shard, a "Cut" a round brilliant seen from
above, a "Jewel" a tall diamond with a sparkle; a colour alone is a crystal prism.

Usage: tools/make_gem_sprites.py [output folder]
       (default: data/Gems of this repository; files <Colour>.png and <Colour>_<Kind>.png)
"""

import json
import math
import struct
import sys
import zlib
from pathlib import Path

SIZE = 96
SAMPLES = 4  # per axis, for smooth edges


def png(pixels):
    raw = bytearray()
    for row in pixels:
        raw.append(0)
        for r, g, b, a in row:
            raw += bytes((r, g, b, a))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(
        b"IEND", b"")


def inside(point, polygon):
    x, y = point
    hit = False
    for i, (ax, ay) in enumerate(polygon):
        bx, by = polygon[(i + 1) % len(polygon)]
        if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
            hit = not hit
    return hit


def shade(color, factor):
    return tuple(max(0, min(255, round(c * factor))) for c in color)


def draw(facets, color, sparkle=None):
    """facets: list of (polygon in 0..1 units, brightness); later facets lie on top."""
    pixels = []
    for py in range(SIZE):
        row = []
        for px in range(SIZE):
            acc = [0.0, 0.0, 0.0]
            cover = 0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    p = ((px + (sx + 0.5) / SAMPLES) / SIZE, (py + (sy + 0.5) / SAMPLES) / SIZE)
                    for polygon, brightness in reversed(facets):
                        if inside(p, polygon):
                            c = shade(color, brightness)
                            acc = [acc[i] + c[i] for i in range(3)]
                            cover += 1
                            break
            n = SAMPLES * SAMPLES
            if cover:
                rgb = tuple(round(a / cover) for a in acc)
                row.append((*rgb, round(255 * cover / n)))
            else:
                row.append((0, 0, 0, 0))
        pixels.append(row)
    if sparkle:
        cx, cy, r = sparkle
        for py in range(SIZE):
            for px in range(SIZE):
                d = abs(px / SIZE - cx) * abs(py / SIZE - cy)
                near = math.hypot(px / SIZE - cx, py / SIZE - cy)
                if near < r and d < 0.0006:
                    red, green, blue, alpha = pixels[py][px]
                    t = 1 - near / r
                    pixels[py][px] = (round(red + (255 - red) * t), round(green + (255 - green) * t),
                                      round(blue + (255 - blue) * t), max(alpha, round(255 * t)))
    return pixels


def ring(cx, cy, rx, ry, count, start=0.0):
    return [(cx + rx * math.cos(start + 2 * math.pi * i / count), cy + ry * math.sin(start + 2 * math.pi * i / count))
            for i in range(count)]


def chip():
    outline = [(0.22, 0.55), (0.35, 0.25), (0.62, 0.18), (0.80, 0.42), (0.72, 0.75), (0.40, 0.82)]
    return [(outline, 0.75), ([(0.35, 0.25), (0.62, 0.18), (0.55, 0.48)], 1.15),
            ([(0.62, 0.18), (0.80, 0.42), (0.55, 0.48)], 0.95), ([(0.22, 0.55), (0.35, 0.25), (0.55, 0.48)], 0.85),
            ([(0.55, 0.48), (0.80, 0.42), (0.72, 0.75)], 0.65), ([(0.22, 0.55), (0.55, 0.48), (0.40, 0.82)], 0.6)]


def cut():
    outer = ring(0.5, 0.5, 0.38, 0.38, 8, math.pi / 8)
    table = ring(0.5, 0.5, 0.2, 0.2, 8, math.pi / 8)
    facets = [(outer, 0.7)]
    for i in range(8):
        quad = [outer[i], outer[(i + 1) % 8], table[(i + 1) % 8], table[i]]
        facets.append((quad, 0.7 + 0.45 * (0.5 + 0.5 * math.cos(2 * math.pi * i / 8 - 2.2))))
    facets.append((table, 1.2))
    return facets


def jewel():
    top, left, right, bottom = (0.5, 0.1), (0.2, 0.4), (0.8, 0.4), (0.5, 0.92)
    crown_l, crown_r = (0.38, 0.4), (0.62, 0.4)
    return [([top, right, bottom, left], 0.7), ([top, crown_l, left], 1.1), ([top, crown_r, crown_l], 1.3),
            ([top, right, crown_r], 0.95), ([left, crown_l, bottom], 0.8), ([crown_l, crown_r, bottom], 1.0),
            ([crown_r, right, bottom], 0.6)]


def crystal():
    return [([(0.32, 0.9), (0.32, 0.38), (0.5, 0.08), (0.68, 0.38), (0.68, 0.9)], 0.75),
            ([(0.32, 0.9), (0.32, 0.38), (0.5, 0.08), (0.5, 0.9)], 1.1),
            ([(0.32, 0.38), (0.5, 0.08), (0.5, 0.38)], 1.35)]


KINDS = {"Chip": (chip, None), "Cut": (cut, (0.42, 0.4, 0.16)), "Jewel": (jewel, (0.46, 0.25, 0.22))}


def main():
    root = Path(__file__).resolve().parent.parent
    target = Path(sys.argv[1]) if len(sys.argv) > 1 else root / "data" / "Gems"
    target.mkdir(parents=True, exist_ok=True)
    colours = json.loads((root / "data" / "Content" / "CrystalTypes.json").read_text())
    for entry in colours:
        colour = tuple(round(255 * c) for c in entry["color"][:3])
        (target / f"{entry['name']}.png").write_bytes(png(draw(crystal(), colour)))
        for kind, (shape, sparkle) in KINDS.items():
            (target / f"{entry['name']}_{kind}.png").write_bytes(png(draw(shape(), colour, sparkle)))


if __name__ == "__main__":
    main()
