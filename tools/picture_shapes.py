"""Pictures drawn in code for the tools that make the game's and the servers' sample images: an RGBA
canvas of floats painted by signed distances (so edges come out smooth without supersampling),
written as an 8-bit RGBA PNG with zlib only, and the shapes the pictures are made of.
"""

import math
import struct
import zlib


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(len(a)))


def clamp01(value):
    return max(0.0, min(1.0, value))


class Picture:
    """An RGBA canvas of floats; shapes are given as signed distances (negative inside)."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.pixels = [[(0.0, 0.0, 0.0, 0.0)] * width for _ in range(height)]

    def paint(self, distance, color, box=None):
        """Covers each pixel by how far inside the shape its centre lies (one pixel of soft edge).
        color is (r, g, b), (r, g, b, a) or a function of (x, y) giving one."""
        x0, y0, x1, y1 = box or (0, 0, self.width, self.height)
        for py in range(max(0, int(y0)), min(self.height, int(math.ceil(y1)))):
            row = self.pixels[py]
            for px in range(max(0, int(x0)), min(self.width, int(math.ceil(x1)))):
                x, y = px + 0.5, py + 0.5
                cover = clamp01(0.5 - distance(x, y))
                if cover <= 0:
                    continue
                c = color(x, y) if callable(color) else color
                alpha = cover * (c[3] if len(c) > 3 else 1.0)
                r, g, b, a = row[px]
                out = alpha + a * (1 - alpha)
                rgb = mix((r, g, b), c[:3], alpha / out if out else 0)
                row[px] = (*rgb, out)

    def png(self):
        raw = bytearray()
        for row in self.pixels:
            raw.append(0)
            for pixel in row:
                raw += bytes(byte(v) for v in pixel)

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 6, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
                + chunk(b"IEND", b""))


def byte(value):
    return max(0, min(255, int(round(value * 255))))


def circle(cx, cy, radius):
    return lambda x, y: math.hypot(x - cx, y - cy) - radius


def ring(cx, cy, radius, half_width):
    return lambda x, y: abs(math.hypot(x - cx, y - cy) - radius) - half_width


def rounded_rect(x0, y0, x1, y1, radius):
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    hx, hy = (x1 - x0) / 2 - radius, (y1 - y0) / 2 - radius

    def distance(x, y):
        dx, dy = abs(x - cx) - hx, abs(y - cy) - hy
        outside = math.hypot(max(dx, 0), max(dy, 0))
        return outside + min(max(dx, dy), 0) - radius
    return distance


def polygon(points):
    def distance(x, y):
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
    return distance


def vertical(top, bottom, y0, y1):
    return lambda x, y: mix(top, bottom, clamp01((y - y0) / (y1 - y0)))


def radial(inner, outer, cx, cy, radius):
    return lambda x, y: mix(inner, outer, clamp01(math.hypot(x - cx, y - cy) / radius))
