#!/usr/bin/env python3
"""Draws the tutorial overlay's pictures and writes them as 8-bit RGBA PNGs (zlib only):

- data/UI/Tutorial/Arrow.png: the arrow that points at a tutorial step's target, 128 x 64, pointing
  right (+x), its tip at the right edge: yellow with a dark outline, so that it shows on the dark
  mask and on the bright interface alike.

Edges are smoothed from the shape's distance to each pixel's centre. Running the tool again
writes the same file.

Usage: tools/make_tutorial_pictures.py [repository folder]   (default: the repository of this tool)
"""

import sys
from pathlib import Path

from picture_shapes import Picture, polygon

WIDTH, HEIGHT = 128, 64

# The arrow: a shaft and a head, the tip at the right edge.
ARROW = [(4, 24), (76, 24), (76, 6), (124, 32), (76, 58), (76, 40), (4, 40)]
OUTLINE = 4.0
FILL = (1.0, 0.82, 0.25)
EDGE = (0.10, 0.08, 0.05)


def arrow():
    picture = Picture(WIDTH, HEIGHT)
    shape = polygon(ARROW)
    # Dark within the outline's width of the edge, yellow further in.
    picture.paint(shape, EDGE)
    picture.paint(lambda x, y: shape(x, y) + OUTLINE, FILL)
    return picture


def main():
    root = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent
    folder = root / "data" / "UI" / "Tutorial"
    folder.mkdir(parents=True, exist_ok=True)
    (folder / "Arrow.png").write_bytes(arrow().png())
    print("wrote", folder / "Arrow.png")


if __name__ == "__main__":
    main()
