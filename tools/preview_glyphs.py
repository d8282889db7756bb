#!/usr/bin/env python3
"""Checks the glyph pictures in glyphs/bitmaps/ and draws a contact sheet.

Usage: python3 tools/preview_glyphs.py [--scale N] [--out FILE.png]
                                      [--range FIRST-LAST] [NAME ...]

Every file is read back with its own small BMP reader (not the generator's
writer) and checked against the file format the glyph library relies on.
The sheet shows the pictures in member order, enlarged, each under its
ordinal; with NAMEs (members, e.g. BMP_Shazam) or a range of ordinals it
shows only those.
"""

import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_glyphs import MEMBERS  # noqa: E402  (the member order to show)

STANDARD = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]

DIGITS = ["111", "101", "101", "101", "111", "010", "110", "010", "010", "111",
          "110", "001", "010", "100", "111", "110", "001", "010", "001", "110",
          "101", "101", "111", "001", "001", "111", "100", "110", "001", "110",
          "011", "100", "111", "101", "111", "111", "001", "010", "010", "010",
          "111", "101", "111", "101", "111", "111", "101", "111", "001", "110"]


def read_bmp(path, expect_w, expect_h):
    """Returns (rows of palette indices top first, notes); raises on a fault."""
    data = open(path, "rb").read()
    assert data[:2] == b"BM", "signature"
    size, r1, r2, offset = struct.unpack_from("<IHHI", data, 2)
    assert size == len(data), "size field %d, file %d" % (size, len(data))
    assert (r1, r2) == (0, 0), "reserved"
    assert offset == 118, "pixel offset %d" % offset
    (hsize, w, h, planes, bpp, comp, image_size, xres, yres, used,
     important) = struct.unpack_from("<IiiHHIIiiII", data, 14)
    assert hsize == 40 and planes == 1 and bpp == 4 and comp == 0, "info header"
    assert (w, h) == (expect_w, expect_h), "size %dx%d" % (w, h)
    assert used in (0, 16) and important in (0, 16), "colour counts"
    table = [tuple(data[54 + 4 * i:54 + 4 * i + 3][::-1]) for i in range(16)]
    assert table == STANDARD, "colour table"
    assert all(data[54 + 4 * i + 3] == 0 for i in range(16)), "table reserved"
    stride = (w * 4 + 31) // 32 * 4
    pixel_bytes = stride * h
    if image_size == 0:
        assert len(data) == 118 + pixel_bytes + 2, "spare bytes"
        assert data[-2:] == b"\0\0", "spare bytes not zero"
    else:
        assert image_size == pixel_bytes, "image size"
        assert len(data) == 118 + pixel_bytes, "trailing bytes"
    rows = []
    for y in range(h):
        line = data[118 + (h - 1 - y) * stride:118 + (h - y) * stride]
        rows.append([(line[x >> 1] >> (0 if x & 1 else 4)) & 15 for x in range(w)])
        assert all(b == 0 for b in line[(w + 1) // 2:]), "row padding"
    return rows, dict(zero_size=image_size == 0, res=(xres, yres), used=used,
                      important=important)


def png(path, rgb):
    raw = bytearray()
    for row in rgb:
        raw.append(0)
        for px in row:
            raw += bytes(px)

    def chunk(tag, body):
        return (struct.pack(">I", len(body)) + tag + body
                + struct.pack(">I", zlib.crc32(tag + body) & 0xFFFFFFFF))
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n"
                + chunk(b"IHDR", struct.pack(">IIBBBBB", len(rgb[0]), len(rgb), 8, 2, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def main(argv):
    scale, out, names = 4, "/tmp/glyph_sheet.png", []
    args = argv[1:]
    while args:
        a = args.pop(0)
        if a == "--scale":
            scale = int(args.pop(0))
        elif a == "--out":
            out = args.pop(0)
        elif a == "--range":
            first, last = (int(v) for v in args.pop(0).split("-"))
            names += [m[0] for m in MEMBERS[first:last + 1]]
        else:
            names.append(a)
    here = os.path.dirname(os.path.abspath(__file__))
    folder = os.path.join(here, "..", "glyphs", "bitmaps")
    expected = {r.upper() + ".bmp" for _, r, _, _ in MEMBERS}
    present = set(os.listdir(folder))
    assert present == expected, sorted(present ^ expected)
    shown, zero, teal = [], [], []
    for i, (name, res, w, h) in enumerate(MEMBERS):
        rows, notes = read_bmp(os.path.join(folder, res.upper() + ".bmp"), w, h)
        background = rows[h - 1][0]
        assert background in (3, 6), name  # olive or teal
        if name == "BMP_None":
            assert all(c == background for row in rows for c in row), name
        if notes["zero_size"]:
            zero.append(res.upper())
        if background == 6:
            teal.append(res.upper())
        if not names or name in names or res.upper() in names:
            shown.append((i, rows))
    assert len(zero) == 18, zero
    print("checked %d files; image size 0 in: %s" % (len(MEMBERS), " ".join(zero)))
    print("teal background in:", " ".join(teal))

    if not shown:
        sys.exit("no glyph matches %s" % " ".join(sorted(names)))
    cols = 8 if not names else min(6 if scale < 6 else 3, len(shown))
    cell_w = 64 * scale + 8
    cell_h = 20 * scale + 14
    nrows = (len(shown) + cols - 1) // cols
    sheet = [[(255, 255, 255)] * (cols * cell_w) for _ in range(nrows * cell_h)]
    for k, (i, rows) in enumerate(shown):
        ox, oy = (k % cols) * cell_w + 4, (k // cols) * cell_h + 2
        for d, ch in enumerate(str(i)):
            for j in range(5):
                for b in range(3):
                    if DIGITS[int(ch) * 5 + j][b] == "1":
                        sheet[oy + j][ox + d * 4 + b] = (0, 0, 0)
        oy += 8
        for y, row in enumerate(rows):
            for x, c in enumerate(row):
                for a in range(scale):
                    for b in range(scale):
                        sheet[oy + y * scale + a][ox + x * scale + b] = STANDARD[c]
    png(out, sheet)
    print("sheet written to", out)


if __name__ == "__main__":
    main(sys.argv)
