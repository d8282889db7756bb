#!/usr/bin/env python3
"""Draws the pictures of Corvane's Simple RSA Encrypter/Decrypter.

Every picture is drawn here, pixel by pixel, from simple shapes and small
hand-set letter bitmaps, and written with the standard library only.  Nothing
random or time-dependent goes in, so two runs give byte-identical files.

Usage: python3 tools/make_pictures.py [OUTPUT_DIR]
(OUTPUT_DIR defaults to the pictures/ folder next to tools/.)

Files written:
  icon.ico                 program icon, 32x32, 16 colours, AND-mask transparency
  icon-16.png, icon-32.png, icon-48.png   the same motif as RGBA PNGs
  about_motif.bmp          70x70, 16 colours, silver background (transparent colour)
  about_picture.bmp        70x59, 256 colours, padlock and key
  ok_glyph.bmp             36x18, 16 colours, OK check mark + its disabled twin
"""

import math
import os
import struct
import sys
import zlib

# The standard 16-colour palette, in the index order every 4-bpp file uses.
PALETTE16 = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (128, 128, 128),
    (192, 192, 192), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
(BLACK, MAROON, GREEN, OLIVE, NAVY, PURPLE, TEAL, GREY,
 SILVER, RED, LIME, YELLOW, BLUE, FUCHSIA, AQUA, WHITE) = range(16)

# Marks a pixel the icon leaves see-through.
CLEAR = None


# ---------------------------------------------------------------------------
# File writers
# ---------------------------------------------------------------------------

def png_bytes(rgba):
    """RGBA rows -> PNG file.  No time stamp or text chunks, so it is stable."""
    height = len(rgba)
    width = len(rgba[0])
    raw = bytearray()
    for row in rgba:
        raw.append(0)  # filter type "none" for every row keeps it simple
        for r, g, b, a in row:
            raw += bytes((r, g, b, a))

    def chunk(tag, data):
        body = tag + data
        return (struct.pack(">I", len(data)) + body
                + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF))

    ihdr = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr)
            + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
            + chunk(b"IEND", b""))


def palette_bytes(palette):
    """Colour table entries are stored blue, green, red, reserved."""
    return b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in palette)


def packed_rows(grid, bpp):
    """Bottom-up pixel rows, each padded to a multiple of 4 bytes."""
    width = len(grid[0])
    stride = (width * bpp + 31) // 32 * 4
    out = bytearray()
    for row in reversed(grid):
        line = bytearray(stride)
        for x, index in enumerate(row):
            if bpp == 8:
                line[x] = index
            elif bpp == 4:
                line[x >> 1] |= (index & 15) << (4 if x % 2 == 0 else 0)
            else:  # 1 bpp
                if index:
                    line[x >> 3] |= 0x80 >> (x & 7)
        out += line
    return bytes(out)


def info_header(width, height, bpp, image_size, colours):
    return struct.pack("<IiiHHIIiiII", 40, width, height, 1, bpp, 0,
                       image_size, 0, 0, colours, 0)


def bmp_bytes(grid, palette, bpp):
    """Standard uncompressed BMP with a full colour table."""
    height = len(grid)
    width = len(grid[0])
    pixels = packed_rows(grid, bpp)
    table = palette_bytes(palette)
    offset = 14 + 40 + len(table)
    size = offset + len(pixels)
    return (b"BM" + struct.pack("<IHHI", size, 0, 0, offset)
            + info_header(width, height, bpp, len(pixels), len(palette))
            + table + pixels)


def ico_bytes(grid):
    """One 32x32 4-bpp icon image: colour bitmap, then AND mask (1 = clear).

    The header height is doubled because the two bitmaps are stacked, which
    is how icon readers (Qt's included) find the mask and make alpha 0.
    """
    size = len(grid)
    colour = [[BLACK if p is CLEAR else p for p in row] for row in grid]
    mask = [[1 if p is CLEAR else 0 for p in row] for row in grid]
    xor_bits = packed_rows(colour, 4)
    and_bits = packed_rows(mask, 1)
    image = (info_header(size, size * 2, 4, len(xor_bits) + len(and_bits), 16)
             + palette_bytes(PALETTE16) + xor_bits + and_bits)
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", size, size, 16, 0, 1, 4, len(image),
                        6 + 16)
    return directory + entry + image


def to_rgba(grid, palette=PALETTE16):
    return [[(0, 0, 0, 0) if p is CLEAR else palette[p] + (255,) for p in row]
            for row in grid]


def new_grid(width, height, fill):
    return [[fill] * width for _ in range(height)]


# ---------------------------------------------------------------------------
# Shape sampling
# ---------------------------------------------------------------------------

SUB = 4  # sub-samples per pixel side when deciding what a pixel shows


def coverage(width, height, inside, scale):
    """Share of each pixel's sub-samples that fall inside a shape.

    `inside(x, y)` works in motif units; `scale` is pixels per unit, so one
    shape description serves every picture size.
    """
    cover = new_grid(width, height, 0.0)
    step = 1.0 / SUB
    for py in range(height):
        for px in range(width):
            hits = 0
            for sy in range(SUB):
                for sx in range(SUB):
                    ux = (px + (sx + 0.5) * step) / scale
                    uy = (py + (sy + 0.5) * step) / scale
                    if inside(ux, uy):
                        hits += 1
            cover[py][px] = hits / (SUB * SUB)
    return cover


def distance_to_segment(x, y, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    length = dx * dx + dy * dy
    t = ((x - ax) * dx + (y - ay) * dy) / length if length else 0.0
    t = min(1.0, max(0.0, t))
    return math.hypot(ax + t * dx - x, ay + t * dy - y)


def in_rotated_box(x, y, ox, oy, dx, dy, t0, t1, s0, s1):
    """Inside a box measured along direction (dx, dy) from (ox, oy).

    t runs along the direction, s across it (to its right-hand side).
    """
    rx, ry = x - ox, y - oy
    t = rx * dx + ry * dy
    s = -rx * dy + ry * dx
    return t0 <= t <= t1 and s0 <= s <= s1


# ---------------------------------------------------------------------------
# The motif: an olive key with a green-eyed ring bow, and the letters "abc"
# ---------------------------------------------------------------------------

# Key geometry in a 32-unit square; the bow sits top right and the blade runs
# down-left, its bits pointing down-right, away from the letters.
BOW_X, BOW_Y = 24.5, 7.5
BOW_OUTER = 5.6
BOW_INNER = 2.4
DIR_X, DIR_Y = -math.sqrt(0.5), math.sqrt(0.5)  # from the bow down-left
SHAFT_HALF = 1.2
SHAFT_END = 23.0
# Bits as (start, end) along the blade and how far they stand off it.
BITS = [(SHAFT_END - 2.5, SHAFT_END, 4.6),
        (SHAFT_END - 8.0, SHAFT_END - 5.2, 3.6)]
COLLAR = (BOW_OUTER + 0.6, BOW_OUTER + 2.0, 2.4)  # small ridge under the bow


def in_key(x, y):
    dx, dy = x - BOW_X, y - BOW_Y
    if dx * dx + dy * dy <= BOW_OUTER * BOW_OUTER:
        return True
    if in_rotated_box(x, y, BOW_X, BOW_Y, DIR_X, DIR_Y, 0, SHAFT_END,
                      -SHAFT_HALF, SHAFT_HALF):
        return True
    t0, t1, half = COLLAR
    if in_rotated_box(x, y, BOW_X, BOW_Y, DIR_X, DIR_Y, t0, t1, -half, half):
        return True
    for t0, t1, depth in BITS:
        # Negative "across" is the lower-right side of the blade.
        if in_rotated_box(x, y, BOW_X, BOW_Y, DIR_X, DIR_Y, t0, t1,
                          -SHAFT_HALF - depth + 0.5, 0):
            return True
    return False


def in_eye(x, y):
    dx, dy = x - BOW_X, y - BOW_Y
    return dx * dx + dy * dy <= BOW_INNER * BOW_INNER


def draw_key(size, background):
    """The key alone, sampled from the shapes above at `size` pixels."""
    scale = size / 32.0
    key = coverage(size, size, in_key, scale)
    eye = coverage(size, size, in_eye, scale)
    grid = new_grid(size, size, background)
    solid = [[key[y][x] >= 0.5 for x in range(size)] for y in range(size)]
    sides = ((1, 0), (-1, 0), (0, 1), (0, -1))

    def is_solid(x, y):
        return 0 <= x < size and 0 <= y < size and solid[y][x]

    for y in range(size):
        for x in range(size):
            if solid[y][x]:
                grid[y][x] = GREEN if eye[y][x] >= 0.5 else OLIVE
    # A dark rim all round keeps the olive key readable on any background.
    for y in range(size):
        for x in range(size):
            if not solid[y][x] and any(is_solid(x + ox, y + oy)
                                       for ox, oy in sides):
                grid[y][x] = BLACK
    # A dark rim round the green eye so the bow reads as a ring.
    for y in range(size):
        for x in range(size):
            if grid[y][x] == OLIVE and any(
                    is_solid(x + ox, y + oy) and grid[y + oy][x + ox] == GREEN
                    for ox, oy in sides):
                grid[y][x] = BLACK
    # Light from the upper left: a yellow glint on edge pixels whose outside
    # (the empty pixels around them) lies towards the upper left.
    for y in range(size):
        for x in range(size):
            if grid[y][x] != OLIVE or all(is_solid(x + ox, y + oy)
                                          for ox, oy in sides):
                continue
            out_x = out_y = 0
            for oy in range(-2, 3):
                for ox in range(-2, 3):
                    if not is_solid(x + ox, y + oy):
                        out_x += ox
                        out_y += oy
            length = math.hypot(out_x, out_y)
            if length and -(out_x + out_y) / (length * math.sqrt(2)) > 0.5:
                grid[y][x] = YELLOW
    return grid


def bitmap(rows):
    return [[ch == "#" for ch in row] for row in rows]


# Hand-set lower-case letters for the icon sizes, where drawn strokes would
# smear: (glyph rows, left x, top y) in that picture's pixels.
LETTERS = {
    32: [
        (bitmap([".##.",
                 "...#",
                 ".###",
                 "#..#",
                 "#..#",
                 ".###"]), 0, 7),
        (bitmap(["#...",
                 "#...",
                 "#...",
                 "###.",
                 "#..#",
                 "#..#",
                 "#..#",
                 "#..#",
                 "###."]), 5, 4),
        (bitmap([".##",
                 "#..",
                 "#..",
                 "#..",
                 "#..",
                 ".##"]), 10, 7),
    ],
    48: [
        (bitmap([".#####.",
                 "##...##",
                 ".....##",
                 ".######",
                 "##...##",
                 "##...##",
                 "##...##",
                 "##..###",
                 ".###.##"]), 0, 7),
        (bitmap(["##.....",
                 "##.....",
                 "##.....",
                 "##.....",
                 "##.###.",
                 "###..##",
                 "##...##",
                 "##...##",
                 "##...##",
                 "##...##",
                 "##...##",
                 "###..##",
                 "##.###."]), 9, 3),
        (bitmap([".####.",
                 "##..##",
                 "##....",
                 "##....",
                 "##....",
                 "##....",
                 "##....",
                 "##..##",
                 ".####."]), 18, 7),
    ],
}

# At 16 pixels the shapes above collapse, so that size is set by hand:
# the same bow top right, a one-pixel blade with a stepped bit, and "abc".
ICON_16 = [
    "....k...........",
    "....k........kk.",
    ".kk.kk...kk..yo.",
    "k.k.k.k.k...yggo",
    "k.k.k.k.k...oggo",
    ".kk.kk...kk.oook",
    "...........okkkk",
    "..........ok....",
    ".........ok.....",
    "........ok......",
    ".......ok.......",
    "......oook......",
    ".....okkkk......",
    "....oook........",
    "....kkk.........",
    "................",
]
ICON_16_COLOURS = {"k": BLACK, "o": OLIVE, "y": YELLOW, "g": GREEN}


# Larger pictures get their letters drawn from strokes, measured in
# x-heights: the top of a, c and b's bowl is y=0, the baseline y=1.
def ellipse_path(cx, cy, rx, ry, start, end, steps=48):
    """Points along an elliptical arc; angles in degrees, y pointing down."""
    points = []
    for i in range(steps + 1):
        angle = math.radians(start + (end - start) * i / steps)
        points.append((cx + rx * math.cos(angle), cy + ry * math.sin(angle)))
    return points


def letter_shapes(stroke):
    """Boxes and stroked paths for "a", "b", "c", with each letter's width."""
    h = stroke / 2
    a = [("box", 0.80 - stroke, 0.30, 0.80, 1.0),
         ("path", ellipse_path(0.40, 0.30, 0.40 - h, 0.30 - h, 200, 360)),
         ("path", ellipse_path(0.42, 0.71, 0.42 - h, 0.29 - h, 0, 360))]
    b = [("box", 0.0, -0.5, stroke, 1.0),
         ("path", ellipse_path(0.42, 0.5, 0.42 - h, 0.5 - h, 0, 360))]
    c = [("path", ellipse_path(0.38, 0.5, 0.38 - h, 0.5 - h, 38, 322))]
    return [(a, 0.80), (b, 0.84), (c, 0.76)]


def near_path(x, y, points, radius):
    return any(distance_to_segment(x, y, ax, ay, bx, by) <= radius
               for (ax, ay), (bx, by) in zip(points, points[1:]))


# (left, top of x-height, x-height, stroke, gap between letters) in pixels.
STROKE_LETTERS = {70: (1.0, 12.0, 13.0, 2.6, 2.2)}


def draw_stroke_letters(grid, left, top, x_height, stroke, gap):
    size = len(grid)
    shapes = letter_shapes(stroke / x_height)
    for pieces, width in shapes:
        def inside(ux, uy, pieces=pieces):
            ux = (ux - left) / x_height
            uy = (uy - top) / x_height
            for piece in pieces:
                if piece[0] == "box":
                    _, x0, y0, x1, y1 = piece
                    if x0 <= ux <= x1 and y0 <= uy <= y1:
                        return True
                elif near_path(ux, uy, piece[1], stroke / x_height / 2):
                    return True
            return False

        # Only the letter's own box is sampled; the rest cannot be inside.
        x0 = int(left)
        x1 = min(size, int(left + width * x_height) + 2)
        y0 = max(0, int(top - 0.6 * x_height))
        y1 = min(size, int(top + x_height) + 2)
        cover = coverage(x1 - x0, y1 - y0,
                         lambda ux, uy: inside(ux + x0, uy + y0), 1.0)
        for y in range(y1 - y0):
            for x in range(x1 - x0):
                if cover[y][x] >= 0.5:
                    grid[y0 + y][x0 + x] = BLACK
        left += width * x_height + gap


def draw_motif(size, background):
    """The key-and-letters motif at `size` x `size` pixels."""
    if size == 16:
        return [[ICON_16_COLOURS.get(ch, background) for ch in row]
                for row in ICON_16]
    grid = draw_key(size, background)
    if size in LETTERS:
        for glyph, left, top in LETTERS[size]:
            for gy, row in enumerate(glyph):
                for gx, on in enumerate(row):
                    if on:
                        grid[top + gy][left + gx] = BLACK
    else:
        draw_stroke_letters(grid, *STROKE_LETTERS[size])
    return grid


# ---------------------------------------------------------------------------
# The OK button glyph: a check mark and its disabled twin, side by side
# ---------------------------------------------------------------------------

GLYPH = 18
# The check's centre line: a short stroke down to the corner, a long one up.
CHECK_PATH = [(3.2, 9.6), (7.0, 13.4), (14.8, 4.0)]
CHECK_HALF_WIDTH = 1.5


def draw_ok_glyph():
    def in_check(x, y):
        return any(distance_to_segment(x, y, ax, ay, bx, by)
                   <= CHECK_HALF_WIDTH
                   for (ax, ay), (bx, by) in zip(CHECK_PATH, CHECK_PATH[1:]))

    cover = coverage(GLYPH, GLYPH, in_check, 1.0)
    mark = [[c >= 0.5 for c in row] for row in cover]

    def on_mark(x, y):
        return 0 <= x < GLYPH and 0 <= y < GLYPH and mark[y][x]

    sides = ((1, 0), (-1, 0), (0, 1), (0, -1))
    # Enabled: a lime stroke, shaded green on its lower-right side, with a
    # black edge so it stands off the button face.
    live = new_grid(GLYPH, GLYPH, OLIVE)
    for y in range(GLYPH):
        for x in range(GLYPH):
            if mark[y][x]:
                lower_right = not on_mark(x + 1, y) or not on_mark(x, y + 1)
                live[y][x] = GREEN if lower_right else LIME
            elif any(on_mark(x + ox, y + oy) for ox, oy in sides):
                live[y][x] = BLACK
    # Disabled: as buttons show it, the dark edge turns grey and gets a
    # white highlight one pixel down-right; the bright stroke drops out.
    dead = new_grid(GLYPH, GLYPH, OLIVE)
    edge = [[p == BLACK for p in row] for row in live]
    for y in range(GLYPH - 1):
        for x in range(GLYPH - 1):
            if edge[y][x]:
                dead[y + 1][x + 1] = WHITE
    for y in range(GLYPH):
        for x in range(GLYPH):
            if edge[y][x]:
                dead[y][x] = GREY
    return [live[y] + dead[y] for y in range(GLYPH)]


# ---------------------------------------------------------------------------
# The about picture: a brass padlock and its key, in 256 colours
# ---------------------------------------------------------------------------

ABOUT_W, ABOUT_H = 70, 59
LIGHT = (-0.48, -0.62, 0.62)  # from the upper left, in front of the picture


def normalise(v):
    length = math.sqrt(sum(c * c for c in v))
    return tuple(c / length for c in v)


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def lit(base, normal, shine=0.6, hardness=24):
    """Colour of a metal surface facing `normal` under the picture's light."""
    light = normalise(LIGHT)
    diffuse = max(0.0, sum(n * l for n, l in zip(normal, light)))
    half = normalise((light[0], light[1], light[2] + 1.0))
    glare = max(0.0, sum(n * h for n, h in zip(normal, half))) ** hardness
    return tuple(min(255.0, c * (0.28 + 0.85 * diffuse) + 255.0 * shine * glare)
                 for c in base)


def bevel_normal(distance, gradient, width):
    """Flat face, rounded off over `width` pixels towards the outline."""
    t = min(1.0, max(0.0, 1.0 + distance / width))
    tilt = t * t * math.radians(70)
    gx, gy = gradient
    return (gx * math.sin(tilt), gy * math.sin(tilt), math.cos(tilt))


def gradient_of(field, x, y, step=0.25):
    gx = field(x + step, y) - field(x - step, y)
    gy = field(x, y + step) - field(x, y - step)
    length = math.hypot(gx, gy) or 1.0
    return gx / length, gy / length


def rounded_box_distance(x, y, left, top, right, bottom, radius):
    """Signed distance to a rounded rectangle, negative inside."""
    cx, cy = (left + right) / 2, (top + bottom) / 2
    hx, hy = (right - left) / 2 - radius, (bottom - top) / 2 - radius
    qx, qy = abs(x - cx) - hx, abs(y - cy) - hy
    outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
    return outside + min(max(qx, qy), 0.0) - radius


def oriented_box_distance(x, y, ox, oy, dx, dy, t0, t1, s0, s1):
    """Signed distance to a box laid along direction (dx, dy) from (ox, oy)."""
    rx, ry = x - ox, y - oy
    t = rx * dx + ry * dy
    s = -rx * dy + ry * dx
    qt = abs(t - (t0 + t1) / 2) - (t1 - t0) / 2
    qs = abs(s - (s0 + s1) / 2) - (s1 - s0) / 2
    return math.hypot(max(qt, 0.0), max(qs, 0.0)) + min(max(qt, qs), 0.0)


# The padlock body, its shackle (a bent bar) and the keyhole.
BODY = (9.0, 27.0, 43.0, 55.0, 4.0)
SHACKLE_X = (17.0, 35.0)
SHACKLE_TOP = 17.0
SHACKLE_RADIUS = 2.8
KEYHOLE = (26.0, 37.0, 3.0)
BRASS = (214, 160, 52)
STEEL = (168, 178, 196)

# The key: ring bow top right, blade running down-left, bits on its right.
KEY_BOW = (58.0, 16.5, 8.0, 3.4)
KEY_DIR = normalise((-0.45, 1.0))
KEY_LENGTH = 33.0
KEY_HALF = 1.9
KEY_BITS = [(KEY_LENGTH - 3.4, KEY_LENGTH, 5.0),
            (KEY_LENGTH - 8.6, KEY_LENGTH - 5.4, 3.8)]
KEY_METAL = (214, 190, 70)


def body_distance(x, y):
    return rounded_box_distance(x, y, *BODY)


def shackle_offset(x, y):
    """Signed distance across the shackle bar, and the across direction."""
    left, right = SHACKLE_X
    cx = (left + right) / 2
    radius = (right - left) / 2
    if y <= SHACKLE_TOP:
        dx, dy = x - cx, y - SHACKLE_TOP
        r = math.hypot(dx, dy) or 1.0
        return r - radius, (dx / r, dy / r)
    if x < cx:
        return x - left, (1.0, 0.0)
    return x - right, (1.0, 0.0)


def keyhole_distance(x, y):
    cx, cy, r = KEYHOLE
    round_hole = math.hypot(x - cx, y - cy) - r
    # Below the round piece a slot runs down, widening a little.
    depth = 9.5
    across = abs(x - cx) - (1.3 + min(depth, max(0.0, y - cy)) * 0.11)
    along = abs(y - cy - depth / 2) - depth / 2
    slot = (math.hypot(max(across, 0.0), max(along, 0.0))
            + min(max(across, along), 0.0))
    return min(round_hole, slot)


def key_distance(x, y):
    bx, by, outer, inner = KEY_BOW
    r = math.hypot(x - bx, y - by)
    ring = max(r - outer, inner - r)
    dx, dy = KEY_DIR
    pieces = [ring,
             oriented_box_distance(x, y, bx, by, dx, dy, outer - 1.0,
                                   KEY_LENGTH, -KEY_HALF, KEY_HALF),
             oriented_box_distance(x, y, bx, by, dx, dy, outer + 0.8,
                                   outer + 2.6, -KEY_HALF - 1.6,
                                   KEY_HALF + 1.6)]
    for t0, t1, depth in KEY_BITS:
        pieces.append(oriented_box_distance(x, y, bx, by, dx, dy, t0, t1,
                                           -KEY_HALF - depth, 0.0))
    return min(pieces)


def about_colour(x, y):
    """The picture's colour at one point, painted back to front."""
    # Night-blue backdrop, lighter low down, with a soft glow behind the lock.
    colour = mix((18, 30, 72), (58, 96, 150), y / ABOUT_H)
    glow = max(0.0, 1.0 - math.hypot(x - 27, y - 30) / 34.0)
    colour = mix(colour, (120, 150, 200), glow * glow * 0.6)
    # Soft shadows of the lock and the key, falling down-right.
    shade = 0.0
    for field in (body_distance, key_distance):
        d = field(x - 2.5, y - 2.5)
        shade = max(shade, min(1.0, max(0.0, 0.5 - d / 3.0)))
    colour = mix(colour, (6, 10, 28), shade * 0.6)

    # The shackle is a round steel bar: its normal swings across the bar.
    offset, across = shackle_offset(x, y)
    if abs(offset) <= SHACKLE_RADIUS and y < BODY[1] + 2:
        s = offset / SHACKLE_RADIUS
        z = math.sqrt(max(0.0, 1.0 - s * s))
        normal = (across[0] * s, across[1] * s, z)
        colour = lit(STEEL, normal, shine=0.8, hardness=30)

    d = body_distance(x, y)
    if d <= 0:
        normal = bevel_normal(d, gradient_of(body_distance, x, y), 3.0)
        colour = lit(BRASS, normal)
        hole = keyhole_distance(x, y)
        if hole <= 0:
            # Deep in the keyhole; its lower-right wall catches a little light.
            wall = max(0.0, 1.0 + hole / 1.2)
            gx, gy = gradient_of(keyhole_distance, x, y)
            lift = max(0.0, -(gx + gy)) * wall
            colour = mix((22, 14, 6), (120, 88, 30), lift * 0.8)
        elif hole < 1.0:
            # A pressed-in rim round the keyhole.
            colour = mix(colour, (70, 48, 14), (1.0 - hole) * 0.6)

    d = key_distance(x, y)
    if d <= 0:
        normal = bevel_normal(d, gradient_of(key_distance, x, y), 1.6)
        colour = lit(KEY_METAL, normal, shine=0.7)
        # A fine dark edge keeps the thin blade crisp against the backdrop.
        colour = mix(colour, (40, 30, 8), max(0.0, 1.0 + d / 0.6) * 0.7)
    return colour


def render_about_picture():
    """True-colour picture, each pixel the mean of 4 x 4 samples."""
    rows = []
    for py in range(ABOUT_H):
        row = []
        for px in range(ABOUT_W):
            total = [0.0, 0.0, 0.0]
            for sy in range(SUB):
                for sx in range(SUB):
                    c = about_colour(px + (sx + 0.5) / SUB,
                                     py + (sy + 0.5) / SUB)
                    for i in range(3):
                        total[i] += c[i]
            row.append(tuple(int(round(min(255.0, max(0.0, t / (SUB * SUB)))))
                             for t in total))
        rows.append(row)
    return rows


def median_cut(colours, count):
    """Pick `count` representative colours by repeatedly halving the box
    with the widest spread, so the 256-colour file keeps smooth shading."""
    boxes = [sorted(colours)]
    while len(boxes) < count:
        best, best_spread, best_axis = None, 0, 0
        for i, box in enumerate(boxes):
            if len(box) < 2:
                continue
            for axis in range(3):
                values = [c[axis] for c in box]
                spread = (max(values) - min(values)) * len(box) ** 0.5
                if spread > best_spread:
                    best, best_spread, best_axis = i, spread, axis
        if best is None:
            break
        box = sorted(boxes[best], key=lambda c: (c[best_axis], c))
        half = len(box) // 2
        boxes[best:best + 1] = [box[:half], box[half:]]
    palette = []
    for box in boxes:
        palette.append(tuple(int(round(sum(c[i] for c in box) / len(box)))
                             for i in range(3)))
    return palette


def draw_about_picture():
    rgb = render_about_picture()
    colours = [c for row in rgb for c in row]
    # The standard colours first, as 256-colour pictures usually have them.
    palette = list(PALETTE16) + median_cut(colours, 240)
    palette += [(0, 0, 0)] * (256 - len(palette))
    cache = {}

    def nearest(c):
        if c not in cache:
            cache[c] = min(range(len(palette)), key=lambda i: (
                sum((a - b) ** 2 for a, b in zip(c, palette[i])), i))
        return cache[c]

    return [[nearest(c) for c in row] for row in rgb], palette


# ---------------------------------------------------------------------------
# Output
# ---------------------------------------------------------------------------

def write(path, data):
    with open(path, "wb") as handle:
        handle.write(data)


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    out_dir = argv[1] if len(argv) > 1 else os.path.join(here, "..",
                                                         "pictures")
    out_dir = os.path.normpath(out_dir)
    os.makedirs(out_dir, exist_ok=True)

    icon = draw_motif(32, CLEAR)
    write(os.path.join(out_dir, "icon.ico"), ico_bytes(icon))
    for size in (16, 32, 48):
        write(os.path.join(out_dir, "icon-%d.png" % size),
              png_bytes(to_rgba(draw_motif(size, CLEAR))))
    write(os.path.join(out_dir, "about_motif.bmp"),
          bmp_bytes(draw_motif(70, SILVER), PALETTE16, 4))
    picture, palette = draw_about_picture()
    write(os.path.join(out_dir, "about_picture.bmp"),
          bmp_bytes(picture, palette, 8))
    write(os.path.join(out_dir, "ok_glyph.bmp"),
          bmp_bytes(draw_ok_glyph(), PALETTE16, 4))


if __name__ == "__main__":
    main(sys.argv)
