#!/usr/bin/env python3
"""Draws the interface's small pictures and writes them as 8-bit RGBA PNGs (zlib only).

- data/Rankings/League0.png to League4.png: the league badges of the global ranking's tiers, a
  shield in the tier's metal with one star per step above the lowest (tier 0 is the best league);
- data/Rankings/Medal0.png to Medal2.png: the medals of the first three ranks;
- data/UI/Icons/Trophy.png: the trophy of the menu's header;
- data/UI/Icons/Arena.png: the arena tab's button.

Every picture is 128 x 128 and drawn with 4 x 4 supersampling. Running the tool again writes the
same files.

Usage: tools/make_icons.py [repository folder]   (default: the repository of this tool)
"""

import math
import struct
import sys
import zlib
from pathlib import Path

SIZE = 128
SAMPLES = 4


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(len(a)))


class Picture:
    """An RGBA canvas; shapes are tested per sub-sample, so edges come out smooth."""

    def __init__(self):
        self.pixels = [[(0.0, 0.0, 0.0, 0.0)] * SIZE for _ in range(SIZE)]

    def paint(self, inside, color):
        """Covers the pixels where inside(x, y) holds, by the share of sub-samples that it holds.
        color is (r, g, b) or a function of (x, y) giving one."""
        for py in range(SIZE):
            for px in range(SIZE):
                hits = 0
                for sy in range(SAMPLES):
                    for sx in range(SAMPLES):
                        if inside(px + (sx + 0.5) / SAMPLES, py + (sy + 0.5) / SAMPLES):
                            hits += 1
                if hits:
                    cover = hits / (SAMPLES * SAMPLES)
                    rgb = color(px + 0.5, py + 0.5) if callable(color) else color
                    r, g, b, a = self.pixels[py][px]
                    out_a = cover + a * (1 - cover)
                    blended = mix((r, g, b), rgb, cover / out_a if out_a else 0)
                    self.pixels[py][px] = (*blended, out_a)

    def png(self):
        raw = bytearray()
        for row in self.pixels:
            raw.append(0)
            for pixel in row:
                raw += bytes(clamp8(v) for v in pixel)

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

        header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
                + chunk(b"IEND", b""))


def clamp8(value):
    return max(0, min(255, int(round(value * 255))))


def in_polygon(points):
    def inside(x, y):
        crossings = 0
        for i, (ax, ay) in enumerate(points):
            bx, by = points[(i + 1) % len(points)]
            if (ay <= y < by) or (by <= y < ay):
                if x < ax + (y - ay) * (bx - ax) / (by - ay):
                    crossings += 1
        return crossings % 2 == 1
    return inside


def in_circle(cx, cy, radius):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius


def star(cx, cy, outer, inner):
    points = []
    for i in range(10):
        angle = -math.pi / 2 + i * math.pi / 5
        radius = outer if i % 2 == 0 else inner
        points.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    return points


def vertical_gradient(top, bottom, y0, y1):
    return lambda x, y: mix(top, bottom, min(1.0, max(0.0, (y - y0) / (y1 - y0))))


def shaded(base):
    light, dark = mix(base, (1, 1, 1), 0.45), mix(base, (0, 0, 0), 0.35)
    return light, dark


# The leagues from the best (tier 0) to the lowest (tier 4).
LEAGUE_METALS = [(0.55, 0.85, 1.0), (0.95, 0.75, 0.20), (0.78, 0.80, 0.84), (0.80, 0.50, 0.25), (0.55, 0.42, 0.35)]
MEDAL_METALS = [(0.98, 0.78, 0.18), (0.80, 0.82, 0.86), (0.82, 0.52, 0.26)]


def shield(picture, metal):
    outline = [(64, 6), (116, 22), (112, 70), (64, 122), (16, 70), (12, 22)]
    inner = [(64, 16), (106, 29), (103, 68), (64, 110), (25, 68), (22, 29)]
    light, dark = shaded(metal)
    picture.paint(in_polygon(outline), mix(metal, (0, 0, 0), 0.55))
    picture.paint(in_polygon(inner), vertical_gradient(light, dark, 16, 110))


def league(tier):
    picture = Picture()
    shield(picture, LEAGUE_METALS[tier])
    stars = len(LEAGUE_METALS) - tier
    spacing = 18
    first = 64 - spacing * (stars - 1) / 2
    for i in range(stars):
        picture.paint(in_polygon(star(first + i * spacing, 62, 10, 4.2)), (1.0, 0.97, 0.85))
    return picture


def medal(rank):
    picture = Picture()
    metal = MEDAL_METALS[rank]
    picture.paint(in_polygon([(36, 0), (58, 0), (74, 58), (52, 58)]), (0.80, 0.16, 0.20))
    picture.paint(in_polygon([(70, 0), (92, 0), (76, 58), (54, 58)]), (0.20, 0.35, 0.80))
    light, dark = shaded(metal)
    picture.paint(in_circle(64, 84, 40), mix(metal, (0, 0, 0), 0.5))
    picture.paint(in_circle(64, 84, 34), vertical_gradient(light, dark, 50, 118))
    # The rank as bars: one, two or three.
    for i in range(rank + 1):
        x = 64 + (i - rank / 2) * 12
        picture.paint(in_polygon([(x - 3, 68), (x + 3, 68), (x + 3, 100), (x - 3, 100)]), mix(metal, (0, 0, 0), 0.45))
    return picture


def trophy():
    picture = Picture()
    gold = (0.98, 0.76, 0.16)
    light, dark = shaded(gold)
    body = vertical_gradient(light, dark, 10, 120)
    # Handles as rings behind the cup.
    for cx in (26, 102):
        ring = in_circle(cx, 42, 20)
        hole = in_circle(cx, 42, 12)
        picture.paint(lambda x, y, ring=ring, hole=hole: ring(x, y) and not hole(x, y), dark)
    picture.paint(lambda x, y: 14 <= y <= 70 and (x - 64) ** 2 / 42 ** 2 + ((y - 14) / 58) ** 2 <= 1, body)
    picture.paint(in_polygon([(30, 12), (98, 12), (98, 18), (30, 18)]), light)
    picture.paint(in_polygon([(56, 68), (72, 68), (76, 96), (52, 96)]), body)
    picture.paint(in_polygon([(36, 96), (92, 96), (96, 118), (32, 118)]), body)
    picture.paint(in_polygon(star(64, 42, 14, 6)), (1.0, 0.97, 0.85))
    return picture


def arena():
    picture = Picture()
    floor = in_circle(64, 64, 58)
    picture.paint(floor, vertical_gradient((0.30, 0.55, 0.85), (0.12, 0.20, 0.45), 6, 122))
    ring = in_circle(64, 64, 46)
    picture.paint(lambda x, y: floor(x, y) and not ring(x, y), (0.10, 0.14, 0.32))
    for cx, height, color in ((44, 48, (0.95, 0.30, 0.35)), (64, 64, (0.35, 0.90, 0.55)), (84, 48, (0.40, 0.60, 1.0))):
        light, dark = shaded(color)
        base, tip = 92, 92 - height
        picture.paint(in_polygon([(cx, tip), (cx - 10, base - height * 0.45), (cx - 6, base), (cx, base)]), light)
        picture.paint(in_polygon([(cx, tip), (cx + 10, base - height * 0.45), (cx + 6, base), (cx, base)]), dark)
    return picture


def main():
    root = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent
    pictures = {f"data/Rankings/League{tier}.png": league(tier) for tier in range(len(LEAGUE_METALS))}
    pictures.update({f"data/Rankings/Medal{rank}.png": medal(rank) for rank in range(len(MEDAL_METALS))})
    pictures["data/UI/Icons/Trophy.png"] = trophy()
    pictures["data/UI/Icons/Arena.png"] = arena()
    for relative, picture in pictures.items():
        path = root / relative
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(picture.png())
        print(path)


if __name__ == "__main__":
    main()
