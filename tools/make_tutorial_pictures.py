#!/usr/bin/env python3
"""Draws the tutorial overlay's pictures and writes them as 8-bit RGBA PNGs (zlib only):

- data/UI/Tutorial/Arrow.png: the arrow that points at a tutorial step's target, 128 x 64, pointing
  right (+x), its tip at the right edge: yellow with a dark outline, so that it shows on the dark
  mask and on the bright interface alike.

Edges are smoothed from the shape's distance to each pixel's centre. Running the tool again
writes the same file.

Usage: tools/make_tutorial_pictures.py [repository folder]   (default: the repository of this tool)
"""

import math
import struct
import sys
import zlib
from pathlib import Path

WIDTH, HEIGHT = 128, 64


def clamp01(value):
    return max(0.0, min(1.0, value))


def polygon_distance(points, x, y):
    inside = False
    nearest = float("inf")
    for i, (ax, ay) in enumerate(points):
        bx, by = points[(i + 1) % len(points)]
        if (ay <= y < by) or (by <= y < ay):
            if x < ax + (y - ay) * (bx - ax) / (by - ay):
                inside = not inside
        ex, ey = bx - ax, by - ay
        t = clamp01(((x - ax) * ex + (y - ay) * ey) / (ex * ex + ey * ey))
        nearest = min(nearest, math.hypot(x - ax - t * ex, y - ay - t * ey))
    return -nearest if inside else nearest


# The arrow: a shaft and a head, the tip at the right edge.
ARROW = [(4, 24), (76, 24), (76, 6), (124, 32), (76, 58), (76, 40), (4, 40)]
OUTLINE = 4.0
FILL = (1.0, 0.82, 0.25)
EDGE = (0.10, 0.08, 0.05)


def arrow():
    rows = []
    for py in range(HEIGHT):
        row = []
        for px in range(WIDTH):
            d = polygon_distance(ARROW, px + 0.5, py + 0.5)
            # Dark within the outline's width of the edge, yellow further in.
            outer = clamp01(0.5 - d)
            inner = clamp01(0.5 - (d + OUTLINE))
            rgb = tuple(EDGE[i] + (FILL[i] - EDGE[i]) * inner for i in range(3))
            row.append((*rgb, outer))
        rows.append(row)
    return rows


def png(rows):
    raw = bytearray()
    for row in rows:
        raw.append(0)
        for pixel in row:
            raw += bytes(max(0, min(255, int(round(v * 255)))) for v in pixel)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", WIDTH, HEIGHT, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
            + chunk(b"IEND", b""))


def main():
    root = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent
    folder = root / "data" / "UI" / "Tutorial"
    folder.mkdir(parents=True, exist_ok=True)
    (folder / "Arrow.png").write_bytes(png(arrow()))
    print("wrote", folder / "Arrow.png")


if __name__ == "__main__":
    main()
