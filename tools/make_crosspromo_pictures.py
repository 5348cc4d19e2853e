#!/usr/bin/env python3
"""Draws the sample pictures of the cross-promotion server (tools/crosspromoserver/campaigns/pictures):

- bubble.png: the bubble behind every icon, 1024 x 1024 (the game scales a bubble by its size / 1024);
- gem-rush.png, tower-stack.png: the static pictures of two made-up games, 256 x 256;
- comet-run.gif: the animated picture of a third one, 160 x 160, 16 frames of a comet circling a
  planet, looping.

Edges are smoothed from each shape's distance to the pixel's centre, so no supersampling is needed.
The GIF is written by the LZW encoder below (a 6 x 6 x 6 colour cube, index 0 transparent). Running
the tool again writes the same files.

Usage: tools/make_crosspromo_pictures.py [repository folder]   (default: the repository of this tool)
"""

import math
import struct
import sys
from pathlib import Path

from picture_shapes import Picture, circle, clamp01, polygon, radial, ring, rounded_rect, vertical


def bubble():
    size = 1024
    picture = Picture(size, size)
    c = size / 2
    picture.paint(circle(c, c + 10, 470), (0.05, 0.10, 0.25, 0.35))  # shadow
    picture.paint(circle(c, c, 470), radial((1.0, 1.0, 1.0), (0.80, 0.90, 1.0), c - 120, c - 140, 600))
    picture.paint(ring(c, c, 452, 14), (0.25, 0.55, 0.95))
    picture.paint(ring(c, c, 420, 4), (1.0, 1.0, 1.0, 0.8))
    # A gloss in the upper left.
    picture.paint(circle(c - 190, c - 210, 70), (1.0, 1.0, 1.0, 0.55))
    return picture


def gem_rush():
    size = 256
    picture = Picture(size, size)
    picture.paint(rounded_rect(4, 4, 252, 252, 40), vertical((0.55, 0.25, 0.85), (0.25, 0.08, 0.45), 4, 252))
    for i, (sx, sy) in enumerate([(40, 60), (200, 48), (214, 190), (52, 204), (128, 30)]):
        picture.paint(circle(sx, sy, 5 + i % 2 * 2), (1.0, 0.95, 0.75, 0.9))
    top, crown, pavilion = 80, 112, 206
    outline = [(70, crown), (100, top), (156, top), (186, crown), (128, pavilion)]
    picture.paint(polygon(outline), (0.10, 0.55, 0.40))
    picture.paint(polygon([(78, crown), (104, top + 6), (152, top + 6), (178, crown)]), (0.45, 0.95, 0.70))
    picture.paint(polygon([(78, crown + 4), (178, crown + 4), (128, pavilion - 10)]),
                  vertical((0.25, 0.85, 0.60), (0.05, 0.40, 0.28), crown, pavilion))
    picture.paint(polygon([(110, top + 10), (128, crown), (100, crown)]), (0.85, 1.0, 0.92, 0.8))
    return picture


def tower_stack():
    size = 256
    picture = Picture(size, size)
    picture.paint(rounded_rect(4, 4, 252, 252, 40), vertical((0.30, 0.80, 0.85), (0.05, 0.35, 0.45), 4, 252))
    picture.paint(rounded_rect(20, 214, 236, 240, 8), (0.15, 0.45, 0.20))
    colours = [(0.95, 0.35, 0.30), (0.98, 0.75, 0.20), (0.35, 0.55, 0.95), (0.60, 0.85, 0.35), (0.90, 0.45, 0.80)]
    y = 214
    for i, colour in enumerate(colours):
        width = 150 - i * 18
        shift = (-1) ** i * 8
        x0 = 128 - width / 2 + shift
        picture.paint(rounded_rect(x0, y - 34, x0 + width, y, 6), colour)
        picture.paint(rounded_rect(x0 + 6, y - 30, x0 + width - 6, y - 24, 3), (1.0, 1.0, 1.0, 0.45))
        y -= 34
    return picture


def comet_frame(index, frames):
    size = 160
    picture = Picture(size, size)
    picture.paint(rounded_rect(2, 2, 158, 158, 26), vertical((0.08, 0.10, 0.30), (0.02, 0.02, 0.10), 2, 158))
    for sx, sy in [(24, 30), (130, 22), (140, 120), (30, 132), (80, 14), (12, 84)]:
        twinkle = 0.5 + 0.5 * math.sin(2 * math.pi * index / frames + sx)
        picture.paint(circle(sx, sy, 1.6 + twinkle), (1.0, 1.0, 0.9, 0.6 + 0.4 * twinkle))
    cx = cy = 80
    picture.paint(circle(cx, cy, 30), radial((1.0, 0.70, 0.35), (0.75, 0.25, 0.15), cx - 10, cy - 10, 40))
    picture.paint(ring(cx, cy, 44, 3), (0.75, 0.75, 0.95, 0.6))
    angle = 2 * math.pi * index / frames
    for step in range(8, 0, -1):
        a = angle - step * 0.09
        tx, ty = cx + 58 * math.cos(a), cy + 58 * math.sin(a)
        picture.paint(circle(tx, ty, 9 - step * 0.8), (0.6, 0.85, 1.0, 0.5 - step * 0.05),
                      (tx - 12, ty - 12, tx + 12, ty + 12))
    hx, hy = cx + 58 * math.cos(angle), cy + 58 * math.sin(angle)
    picture.paint(circle(hx, hy, 9), (1.0, 1.0, 1.0), (hx - 12, hy - 12, hx + 12, hy + 12))
    return picture


# --- GIF ---------------------------------------------------------------------------------------

def cube_palette():
    """Index 0 is transparent; 1 to 216 are the 6 x 6 x 6 colour cube; the rest black."""
    colours = [(0, 0, 0)]
    for r in range(6):
        for g in range(6):
            for b in range(6):
                colours.append((r * 51, g * 51, b * 51))
    colours += [(0, 0, 0)] * (256 - len(colours))
    return colours


def cube_index(pixel):
    r, g, b, a = pixel
    if a < 0.5:
        return 0
    return 1 + 36 * int(round(clamp01(r) * 5)) + 6 * int(round(clamp01(g) * 5)) + int(round(clamp01(b) * 5))


def lzw(indices, min_size=8):
    """The GIF flavour of LZW: codes packed from the least significant bit, the code size growing
    with the table and a clear code when it is full."""
    clear, end = 1 << min_size, (1 << min_size) + 1
    out = bytearray()
    bits = 0
    count = 0

    def emit(code, size):
        nonlocal bits, count
        bits |= code << count
        count += size
        while count >= 8:
            out.append(bits & 0xFF)
            bits >>= 8
            count -= 8

    def fresh():
        return {bytes([i]): i for i in range(clear)}, end + 1, min_size + 1

    table, next_code, size = fresh()
    emit(clear, size)
    word = b""
    for index in indices:
        candidate = word + bytes([index])
        if candidate in table:
            word = candidate
            continue
        emit(table[word], size)
        if next_code == 4096:
            emit(clear, size)
            table, next_code, size = fresh()
        else:
            if next_code == 1 << size:
                size += 1
            table[candidate] = next_code
            next_code += 1
        word = bytes([index])
    emit(table[word], size)
    if next_code == 1 << size and size < 12:
        size += 1
    emit(end, size)
    if count:
        out.append(bits & 0xFF)
    return bytes(out)


def gif(frames, delay_hundredths):
    width, height = frames[0].width, frames[0].height
    data = bytearray(b"GIF89a")
    data += struct.pack("<HHBBB", width, height, 0xF7, 0, 0)
    for colour in cube_palette():
        data += bytes(colour)
    data += b"\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00"  # loop for ever
    for frame in frames:
        # Each frame replaces the last (disposal 2: back to the transparent background).
        data += struct.pack("<BBBBHBB", 0x21, 0xF9, 4, (2 << 2) | 1, delay_hundredths, 0, 0)
        data += struct.pack("<BHHHHB", 0x2C, 0, 0, width, height, 0)
        indices = [cube_index(pixel) for row in frame.pixels for pixel in row]
        compressed = lzw(indices)
        data.append(8)
        for start in range(0, len(compressed), 255):
            block = compressed[start:start + 255]
            data.append(len(block))
            data += block
        data.append(0)
    data.append(0x3B)
    return bytes(data)


def main():
    root = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent
    folder = root / "tools" / "crosspromoserver" / "campaigns" / "pictures"
    folder.mkdir(parents=True, exist_ok=True)
    for name, picture in [("bubble.png", bubble()), ("gem-rush.png", gem_rush()), ("tower-stack.png", tower_stack())]:
        (folder / name).write_bytes(picture.png())
        print("wrote", folder / name)
    frames = 16
    (folder / "comet-run.gif").write_bytes(gif([comet_frame(i, frames) for i in range(frames)], 6))
    print("wrote", folder / "comet-run.gif")


if __name__ == "__main__":
    main()
