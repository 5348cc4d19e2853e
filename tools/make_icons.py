#!/usr/bin/env python3
"""Draws the interface's small pictures and writes them as 8-bit RGBA PNGs (zlib only).

- data/Rankings/League0.png to League4.png: the league badges of the global ranking's tiers, a
  shield in the tier's metal with one star per step above the lowest (tier 0 is the best league);
- data/Rankings/Medal0.png to Medal2.png: the medals of the first three ranks;
- data/UI/Icons/Trophy.png: the trophy of the menu's header;
- data/UI/Icons/Arena.png: the arena tab's button;
- data/UI/Icons/Coin.png and HardCurrency.png: the soft currency's coin and the hard currency's
  cut stone, in the header, on reward rows and prices;
- data/UI/Icons/Chest<Name>.png: the chests (wooden, silver, golden and the free one), and
  data/UI/Icons/Chests.png the chests tab's button;
- data/UI/Icons/NoAds.png: the ads-removal reward; data/UI/Icons/WatchAd.png: the button of an
  offer paid by watching an ad;
- data/UI/Icons/Star.png: a star of the rate-us popup (white, tinted by the popup);
- data/UI/Icons/Edit.png: the pencil beside the nickname that opens the nickname popup;
- data/UI/Icons/Glow.png: the soft round glow behind a chest that is ready to open;
- data/UI/Icons/Rankings.png: the rankings tab's button, a podium of three places;
- data/UI/Icons/Shop.png and Offers.png: the shop tab's bag and the offers tab's gift;
- data/UI/Icons/CoinPack.png and HardCurrencyPack.png: a pile of coins and of stones on shop tiles;
- data/UI/Icons/Shard.png: weapon shards, a broken blade's piece;
- data/UI/Icons/Weapons.png and Collection.png: the weapons tab's and the collection tab's
  buttons; data/UI/Icons/Lock.png: the padlock of a weapon not owned yet;
- data/TitleScreen&LoadingResources/_Logo.png: the game's emblem on the consent popup (the arena
  tab's crystals);
- data/UI/Icons/Cheats.png: the developer cheat tab's button, a lightning bolt.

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


def coin():
    picture = Picture()
    gold = (0.98, 0.78, 0.20)
    light, dark = shaded(gold)
    picture.paint(in_circle(64, 64, 58), mix(gold, (0, 0, 0), 0.45))
    picture.paint(in_circle(64, 64, 50), vertical_gradient(light, dark, 14, 114))
    picture.paint(in_circle(64, 64, 38), vertical_gradient(dark, light, 26, 102))
    picture.paint(in_polygon(star(64, 66, 24, 10)), (1.0, 0.95, 0.70))
    return picture


def hard_currency():
    picture = Picture()
    ruby = (0.85, 0.20, 0.55)
    light, dark = shaded(ruby)
    top = [(30, 40), (50, 18), (78, 18), (98, 40)]
    picture.paint(in_polygon([(30, 40), (98, 40), (64, 114)]), dark)
    picture.paint(in_polygon([(46, 40), (82, 40), (64, 114)]), ruby)
    picture.paint(in_polygon(top), light)
    picture.paint(in_polygon([(50, 18), (64, 40), (78, 18)]), mix(light, (1, 1, 1), 0.4))
    picture.paint(in_polygon([(40, 30), (46, 26), (50, 34), (44, 38)]), (1, 1, 1))
    return picture


CHESTS = {
    "Wooden": ((0.62, 0.40, 0.20), (0.55, 0.55, 0.58)),
    "Silver": ((0.70, 0.74, 0.80), (0.35, 0.55, 0.90)),
    "Golden": ((0.98, 0.76, 0.18), (0.80, 0.20, 0.25)),
    "Free": ((0.30, 0.70, 0.45), (0.98, 0.85, 0.30)),
}


def chest(body_color, band_color):
    picture = Picture()
    light, dark = shaded(body_color)
    band_light, band_dark = shaded(band_color)
    outline = mix(body_color, (0, 0, 0), 0.6)
    # The lid: a rounded top over the box.
    picture.paint(lambda x, y: 14 <= x <= 114 and 28 <= y <= 62 and
                  (y >= 46 or (x - 64) ** 2 / 50 ** 2 + ((y - 46) / 18) ** 2 <= 1), outline)
    picture.paint(lambda x, y: 19 <= x <= 109 and 33 <= y <= 60 and
                  (y >= 47 or (x - 64) ** 2 / 45 ** 2 + ((y - 47) / 14) ** 2 <= 1),
                  vertical_gradient(light, body_color, 30, 60))
    picture.paint(in_polygon([(14, 62), (114, 62), (110, 114), (18, 114)]), outline)
    picture.paint(in_polygon([(19, 66), (109, 66), (105, 109), (23, 109)]), vertical_gradient(body_color, dark, 66, 110))
    for x0 in (30, 88):
        picture.paint(in_polygon([(x0, 30), (x0 + 10, 30), (x0 + 10, 112), (x0, 112)]),
                      vertical_gradient(band_light, band_dark, 30, 112))
    picture.paint(in_polygon([(54, 52), (74, 52), (74, 78), (54, 78)]), band_dark)
    picture.paint(in_polygon([(58, 56), (70, 56), (70, 74), (58, 74)]), band_light)
    picture.paint(in_circle(64, 65, 3), band_dark)
    return picture


def no_ads():
    picture = Picture()
    red = (0.90, 0.22, 0.25)
    picture.paint(in_circle(64, 64, 58), red)
    picture.paint(in_circle(64, 64, 48), (0.97, 0.97, 0.97))
    # "AD" as blocks: an A of two legs and a bar, a D of a bar and a bow.
    ink = (0.15, 0.15, 0.20)
    picture.paint(in_polygon([(28, 86), (38, 40), (46, 40), (36, 86)]), ink)
    picture.paint(in_polygon([(46, 40), (54, 40), (62, 86), (54, 86)]), ink)
    picture.paint(in_polygon([(36, 68), (56, 68), (56, 75), (36, 75)]), ink)
    picture.paint(in_polygon([(68, 40), (76, 40), (76, 86), (68, 86)]), ink)
    bow = in_circle(78, 63, 23)
    hollow = in_circle(78, 63, 15)
    picture.paint(lambda x, y: x >= 76 and bow(x, y) and not hollow(x, y), ink)
    stripe = [(30, 22), (106, 98), (98, 106), (22, 30)]
    picture.paint(in_polygon(stripe), red)
    return picture


def watch_ad():
    picture = Picture()
    light, dark = shaded((0.30, 0.55, 0.95))
    picture.paint(in_polygon([(10, 26), (118, 26), (118, 96), (10, 96)]), dark)
    picture.paint(in_polygon([(18, 34), (110, 34), (110, 88), (18, 88)]), vertical_gradient(light, dark, 34, 88))
    picture.paint(in_polygon([(40, 104), (88, 104), (88, 112), (40, 112)]), dark)
    picture.paint(in_polygon([(54, 44), (82, 61), (54, 78)]), (1, 1, 1))
    return picture


def rating_star():
    picture = Picture()
    picture.paint(in_polygon(star(64, 68, 60, 25)), (1, 1, 1))
    return picture


def pencil():
    picture = Picture()
    along = (math.cos(math.radians(-45)), math.sin(math.radians(-45)))
    across = (-along[1], along[0])

    def band(start, end, half, color):
        corners = []
        for t, side in ((start, -half), (end, -half), (end, half), (start, half)):
            corners.append((64 + along[0] * t + across[0] * side, 64 + along[1] * t + across[1] * side))
        picture.paint(in_polygon(corners), color)

    band(-52, -36, 14, (0.95, 0.55, 0.60))
    band(-36, -30, 14, (0.75, 0.78, 0.82))
    band(-30, 28, 14, (0.98, 0.78, 0.25))
    tip = [(64 + along[0] * 28 + across[0] * s, 64 + along[1] * 28 + across[1] * s) for s in (-14, 14)]
    picture.paint(in_polygon(tip + [(64 + along[0] * 54, 64 + along[1] * 54)]), (0.96, 0.86, 0.66))
    picture.paint(in_polygon([(64 + along[0] * 46 + across[0] * s, 64 + along[1] * 46 + across[1] * s) for s in (-4, 4)]
                             + [(64 + along[0] * 54, 64 + along[1] * 54)]), (0.2, 0.2, 0.25))
    return picture


def soft_circle():
    picture = Picture()
    raw = picture.pixels
    for py in range(SIZE):
        for px in range(SIZE):
            d = math.hypot(px + 0.5 - 64, py + 0.5 - 64) / 62
            alpha = max(0.0, 1 - d) ** 2
            raw[py][px] = (1.0, 0.92, 0.6, alpha)
    return picture


def podium():
    picture = Picture()
    for left, right, top, color in ((12, 46, 62, MEDAL_METALS[1]), (46, 82, 34, MEDAL_METALS[0]),
                                    (82, 116, 78, MEDAL_METALS[2])):
        light, dark = shaded(color)
        picture.paint(in_polygon([(left, top), (right, top), (right, 116), (left, 116)]),
                      vertical_gradient(light, dark, top, 116))
    picture.paint(in_polygon(star(64, 18, 14, 6)), (1.0, 0.95, 0.70))
    return picture


def shop_bag():
    picture = Picture()
    light, dark = shaded((0.95, 0.45, 0.30))
    picture.paint(in_polygon([(20, 42), (108, 42), (116, 120), (12, 120)]), vertical_gradient(light, dark, 42, 120))
    handle_out, handle_in = in_circle(64, 42, 30), in_circle(64, 42, 22)
    picture.paint(lambda x, y: y < 42 and handle_out(x, y) and not handle_in(x, y), mix(dark, (0, 0, 0), 0.3))
    picture.paint(in_polygon(star(64, 82, 22, 9)), (1.0, 0.92, 0.60))
    return picture


def gift():
    picture = Picture()
    light, dark = shaded((0.40, 0.70, 0.95))
    picture.paint(in_polygon([(16, 52), (112, 52), (112, 120), (16, 120)]), vertical_gradient(light, dark, 52, 120))
    picture.paint(in_polygon([(10, 36), (118, 36), (118, 56), (10, 56)]), light)
    ribbon = (0.95, 0.30, 0.40)
    picture.paint(in_polygon([(56, 36), (72, 36), (72, 120), (56, 120)]), ribbon)
    picture.paint(in_polygon([(64, 36), (34, 10), (28, 30)]), ribbon)
    picture.paint(in_polygon([(64, 36), (94, 10), (100, 30)]), ribbon)
    return picture


def pile(piece):
    picture = Picture()
    for cx, cy, scale in ((38, 86, 0.55), (90, 86, 0.55), (64, 56, 0.62)):
        small = piece()
        for py in range(SIZE):
            for px in range(SIZE):
                sx, sy = (px - cx) / scale + 64, (py - cy) / scale + 64
                if 0 <= sx < SIZE and 0 <= sy < SIZE:
                    r, g, b, a = small.pixels[int(sy)][int(sx)]
                    if a > 0:
                        br, bg, bb, ba = picture.pixels[py][px]
                        out = a + ba * (1 - a)
                        picture.pixels[py][px] = (*mix((br, bg, bb), (r, g, b), a / out if out else 0), out)
    return picture


def shard():
    picture = Picture()
    light, dark = shaded((0.70, 0.78, 0.92))
    picture.paint(in_polygon([(30, 100), (58, 14), (98, 40), (84, 112)]), mix(dark, (0, 0, 0), 0.4))
    picture.paint(in_polygon([(38, 96), (60, 24), (90, 44), (78, 104)]), vertical_gradient(light, dark, 24, 104))
    picture.paint(in_polygon([(60, 24), (90, 44), (70, 60)]), mix(light, (1, 1, 1), 0.5))
    return picture


def blade(picture, angle, steel, hilt):
    """A sword across the picture's centre, its point towards `angle` degrees (0: up)."""
    along = (math.sin(math.radians(angle)), -math.cos(math.radians(angle)))
    across = (-along[1], along[0])

    def at(t, side):
        return (64 + along[0] * t + across[0] * side, 64 + along[1] * t + across[1] * side)

    light, dark = shaded(steel)
    picture.paint(in_polygon([at(-30, -7), at(40, -7), at(56, 0), at(40, 7), at(-30, 7)]), dark)
    picture.paint(in_polygon([at(-30, -4), at(40, -4), at(52, 0), at(-30, 0)]), light)
    picture.paint(in_polygon([at(-34, -18), at(-30, -18), at(-30, 18), at(-34, 18)]), hilt)
    picture.paint(in_polygon([at(-54, -5), at(-34, -5), at(-34, 5), at(-54, 5)]), mix(hilt, (0, 0, 0), 0.35))
    picture.paint(in_circle(*at(-56, 0), 7), hilt)


def weapons_tab():
    picture = Picture()
    blade(picture, -40, (0.80, 0.84, 0.90), (0.95, 0.72, 0.20))
    blade(picture, 40, (0.80, 0.84, 0.90), (0.95, 0.72, 0.20))
    return picture


def gem(picture, cx, cy, size, color):
    light, dark = shaded(color)
    picture.paint(in_polygon([(cx - size, cy - size * 0.3), (cx + size, cy - size * 0.3), (cx, cy + size)]), dark)
    picture.paint(in_polygon([(cx - size * 0.45, cy - size * 0.3), (cx + size * 0.45, cy - size * 0.3), (cx, cy + size)]),
                  color)
    picture.paint(in_polygon([(cx - size, cy - size * 0.3), (cx - size * 0.5, cy - size * 0.8),
                              (cx + size * 0.5, cy - size * 0.8), (cx + size, cy - size * 0.3)]), light)


def collection_tab():
    picture = Picture()
    gem(picture, 40, 46, 26, (0.90, 0.25, 0.30))
    gem(picture, 88, 46, 26, (0.30, 0.80, 0.45))
    gem(picture, 64, 88, 28, (0.35, 0.55, 0.98))
    return picture


def lock():
    picture = Picture()
    steel = (0.78, 0.80, 0.86)
    light, dark = shaded(steel)
    shackle = in_circle(64, 50, 30)
    hole = in_circle(64, 50, 19)
    picture.paint(lambda x, y: y <= 62 and shackle(x, y) and not hole(x, y), dark)
    picture.paint(in_polygon([(26, 58), (102, 58), (102, 116), (26, 116)]), mix(steel, (0, 0, 0), 0.5))
    picture.paint(in_polygon([(31, 63), (97, 63), (97, 111), (31, 111)]), vertical_gradient(light, dark, 63, 111))
    picture.paint(in_circle(64, 82, 8), (0.20, 0.22, 0.28))
    picture.paint(in_polygon([(60, 84), (68, 84), (70, 100), (58, 100)]), (0.20, 0.22, 0.28))
    return picture


def cheats_tab():
    picture = Picture()
    bolt = [(76, 8), (30, 72), (60, 72), (46, 120), (98, 50), (66, 50), (84, 8)]
    picture.paint(in_polygon(bolt), vertical_gradient((1.0, 0.90, 0.35), (0.95, 0.55, 0.10), 8, 120))
    return picture


def main():
    root = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent
    pictures = {f"data/Rankings/League{tier}.png": league(tier) for tier in range(len(LEAGUE_METALS))}
    pictures.update({f"data/Rankings/Medal{rank}.png": medal(rank) for rank in range(len(MEDAL_METALS))})
    pictures["data/UI/Icons/Trophy.png"] = trophy()
    pictures["data/UI/Icons/Arena.png"] = arena()
    pictures["data/UI/Icons/Coin.png"] = coin()
    pictures["data/UI/Icons/HardCurrency.png"] = hard_currency()
    for name, (body, band) in CHESTS.items():
        pictures[f"data/UI/Icons/Chest{name}.png"] = chest(body, band)
    pictures["data/UI/Icons/Chests.png"] = chest(*CHESTS["Golden"])
    pictures["data/UI/Icons/NoAds.png"] = no_ads()
    pictures["data/UI/Icons/WatchAd.png"] = watch_ad()
    pictures["data/UI/Icons/Star.png"] = rating_star()
    pictures["data/UI/Icons/Edit.png"] = pencil()
    pictures["data/UI/Icons/Glow.png"] = soft_circle()
    pictures["data/TitleScreen&LoadingResources/_Logo.png"] = arena()
    pictures["data/UI/Icons/Rankings.png"] = podium()
    pictures["data/UI/Icons/Shop.png"] = shop_bag()
    pictures["data/UI/Icons/Offers.png"] = gift()
    pictures["data/UI/Icons/CoinPack.png"] = pile(coin)
    pictures["data/UI/Icons/HardCurrencyPack.png"] = pile(hard_currency)


    pictures["data/UI/Icons/Shard.png"] = shard()
    pictures["data/UI/Icons/Weapons.png"] = weapons_tab()
    pictures["data/UI/Icons/Collection.png"] = collection_tab()
    pictures["data/UI/Icons/Lock.png"] = lock()
    pictures["data/UI/Icons/Cheats.png"] = cheats_tab()
    for relative, picture in pictures.items():
        path = root / relative
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(picture.png())
        print(path)


if __name__ == "__main__":
    main()
