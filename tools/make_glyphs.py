#!/usr/bin/env python3
"""Draws the 186 button glyph pictures of the embedded glyph library and
writes them as 16-colour Windows BMP files.

Every picture is drawn here, pixel by pixel, from simple shapes and small
hand-made pixel patterns. Standard library only; the output is the same
byte for byte on every run.

Usage: python3 tools/make_glyphs.py [OUTPUT_DIR]
(OUTPUT_DIR defaults to glyphs/bitmaps/ next to tools/.)

Each picture holds a glyph in its normal look on the left half and its
greyed twin on the right half, on one background colour that also fills the
bottom-left pixel; the glyph button draws that colour as transparent.
A file is named after the upper-case form of its resource name, so
BMP_Edit_Paste (resource "EditPast") is written as EDITPAST.bmp.
"""

import math
import os
import struct
import sys

# ---------------------------------------------------------------------------
# The glyph library: every member of Defined_Resource, in ordinal order, with
# its resource name and the size of its picture. This table decides what is
# written; nothing else adds or drops a file.
# ---------------------------------------------------------------------------

MEMBERS = [
    ("BMP_None",                    "None",                       2,  2),
    ("BMP_All",                     "All",                       36, 18),
    ("BMP_Retry",                   "Retry",                     36, 18),
    ("BMP_No",                      "No",                        36, 18),
    ("BMP_Cancel",                  "Cancel",                    36, 18),
    ("BMP_Check",                   "Check",                     36, 18),
    ("BMP_Help",                    "Help",                      36, 18),
    ("BMP_Help_About",              "HelpAbou",                  40, 20),
    ("BMP_Help_Help",               "HelpHelp",                  40, 20),
    ("BMP_Help_Index",              "HelpIndx",                  40, 20),
    ("BMP_Help_Question",           "HelpQues",                  40, 20),
    ("BMP_Edit_Cut",                "Edit_Cut",                  40, 20),
    ("BMP_Edit_Copy",               "EditCopy",                  40, 20),
    ("BMP_Edit_Paste",              "EditPast",                  40, 20),
    ("BMP_Edit_Undo",               "EditUndo",                  40, 20),
    ("BMP_New_File",                "New_File",                  40, 20),
    ("BMP_Open_Disk",               "OpenDisk",                  40, 20),
    ("BMP_Printer_Setup",           "Pr_Setup",                  40, 20),
    ("BMP_Printer",                 "Printer",                   40, 20),
    ("BMP_Save_As",                 "SaveAs",                    40, 20),
    ("BMP_Save_Disk",               "SaveDisk",                  40, 20),
    ("BMP_Insert",                  "Insert",                    36, 18),
    ("BMP_Delete",                  "Delete",                    36, 18),
    ("BMP_Show",                    "Show",                      36, 18),
    ("BMP_Hide",                    "Hide",                      36, 18),
    ("BMP_Abort",                   "Abort",                     32, 16),
    ("BMP_Calculat",                "Calculat",                  32, 16),
    ("BMP_Clock",                   "Clock",                     32, 16),
    ("BMP_FileClos",                "FileClos",                  32, 16),
    ("BMP_FileNew",                 "FileNew",                   32, 16),
    ("BMP_FileOpen",                "FileOpen",                  32, 16),
    ("BMP_FirstAid",                "FirstAid",                  32, 16),
    ("BMP_Globe",                   "Globe",                     32, 16),
    ("BMP_Group",                   "Group",                     32, 16),
    ("BMP_LockOpen",                "LockOpen",                  32, 16),
    ("BMP_LockShut",                "LockShut",                  32, 16),
    ("BMP_Music",                   "Music",                     32, 16),
    ("BMP_Query",                   "Query",                     32, 16),
    ("BMP_Sum",                     "Sum",                       32, 16),
    ("BMP_Trash",                   "Trash",                     32, 16),
    ("BMP_TrashFul",                "TrashFul",                  32, 16),
    ("BMP_Arrow_U",                 "Arrow_U",                   32, 16),
    ("BMP_Arrow_L",                 "Arrow_L",                   32, 16),
    ("BMP_Arrow_R",                 "Arrow_R",                   32, 16),
    ("BMP_Arrow_D",                 "Arrow_D",                   32, 16),
    ("BMP_Arrow_UL",                "Arrow_UL",                  32, 16),
    ("BMP_Arrow_UR",                "Arrow_UR",                  32, 16),
    ("BMP_Arrow_DL",                "Arrow_DL",                  32, 16),
    ("BMP_Arrow_DR",                "Arrow_DR",                  32, 16),
    ("BMP_Arrow_4",                 "Arrow_4",                   32, 16),
    ("BMP_Arrow_4d",                "Arrow_4d",                  32, 16),
    ("BMP_Arrow_LL",                "Arrow_LL",                  32, 16),
    ("BMP_Arrow_LR",                "Arrow_LR",                  32, 16),
    ("BMP_Arrow_RR",                "Arrow_RR",                  32, 16),
    ("BMP_Arrow_UD",                "Arrow_UD",                  32, 16),
    ("BMP_Arrow_D_Short",           "Arrow_D_Short",             32,  6),
    ("BMP_Arrow_U_Short",           "Arrow_U_Short",             32,  6),
    ("BMP_Arrow_L_Spin",            "Arrow_L_Spin",              32, 16),
    ("BMP_Arrow_R_Spin",            "Arrow_R_Spin",              32, 16),
    ("BMP_Arrow_Retry",             "Arrow_Retry",               32, 16),
    ("BMP_Arrows",                  "Arrows",                    36, 18),
    ("BMP_Arrows_Left",             "Arrows_Left",               36, 18),
    ("BMP_Arrows_Right",            "Arrows_Right",              36, 18),
    ("BMP_Arrow_Tiny_U",            "Arrow_Tiny_U",              24, 12),
    ("BMP_Arrow_Tiny_L",            "Arrow_Tiny_L",              24, 12),
    ("BMP_Arrow_Tiny_R",            "Arrow_Tiny_R",              24, 12),
    ("BMP_Arrow_Tiny_D",            "Arrow_Tiny_D",              24, 12),
    ("BMP_Arrow_Tiny_UL",           "Arrow_Tiny_UL",             24, 12),
    ("BMP_Arrow_Tiny_UR",           "Arrow_Tiny_UR",             24, 12),
    ("BMP_Arrow_Tiny_DL",           "Arrow_Tiny_DL",             24, 12),
    ("BMP_Arrow_Tiny_DR",           "Arrow_Tiny_DR",             24, 12),
    ("BMP_Arrow_Tiny_Star",         "Arrow_Tiny_Star",           24, 12),
    ("BMP_Font_Normal",             "Font_Normal",               36, 18),
    ("BMP_Font_Boldface",           "Font_Boldface",             36, 18),
    ("BMP_Font_Italic",             "Font_Italic",               36, 18),
    ("BMP_Font_Underln",            "Font_Underln",              36, 19),
    ("BMP_Justify_Left",            "Justify_Left",              36, 18),
    ("BMP_Justify_Center",          "Justify_Center",            36, 18),
    ("BMP_Justify_Right",           "Justify_Right",             36, 18),
    ("BMP_Justify_Full",            "Justify_Full",              36, 18),
    ("BMP_Find_Search",             "Find_Search",               40, 20),
    ("BMP_Find_Replace",            "Find_Replace",              40, 20),
    ("BMP_Find_Again",              "Find_Again",                40, 20),
    ("BMP_Print_Portrait",          "Print_Portrait",            36, 18),
    ("BMP_Print_Landscape",         "Print_Landscape",           36, 18),
    ("BMP_Color_RGB",               "Color_RGB",                 36, 18),
    ("BMP_Colors",                  "Colors",                    36, 18),
    ("BMP_Hand_Left",               "Hand_Left",                 36, 18),
    ("BMP_Hand_Right",              "Hand_Right",                36, 18),
    ("BMP_Fraction_One_Eighth",     "Fraction_One_Eighth",       32, 16),
    ("BMP_Fraction_One_Fourth",     "Fraction_One_Fourth",       32, 16),
    ("BMP_Fraction_One_Third",      "Fraction_One_Third",        32, 16),
    ("BMP_Fraction_Three_Eighths",  "Fraction_Three_Eighths",    32, 16),
    ("BMP_Fraction_One_Half",       "Fraction_One_Half",         32, 16),
    ("BMP_Fraction_Five_Eighths",   "Fraction_Five_Eighths",     32, 16),
    ("BMP_Fraction_Two_Thirds",     "Fraction_Two_Thirds",       32, 16),
    ("BMP_Fraction_Three_Fourths",  "Fraction_Three_Fourths",    32, 16),
    ("BMP_Fraction_Seven_Eighths",  "Fraction_Seven_Eighths",    32, 16),
    ("BMP_Analyze",                 "Analyze",                   32, 16),
    ("BMP_Contour",                 "Contour",                   36, 18),
    ("BMP_Debug",                   "Debug",                     32, 16),
    ("BMP_Push_Button",             "Push_Button",               36, 18),
    ("BMP_Shazam",                  "Shazam",                    36, 18),
    ("BMP_Sign_Go",                 "Sign_Go",                   32, 16),
    ("BMP_Sign_Stop1",              "Sign_Stop1",                32, 16),
    ("BMP_Sign_Stop2",              "Sign_Stop2",                36, 18),
    ("BMP_Symbol_Minus",            "Symbol_Minus",              36, 18),
    ("BMP_Symbol_Plus",             "Symbol_Plus",               36, 18),
    ("BMP_Typeface",                "Typeface",                  36, 18),
    ("BMP_WideMulti",               "WideMulti",                 64, 16),
    ("BMP_Wordwrap",                "Wordwrap",                  36, 18),
    ("BMP_Wrench",                  "Wrench",                    36, 18),
    ("BMP_Image",                   "Image",                     32, 16),
    ("BMP_Image_Copy",              "Image_Copy",                40, 20),
    ("BMP_Image_Import",            "Image_Import",              40, 20),
    ("BMP_Image_None",              "Image_None",                32, 16),
    ("BMP_Image_Negate",            "Image_Negate",              36, 18),
    ("BMP_Image_Open",              "Image_Open",                40, 20),
    ("BMP_Image_Resize",            "Image_Resize",              40, 20),
    ("BMP_Image_Save",              "Image_Save",                40, 20),
    ("BMP_Image_Paste",             "Image_Paste",               40, 20),
    ("BMP_Object_Delete",           "Object_Delete",             32, 16),
    ("BMP_Object_Duplicate",        "Object_Duplicate",          32, 16),
    ("BMP_Object_Undo",             "Object_Undo",               32, 16),
    ("BMP_Object_Multiple",         "Object_Multiple",           32, 16),
    ("BMP_Track_Image",             "Track_Image",               40, 20),
    ("BMP_Track_Manual",            "Track_Manual",              40, 20),
    ("BMP_Track_Window",            "Track_Window",              40, 20),
    ("BMP_Demote_All",              "Demote_All",                36, 18),
    ("BMP_Demote_One",              "Demote_One",                36, 18),
    ("BMP_Promote_All",             "Promote_All",               36, 18),
    ("BMP_Promote_One",             "Promote_One",               36, 18),
    ("BMP_Flip_Red",                "Flip_Red",                  36, 18),
    ("BMP_Flip_Yellow",             "Flip_Yellow",               36, 18),
    ("BMP_Mirror_Red",              "Mirror_Red",                36, 18),
    ("BMP_Mirror_Yellow",           "Mirror_Yellow",             36, 18),
    ("BMP_Transpose_Red",           "Transpose_Red",             36, 18),
    ("BMP_Transpose_Yellow",        "Transpose_Yellow",          36, 18),
    ("BMP_Grid",                    "Grid",                      32, 16),
    ("BMP_Grid_Above",              "Grid_Above",                32, 16),
    ("BMP_Grid_Below",              "Grid_Below",                32, 16),
    ("BMP_Grid_None",               "Grid_None",                 32, 16),
    ("BMP_Grid_Grow",               "Grid_Grow",                 32, 16),
    ("BMP_Grid_No_Snap",            "Grid_No_Snap",              32, 16),
    ("BMP_Grid_Shrink",             "Grid_Shrink",               32, 16),
    ("BMP_Grid_Size",               "Grid_Size",                 32, 16),
    ("BMP_Grid_Snap",               "Grid_Snap",                 32, 16),
    ("BMP_Grid_Mesh",               "Grid_Mesh",                 32, 16),
    ("BMP_Grid_Mesh2",              "Grid_Mesh2",                32, 16),
    ("BMP_Pencil",                  "Pencil",                    32, 16),
    ("BMP_Pencil_Interior",         "Pencil_Interior",           32, 16),
    ("BMP_Pencil_Outline",          "Pencil_Outline",            32, 16),
    ("BMP_Pencil_Text",             "Pencil_Text",               32, 16),
    ("BMP_Draw_Bezier",             "Draw_Bezier",               36, 18),
    ("BMP_Draw_Circle",             "Draw_Circle",               36, 18),
    ("BMP_Draw_Curly_Brace",        "Draw_Curly_Brace",          36, 18),
    ("BMP_Draw_Diamond",            "Draw_Diamond",              36, 18),
    ("BMP_Draw_Pencil_Free",        "Draw_Pencil_Free",          40, 20),
    ("BMP_Draw_Pencil_Line",        "Draw_Pencil_Line",          40, 20),
    ("BMP_Draw_Ellipse",            "Draw_Ellipse",              36, 18),
    ("BMP_Draw_Hexagon",            "Draw_Hexagon",              32, 16),
    ("BMP_Draw_Line",               "Draw_Line",                 36, 18),
    ("BMP_Draw_Octagon",            "Draw_Octagon",              32, 16),
    ("BMP_Draw_Pentagon",           "Draw_Pentagon",             36, 18),
    ("BMP_Draw_Point",              "Draw_Point",                36, 18),
    ("BMP_Draw_Quadrilateral",      "Draw_Quadrilateral",        36, 18),
    ("BMP_Draw_Rectangle",          "Draw_Rectangle",            36, 18),
    ("BMP_Draw_Round_Rectangle",    "Draw_Round_Rectangle",      36, 18),
    ("BMP_Draw_Sine",               "Draw_Sine",                 36, 18),
    ("BMP_Draw_Snowflake",          "Draw_Snowflake",            36, 18),
    ("BMP_Draw_Spline",             "Draw_Spline",               36, 18),
    ("BMP_Draw_Square",             "Draw_Square",               36, 18),
    ("BMP_Draw_Star",               "Draw_Star",                 36, 18),
    ("BMP_Draw_Starburst",          "Draw_Starburst",            36, 18),
    ("BMP_Draw_Triangle",           "Draw_Triangle",             36, 18),
    ("BMP_Draw_Triangle_Scalene",   "Draw_Triangle_Scalene",     36, 18),
    ("BMP_Tiny_EDIT_CUT",           "Tiny_EDIT_CUT",             32, 16),
    ("BMP_Tiny_EDITCOPY",           "Tiny_EDITCOPY",             32, 16),
    ("BMP_Tiny_EDITPAST",           "Tiny_EDITPAST",             32, 16),
    ("BMP_Tiny_NEWFILE",            "Tiny_NEWFILE",              32, 16),
    ("BMP_Tiny_OPENDISK",           "Tiny_OPENDISK",             32, 16),
    ("BMP_Tiny_PRINTER",            "Tiny_PRINTER",              32, 16),
    ("BMP_Tiny_SAVEDISK",           "Tiny_SAVEDISK",             32, 16),
    ("BMP_Tiny_Interior",           "Tiny_Interior",             24, 12),
    ("BMP_Tiny_Outline",            "Tiny_Outline",              24, 12),
    ("BMP_Tiny_Text",               "Tiny_Text",                 24, 12),
]

# Pictures drawn on a teal background instead of the usual olive one; none of
# them uses teal inside its glyph.
TEAL_BACKGROUND = {
    "BMP_Abort", "BMP_Clock", "BMP_Music", "BMP_Sum", "BMP_Arrow_LL",
    "BMP_Arrow_RR", "BMP_Font_Boldface", "BMP_Sign_Stop1", "BMP_Grid_Mesh",
    "BMP_Draw_Star", "BMP_Draw_Circle", "BMP_Tiny_Text",
}

# The standard 16-colour palette in the index order of a 4-bit Windows BMP
# file: silver at 7, grey at 8.
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
(K, M, G, O, N, P, T, S, D, R, L, Y, B, F, A, W) = range(16)
# K black, M maroon, G green, O olive, N navy, P purple, T teal, S silver,
# D grey, R red, L lime, Y yellow, B blue, F fuchsia, A aqua, W white.

# Letters used in the hand-drawn pixel patterns below; "." leaves a pixel
# transparent.
ART = {"k": K, "m": M, "g": G, "o": O, "n": N, "p": P, "t": T, "s": S,
       "d": D, "r": R, "l": L, "y": Y, "b": B, "f": F, "a": A, "w": W}

# Light colours vanish in the greyed twin, as on a disabled button; every
# other colour becomes the grey shape.
LIGHT = {W, S, Y, A, L}


# ---------------------------------------------------------------------------
# Drawing surface
# ---------------------------------------------------------------------------

class Glyph:
    """One glyph: a grid of palette indices, None where the background shows."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [[None] * w for _ in range(h)]

    def put(self, x, y, c):
        if c is not None and 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c

    def erase(self, x, y):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = None

    def get(self, x, y):
        if 0 <= x < self.w and 0 <= y < self.h:
            return self.px[y][x]
        return None

    def hline(self, x0, x1, y, c):
        for x in range(min(x0, x1), max(x0, x1) + 1):
            self.put(x, y, c)

    def vline(self, x, y0, y1, c):
        for y in range(min(y0, y1), max(y0, y1) + 1):
            self.put(x, y, c)

    def box(self, x0, y0, x1, y1, edge, fill=None):
        """Rectangle with inclusive corners; either colour may be None."""
        if fill is not None:
            for y in range(y0 + 1, y1):
                self.hline(x0 + 1, x1 - 1, y, fill)
        if edge is not None:
            self.hline(x0, x1, y0, edge)
            self.hline(x0, x1, y1, edge)
            self.vline(x0, y0, y1, edge)
            self.vline(x1, y0, y1, edge)

    def fill(self, x0, y0, x1, y1, c):
        for y in range(y0, y1 + 1):
            self.hline(x0, x1, y, c)

    def line(self, x0, y0, x1, y1, c):
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx = 1 if x0 < x1 else -1
        sy = 1 if y0 < y1 else -1
        err = dx + dy
        while True:
            self.put(x0, y0, c)
            if x0 == x1 and y0 == y1:
                return
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy

    def dashed_h(self, x0, x1, y, c, on=2, off=1):
        for i, x in enumerate(range(x0, x1 + 1)):
            if i % (on + off) < on:
                self.put(x, y, c)

    def dashed_v(self, x, y0, y1, c, on=2, off=1):
        for i, y in enumerate(range(y0, y1 + 1)):
            if i % (on + off) < on:
                self.put(x, y, c)

    def art(self, x, y, rows):
        for j, row in enumerate(rows):
            for i, ch in enumerate(row):
                if ch in ART:
                    self.put(x + i, y + j, ART[ch])

    def text(self, x, y, s, c, scale=1, font=None):
        font = font or FONT_3X5
        for ch in s:
            rows = font[ch]
            for j, row in enumerate(rows):
                for i, bit in enumerate(row):
                    if bit != ".":
                        for a in range(scale):
                            for b in range(scale):
                                self.put(x + i * scale + a, y + j * scale + b, c)
            x += (len(rows[0]) + 1) * scale

    def pixels(self, inside):
        """Pixels whose centre lies inside a shape given in pixel units."""
        return {(x, y) for y in range(self.h) for x in range(self.w)
                if inside(x + 0.5, y + 0.5)}

    def paint(self, pts, fill, edge=None):
        """Colours a pixel set; its border (pixels with an outside 4-neighbour)
        takes the edge colour. fill may be a function of (x, y)."""
        for (x, y) in pts:
            c = fill(x, y) if callable(fill) else fill
            if edge is not None:
                for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                    if (x + dx, y + dy) not in pts:
                        c = edge
                        break
            self.put(x, y, c)

    def region(self, inside, fill, edge=None):
        self.paint(self.pixels(inside), fill, edge)

    def paste(self, other, x, y):
        for j in range(other.h):
            for i in range(other.w):
                self.put(x + i, y + j, other.px[j][i])

    def mirrored(self):
        g = Glyph(self.w, self.h)
        g.px = [list(reversed(row)) for row in self.px]
        return g

    def flipped(self):
        g = Glyph(self.w, self.h)
        g.px = [list(row) for row in reversed(self.px)]
        return g

    def rotated(self):
        """Quarter turn clockwise (square glyphs only)."""
        assert self.w == self.h
        g = Glyph(self.w, self.h)
        n = self.w
        for y in range(n):
            for x in range(n):
                g.px[x][n - 1 - y] = self.px[y][x]
        return g

    def transposed(self):
        assert self.w == self.h
        g = Glyph(self.w, self.h)
        g.px = [[self.px[x][y] for x in range(self.w)] for y in range(self.h)]
        return g


def turn(g, quarters):
    for _ in range(quarters % 4):
        g = g.rotated()
    return g


def mirror_set(pts, n):
    return {(n - 1 - x, y) for (x, y) in pts}


def flip_set(pts, n):
    return {(x, n - 1 - y) for (x, y) in pts}


def turn_set(pts, n, quarters):
    for _ in range(quarters % 4):
        pts = {(n - 1 - y, x) for (x, y) in pts}
    return pts


# ---------------------------------------------------------------------------
# Shapes, as tests on a point in pixel units (pixel (x, y) spans x..x+1)
# ---------------------------------------------------------------------------

def polygon(pts):
    def inside(x, y):
        hit = False
        n = len(pts)
        for i in range(n):
            x0, y0 = pts[i]
            x1, y1 = pts[(i + 1) % n]
            if (y0 > y) != (y1 > y):
                if x < x0 + (y - y0) * (x1 - x0) / (y1 - y0):
                    hit = not hit
        return hit
    return inside


def ellipse(cx, cy, rx, ry=None):
    ry = rx if ry is None else ry
    return lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0


def ring(cx, cy, r_in, r_out):
    def inside(x, y):
        d = math.hypot(x - cx, y - cy)
        return r_in <= d <= r_out
    return inside


def angle_at(cx, cy, x, y):
    """Angle in degrees, counter-clockwise from east as seen on screen."""
    return math.degrees(math.atan2(cy - y, x - cx)) % 360.0


def arc(cx, cy, r_in, r_out, a0, a1):
    """Part of a ring from angle a0 counter-clockwise to a1."""
    span = (a1 - a0) % 360.0

    def inside(x, y):
        d = math.hypot(x - cx, y - cy)
        return r_in <= d <= r_out and (angle_at(cx, cy, x, y) - a0) % 360.0 <= span
    return inside


def seg_dist(x, y, x0, y0, x1, y1):
    vx, vy = x1 - x0, y1 - y0
    ln = vx * vx + vy * vy
    t = 0.0 if ln == 0 else max(0.0, min(1.0, ((x - x0) * vx + (y - y0) * vy) / ln))
    return math.hypot(x - (x0 + t * vx), y - (y0 + t * vy))


def stroke(pts, r):
    """A thick polyline through the points, round at joins and ends."""
    segs = list(zip(pts, pts[1:])) or [(pts[0], pts[0])]
    return lambda x, y: any(seg_dist(x, y, a[0], a[1], b[0], b[1]) <= r
                            for a, b in segs)


def rect(x0, y0, x1, y1):
    """Pixels x0..x1, y0..y1 inclusive."""
    return lambda x, y: x0 <= x <= x1 + 1 and y0 <= y <= y1 + 1


def union(*fs):
    return lambda x, y: any(f(x, y) for f in fs)


def minus(f, g):
    return lambda x, y: f(x, y) and not g(x, y)


def both(f, g):
    return lambda x, y: f(x, y) and g(x, y)


def star_points(cx, cy, r_out, r_in, points, start=90.0):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(start + i * 180.0 / points)
        pts.append((cx + r * math.cos(a), cy - r * math.sin(a)))
    return pts


def regular(cx, cy, r, sides, start=90.0, ry=None):
    ry = r if ry is None else ry
    return [(cx + r * math.cos(math.radians(start + i * 360.0 / sides)),
             cy - ry * math.sin(math.radians(start + i * 360.0 / sides)))
            for i in range(sides)]


def curve(fn, t0, t1, steps):
    return [fn(t0 + (t1 - t0) * i / steps) for i in range(steps + 1)]


# ---------------------------------------------------------------------------
# A small bitmap font for digits and a few letters
# ---------------------------------------------------------------------------

FONT_3X5 = {
    "0": ["kkk", "k.k", "k.k", "k.k", "kkk"],
    "1": [".k.", "kk.", ".k.", ".k.", "kkk"],
    "2": ["kk.", "..k", ".k.", "k..", "kkk"],
    "3": ["kk.", "..k", ".k.", "..k", "kk."],
    "4": ["k.k", "k.k", "kkk", "..k", "..k"],
    "5": ["kkk", "k..", "kk.", "..k", "kk."],
    "6": [".kk", "k..", "kkk", "k.k", "kkk"],
    "7": ["kkk", "..k", ".k.", ".k.", ".k."],
    "8": ["kkk", "k.k", "kkk", "k.k", "kkk"],
    "9": ["kkk", "k.k", "kkk", "..k", "kk."],
    "A": [".k.", "k.k", "kkk", "k.k", "k.k"],
    "B": ["kk.", "k.k", "kk.", "k.k", "kk."],
    "G": [".kk", "k..", "k.k", "k.k", ".kk"],
    "O": [".k.", "k.k", "k.k", "k.k", ".k."],
    "?": ["kk.", "..k", ".k.", "...", ".k."],
    "a": ["...", "kk.", "..k", "k.k", ".kk"],
    "b": ["k..", "k..", "kk.", "k.k", "kk."],
}

# A 5x7 face for the letters that have to be read at a glance.
FONT_5X7 = {
    "A": [".kkk.", "k...k", "k...k", "kkkkk", "k...k", "k...k", "k...k"],
    "B": ["kkkk.", "k...k", "k...k", "kkkk.", "k...k", "k...k", "kkkk."],
    "T": ["kkkkk", "..k..", "..k..", "..k..", "..k..", "..k..", "..k.."],
    "a": [".....", ".....", ".kkk.", "....k", ".kkkk", "k...k", ".kkkk"],
}


# ---------------------------------------------------------------------------
# Things that appear in several glyphs
# ---------------------------------------------------------------------------

def page(g, x0, y0, x1, y1, fold=3, lines=True, edge=K, ink=N, start=3):
    """A sheet of paper with a folded top-right corner and lines of text."""
    f = fold
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            if x - (x1 - f) <= y - y0:
                g.put(x, y, W)
    g.vline(x0, y0, y1, edge)
    g.hline(x0, x1, y1, edge)
    g.hline(x0, x1 - f, y0, edge)
    g.vline(x1, y0 + f, y1, edge)
    if f:
        g.line(x1 - f, y0, x1, y0 + f, edge)
        g.vline(x1 - f, y0, y0 + f, edge)
        g.hline(x1 - f, x1, y0 + f, edge)
        for y in range(y0 + 1, y0 + f):
            for x in range(x1 - f + 1, x1):
                if x - (x1 - f) < y - y0:
                    g.put(x, y, S)
    if lines:
        # Ragged right ends make the lines read as text.
        short = [0, 2, 1, 3, 0, 4, 1, 2]
        for i, y in enumerate(range(y0 + start, y1 - 1, 2)):
            xb = x1 - 2 - short[i % len(short)]
            if y <= y0 + f:
                xb = min(xb, x1 - f - 2)
            if xb > x0 + 2:
                g.hline(x0 + 2, xb, y, ink)


def folder(g, x0, y0, x1, y1, opened=False):
    """A yellow file folder; opened shows a sheet inside and the front flap
    tipped forward."""
    tab = max(3, (x1 - x0) // 3)
    g.box(x0 + 1, y0, x0 + 1 + tab, y0 + 2, K, Y)
    back_right = x1 - 3 if opened else x1
    g.box(x0, y0 + 2, back_right, y1, K, Y)
    g.hline(x0 + 1, back_right - 1, y0 + 3, W)
    g.put(x0 + 1, y0 + 2, Y)
    g.hline(x0 + 2, x0 + tab, y0 + 1, W)
    if opened:
        top = y0 + (y1 - y0) // 2
        g.box(x0 + 3, y0 + 4, back_right - 1, top, K, W)
        g.hline(x0 + 5, back_right - 3, y0 + 6, N)
        flap = polygon([(x0 + 4, top), (x1 + 1, top), (x1 - 3, y1 + 1),
                        (x0, y1 + 1)])
        g.region(flap, Y, K)


def floppy(g, x0, y0, s):
    """A navy diskette, label at the top, metal shutter at the bottom."""
    x1, y1 = x0 + s - 1, y0 + s - 1
    g.box(x0, y0, x1, y1, K, N)
    g.erase(x1, y0)
    g.put(x1 - 1, y0 + 1, K)
    lab = y0 + s // 2 - 1
    g.box(x0 + 2, y0, x1 - 2, lab, K, W)
    for y in range(y0 + 2, lab, 2):
        g.hline(x0 + 4, x1 - 4, y, R if y == y0 + 2 else N)
    sh = y1 - s // 3 + 1
    g.box(x0 + 3, sh, x1 - 3, y1, K, S)
    hx = x0 + 4 + (s - 8) // 2
    g.vline(hx, sh + 1, y1 - 1, N)
    if s >= 16:
        g.vline(hx + 1, sh + 1, y1 - 1, N)


def printer(g, x0, y0, x1, y1):
    """A printer with a sheet in its feeder and one coming out in front."""
    g.box(x0 + 3, y0, x1 - 3, y0 + 5, K, W)
    g.hline(x0 + 5, x1 - 5, y0 + 2, N)
    mid = y0 + 5
    g.box(x0, mid, x1, y1 - 2, K, S)
    g.hline(x0 + 1, x1 - 1, mid + 1, W)
    g.hline(x0 + 2, x1 - 2, mid + 3, K)
    g.put(x1 - 2, mid + 2, L)
    g.put(x1 - 3, mid + 2, G)
    g.hline(x0 + 1, x1 - 1, y1 - 3, D)
    g.box(x0 + 2, y1 - 2, x1 - 2, y1, K, W)
    g.hline(x0 + 3, x1 - 3, y1 - 1, W)


CLIP_WIDE = [
    "..kkkk..",
    ".kd..dk.",
    "kkssssk.",
    "kswwwssk",
    "kkkkkkkk",
]
CLIP_NARROW = [
    ".kkkk.",
    "kd..dk",
    "kwwssk",
    "kkkkkk",
]


def clipboard(g, x0, y0, x1, y1):
    """A brown board with a metal clip at the top; the clip's ring shows the
    background through its hole."""
    g.box(x0, y0 + 2, x1, y1, K, M)
    g.hline(x0 + 1, x1 - 1, y0 + 3, Y)
    g.vline(x0 + 1, y0 + 3, y1 - 1, Y)
    clip = CLIP_WIDE if x1 - x0 >= 12 else CLIP_NARROW
    left = (x0 + x1 + 1) // 2 - len(clip[0]) // 2
    g.art(left, y0, clip)


def scissors(g, n):
    """Open scissors, blades up; each blade crosses the pivot to the red
    finger ring on the other side."""
    k = n / 20.0
    cx = n / 2.0
    ring_y = n - 3.6 * k - 0.6
    for side in (-1, 1):
        tip = (cx + side * 5.4 * k, 1.0 * k + 0.4)
        foot = (cx - side * 2.6 * k, ring_y - 2.4 * k)
        g.region(stroke([tip, foot], 1.05 * k), S, K)
    for side in (-1, 1):
        g.region(ring(cx + side * 4.2 * k, ring_y, 1.4 * k, 3.3 * k), R)
    pivot_y = int(8.6 * k)
    g.fill(int(cx) - 1, pivot_y, int(cx), pivot_y, K)


def magnifier(g, cx, cy, r, handle):
    """A lens with a dark rim and a handle running down to the right."""
    d = handle / math.sqrt(2)
    h0 = r * 0.7
    g.region(stroke([(cx + h0, cy + h0), (cx + h0 + d, cy + h0 + d)], 1.3), M, K)
    g.region(ellipse(cx, cy, r), A)
    g.region(ring(cx, cy, r - 1.4, r), K)
    g.region(both(ring(cx, cy, r - 2.6, r - 1.6), lambda x, y: x < cx - 0.5 and y < cy - 0.5), W)


def pencil(g, tip, end, r=1.6, eraser=F):
    """A yellow pencil from its black point at tip to its eraser at end."""
    (x0, y0), (x1, y1) = tip, end
    ln = math.hypot(x1 - x0, y1 - y0)
    ux, uy = (x1 - x0) / ln, (y1 - y0) / ln
    cone = 3.6 * r / 1.6

    def along(x, y):
        t = (x - x0) * ux + (y - y0) * uy
        s = abs(-(x - x0) * uy + (y - y0) * ux)
        return t, s

    def inside(x, y):
        t, s = along(x, y)
        if t < 0 or t > ln:
            return False
        if t < cone:
            return s <= r * (t + 0.4) / cone
        return s <= r

    def colour(x, y):
        t, _ = along(x + 0.5, y + 0.5)
        if t < 1.6:
            return K
        if t < cone:
            return W
        if t > ln - 2.0:
            return eraser
        if t > ln - 3.6:
            return S
        return Y
    g.region(inside, colour, K)


def image(g, x0, y0, x1, y1):
    """A framed landscape picture: sky, sun and green hills."""
    g.box(x0, y0, x1, y1, K, A)
    w, h = x1 - x0, y1 - y0
    sun = ellipse(x1 - w * 0.3 + 0.5, y0 + h * 0.32 + 0.5, max(1.3, h * 0.16))
    g.paint({p for p in g.pixels(sun) if x0 < p[0] < x1 and y0 < p[1] < y1}, Y)
    hill1 = ellipse(x0 + w * 0.3 + 0.5, y1 + h * 0.15, w * 0.45, h * 0.6)
    hill2 = ellipse(x0 + w * 0.8 + 0.5, y1 + h * 0.3, w * 0.4, h * 0.55)
    g.paint({p for p in g.pixels(hill2) if x0 < p[0] < x1 and y0 < p[1] < y1}, L)
    g.paint({p for p in g.pixels(hill1) if x0 < p[0] < x1 and y0 < p[1] < y1}, G)


def cross(g, x0, y0, size, c=R, r=1.0):
    """A red X mark in the square from (x0, y0), size pixels wide."""
    a, b = x0 + 0.5, x0 + size - 0.5
    c0, c1 = y0 + 0.5, y0 + size - 0.5
    g.region(union(stroke([(a, c0), (b, c1)], r), stroke([(b, c0), (a, c1)], r)), c)


def plus(g, cx, cy, arm, half, fill, edge=None):
    """A plus sign centred on pixel corner (cx, cy)."""
    g.region(union(lambda x, y: abs(x - cx) <= arm and abs(y - cy) <= half,
                   lambda x, y: abs(x - cx) <= half and abs(y - cy) <= arm),
             fill, edge)


def check(g, pts, r=1.15, c=G):
    g.region(stroke(pts, r), c)


def up_arrow_set(n, top, head, shaft, bottom):
    """An arrow pointing up, symmetric about the middle of an n-wide glyph."""
    c = n // 2
    s = set()
    for i in range(head):
        for x in range(c - 1 - i, c + i + 1):
            s.add((x, top + i))
    for y in range(top + head, bottom + 1):
        for x in range(c - shaft, c + shaft):
            s.add((x, y))
    return s


def diag_arrow_set(tx, ty, head, length, half):
    """An arrow pointing up-right with its point at pixel (tx, ty); its head
    is the right-angled corner whose legs run left and down from the point."""
    s = set()
    for y in range(0, ty + length + 1):
        for x in range(tx - length, tx + 1):
            a = (tx - x) + (y - ty)
            b = (tx - x) - (y - ty)
            if a < 0:
                continue
            if (a <= head and abs(b) <= a) or (head < a <= length and abs(b) <= half):
                s.add((x, y))
    return s


def arc_arrow(g, cx, cy, r_in, r_out, a0, a1, head, fill, edge):
    """A curved arrow along a ring from angle a0 counter-clockwise to a1,
    its head at a1."""
    body = arc(cx, cy, r_in, r_out, a0, a1)
    t = math.radians(a1)
    rm = (r_in + r_out) / 2.0
    ox, oy = math.cos(t), -math.sin(t)          # outwards
    tx, ty = -math.sin(t), -math.cos(t)         # onwards, counter-clockwise
    w = (r_out - r_in) / 2.0 + head * 0.5
    bx, by = cx + rm * ox, cy + rm * oy
    tri = polygon([(bx + w * ox - 0.3 * tx, by + w * oy - 0.3 * ty),
                   (bx - w * ox - 0.3 * tx, by - w * oy - 0.3 * ty),
                   (bx + head * tx, by + head * ty)])
    g.region(union(body, tri), fill, edge)


def book(g, x0, y0, x1, y1, cover=B):
    """A closed book standing upright, pages showing at the bottom."""
    g.box(x0, y0, x1, y1 - 2, K, cover)
    g.box(x0 + 1, y1 - 2, x1, y1, K, W)
    g.hline(x0 + 2, x1 - 1, y1 - 1, S)
    g.vline(x0 + 2, y0 + 1, y1 - 3, N)


def window(g, x0, y0, x1, y1):
    """An application window: navy title bar over a white client area."""
    g.box(x0, y0, x1, y1, K, W)
    g.fill(x0 + 1, y0 + 1, x1 - 1, y0 + 2, N)
    g.put(x1 - 2, y0 + 1, W)


def crosshair(g, cx, cy, r, c=R):
    g.region(ring(cx + 0.5, cy + 0.5, r - 0.6, r + 0.4), c)
    g.vline(cx, cy - r - 1, cy - 2, c)
    g.vline(cx, cy + 2, cy + r + 1, c)
    g.hline(cx - r - 1, cx - 2, cy, c)
    g.hline(cx + 2, cx + r + 1, cy, c)
    g.put(cx, cy, c)


def pointer(g, x, y):
    """The mouse pointer, its tip at (x, y)."""
    g.art(x, y, [
        "k.......",
        "kk......",
        "kwk.....",
        "kwwk....",
        "kwwwk...",
        "kwwwwk..",
        "kwwwwwk.",
        "kwwkkkkk",
        "kwk.kwk.",
        "kk..kwk.",
        "k....kwk",
        ".....kwk",
        "......k.",
    ])


def dot_grid(g, step, c=K, x0=1, y0=1):
    for y in range(y0, g.h, step):
        for x in range(x0, g.w, step):
            g.put(x, y, c)


MAGNET = [
    "kkkk..kkkk",
    "kssk..kssk",
    "kssk..kssk",
    "kbbk..kbbk",
    "kbbk..kbbk",
    "kbbk..kbbk",
    "kbbbkkbbbk",
    ".kbbbbbbk.",
    "..kkkkkk..",
]


def magnet(g, x0, y0):
    """A horseshoe magnet, open end up, with silver poles."""
    g.art(x0, y0, MAGNET)


# ---------------------------------------------------------------------------
# The glyphs. Each function draws the normal look of one member on a glyph
# of half the picture's width; the greyed twin is made from it later.
# ---------------------------------------------------------------------------

DRAW = {}


def draws(*names):
    def register(fn):
        for name in names:
            assert name not in DRAW, name
            DRAW[name] = fn
        return fn
    return register


# --- dialog buttons -------------------------------------------------------

@draws("BMP_All")
def _all(g):
    check(g, [(1.5, 8.5), (4.5, 11.5), (10.5, 4.5)], 1.0)
    check(g, [(6.5, 10.5), (9.5, 13.5), (16.0, 6.0)], 1.0)


@draws("BMP_Retry")
def _retry(g):
    # Drawn turning anticlockwise, then mirrored into the usual clockwise
    # arrow, its head at the top pointing right.
    h = Glyph(g.w, g.h)
    arc_arrow(h, 9.0, 10.0, 3.2, 6.2, 190, 110, 5.5, G, K)
    g.paste(h.mirrored(), 0, 0)


@draws("BMP_No")
def _no(g):
    g.region(ring(9.0, 9.0, 5.0, 7.6), R)
    g.region(stroke([(4.2, 13.8), (13.8, 4.2)], 1.3), R)


@draws("BMP_Cancel")
def _cancel(g):
    cross(g, 3, 3, 12, R, 1.35)


@draws("BMP_Check")
def _check(g):
    check(g, [(3.5, 9.5), (7.5, 13.5), (15.0, 4.5)], 1.4)


HELP_MARK = [
    "..kkkkk..",
    ".kk...kk.",
    "kk.....kk",
    "kk.....kk",
    ".......kk",
    "......kk.",
    ".....kk..",
    "....kk...",
    "....kk...",
    "....kk...",
    ".........",
    "....kk...",
    "....kk...",
]


def question(g, x, y, c, tight=False):
    # The tight mark leaves out the gap above the dot to fit a speech balloon.
    rows = HELP_MARK[:10] + HELP_MARK[11:] if tight else HELP_MARK
    for j, row in enumerate(rows):
        for i, ch in enumerate(row):
            if ch == "k":
                g.put(x + i, y + j, c)


@draws("BMP_Help")
def _help(g):
    question(g, 5, 3, N)


@draws("BMP_Help_About")
def _help_about(g):
    g.region(ellipse(10.0, 10.0, 8.6), W, N)
    g.region(ring(10.0, 10.0, 7.7, 8.6), N)
    g.fill(9, 4, 10, 5, B)
    g.fill(9, 8, 10, 14, B)
    g.hline(8, 9, 8, B)
    g.hline(8, 11, 15, B)


@draws("BMP_Help_Help")
def _help_help(g):
    book(g, 3, 1, 16, 18, B)
    question(g, 6, 3, Y)


@draws("BMP_Help_Index")
def _help_index(g):
    # An open book: two pages of text bent down to the spine.
    g.region(polygon([(1, 4), (10, 6), (19, 4), (19, 17), (10, 19), (1, 17)]), M, K)
    g.region(polygon([(2, 3), (10, 5), (10, 17), (2, 15)]), W, K)
    g.region(polygon([(10, 5), (18, 3), (18, 15), (10, 17)]), W, K)
    for i in range(5):
        y = 7 + 2 * i
        g.line(4, y - 1, 8, y, N)
        g.line(12, y, 16, y - 1, N)


@draws("BMP_Help_Question")
def _help_question(g):
    g.region(union(ellipse(10.5, 8.5, 9.0, 7.5),
                   polygon([(4, 12), (8, 14), (2.5, 19)])), Y, K)
    question(g, 6, 3, N, tight=True)


# --- editing and files ----------------------------------------------------

@draws("BMP_Edit_Cut")
def _edit_cut(g):
    scissors(g, 20)


@draws("BMP_Tiny_EDIT_CUT")
def _tiny_cut(g):
    scissors(g, 16)


def copy_sheets(g, n):
    if n >= 20:
        page(g, 1, 1, 11, 14, 3, edge=N, ink=K)
        page(g, 7, 6, 18, 19, 3, edge=N, ink=K)
    else:
        page(g, 1, 1, 9, 11, 2, edge=N, ink=K)
        page(g, 6, 5, 14, 15, 2, edge=N, ink=K)


@draws("BMP_Edit_Copy")
def _edit_copy(g):
    copy_sheets(g, 20)


@draws("BMP_Tiny_EDITCOPY")
def _tiny_copy(g):
    copy_sheets(g, 16)


@draws("BMP_Edit_Paste")
def _edit_paste(g):
    clipboard(g, 1, 0, 14, 18)
    page(g, 8, 6, 18, 19, 0, ink=N, start=3)


@draws("BMP_Tiny_EDITPAST")
def _tiny_paste(g):
    clipboard(g, 1, 0, 11, 14)
    page(g, 6, 5, 14, 15, 0, ink=N, start=2)


@draws("BMP_Edit_Undo")
def _edit_undo(g):
    arc_arrow(g, 10.0, 12.0, 3.2, 6.4, 0, 180, 4.0, B, N)


@draws("BMP_New_File")
def _new_file(g):
    page(g, 4, 1, 15, 18, 4, lines=False)
    g.art(1, 0, ["..y..", "..y..", "yywyy", "..y..", "..y.."])


@draws("BMP_FileNew", "BMP_Tiny_NEWFILE")
def _file_new(g):
    page(g, 3, 1, 12, 14, 3, lines=False)


@draws("BMP_Open_Disk")
def _open_disk(g):
    folder(g, 1, 3, 18, 17, opened=True)


@draws("BMP_FileOpen", "BMP_Tiny_OPENDISK")
def _file_open(g):
    folder(g, 0, 3, 14, 14, opened=True)


@draws("BMP_FileClos")
def _file_close(g):
    folder(g, 1, 3, 14, 14)


@draws("BMP_Printer")
def _printer(g):
    printer(g, 1, 2, 18, 18)


@draws("BMP_Tiny_PRINTER")
def _tiny_printer(g):
    printer(g, 1, 1, 14, 14)


@draws("BMP_Printer_Setup")
def _printer_setup(g):
    printer(g, 0, 4, 15, 19)
    check(g, [(12.5, 3.5), (14.5, 5.5), (18.5, 0.8)], 0.9)


@draws("BMP_Save_Disk")
def _save_disk(g):
    floppy(g, 2, 2, 16)


@draws("BMP_Tiny_SAVEDISK")
def _tiny_save(g):
    floppy(g, 1, 1, 14)


@draws("BMP_Save_As")
def _save_as(g):
    floppy(g, 1, 1, 15)
    pencil(g, (11.5, 18.5), (19.5, 10.5), 1.5)


@draws("BMP_Insert")
def _insert(g):
    page(g, 2, 1, 12, 16, 3)
    plus(g, 13.0, 13.0, 4.5, 1.5, G)


@draws("BMP_Delete")
def _delete(g):
    page(g, 2, 1, 12, 16, 3)
    cross(g, 9, 9, 8, R, 1.1)


def eye(g):
    lid = both(ellipse(9.0, 15.5, 9.5, 11.0), ellipse(9.0, 2.5, 9.5, 11.0))
    g.region(lid, W, K)
    g.region(both(ellipse(9.0, 9.0, 3.2), lid), B)
    g.region(ellipse(9.0, 9.0, 1.5), K)
    g.put(10, 7, W)


@draws("BMP_Show")
def _show(g):
    eye(g)


@draws("BMP_Hide")
def _hide(g):
    eye(g)
    g.region(stroke([(2.5, 15.5), (15.5, 2.5)], 1.1), R)


# --- the 16-pixel tool glyphs ---------------------------------------------

@draws("BMP_Abort")
def _abort(g):
    g.region(ellipse(8.0, 8.0, 7.2), R, K)
    cross(g, 4, 4, 8, W, 0.9)


@draws("BMP_Calculat")
def _calculator(g):
    g.box(2, 0, 13, 15, K, S)
    g.box(4, 2, 11, 5, K, L)
    g.hline(6, 10, 3, K)
    for j in range(3):
        for i in range(3):
            g.fill(4 + 3 * i, 7 + 3 * j, 5 + 3 * i, 8 + 3 * j, R if (i, j) == (2, 2) else K)


@draws("BMP_Clock")
def _clock(g):
    g.region(ellipse(7.5, 8.5, 7.1), W, K)
    for x, y in ((7, 2), (13, 8), (7, 14), (1, 8)):
        g.put(x, y, N)
    g.line(7, 8, 7, 4, K)
    g.line(7, 8, 10, 10, K)
    g.line(7, 8, 11, 5, R)
    g.put(7, 8, R)


@draws("BMP_FirstAid")
def _first_aid(g):
    g.box(5, 1, 10, 3, K)
    g.box(1, 3, 14, 14, K, W)
    plus(g, 8.0, 9.0, 4.0, 1.2, R)


@draws("BMP_Globe")
def _globe(g):
    g.region(ellipse(7.5, 8.0, 7.1), B, N)
    land = union(ellipse(4.5, 5.5, 2.6, 3.2), ellipse(6.0, 11.5, 1.6, 2.4),
                 ellipse(11.5, 9.0, 2.4, 3.6), ellipse(10.5, 3.0, 2.0, 1.2))
    g.region(both(land, ellipse(7.5, 8.0, 6.1)), G)
    g.put(3, 4, L)
    g.put(11, 7, L)


@draws("BMP_Group")
def _group(g):
    g.region(ellipse(10.5, 6.5, 3.6), R, K)
    g.box(2, 6, 9, 12, K, B)
    g.dashed_h(1, 15, 1, K, 1, 1)
    g.dashed_h(1, 15, 15, K, 1, 1)
    g.dashed_v(1, 1, 15, K, 1, 1)
    g.dashed_v(15, 1, 15, K, 1, 1)


def padlock(g, opened):
    # The open lock's shackle has swung out to the right, one leg free.
    cx = 11.0 if opened else 8.0
    top = 4.5 if opened else 5.0
    body_left, body_right = (1, 10) if opened else (2, 13)
    left_leg = int(cx) - 4
    right_leg = int(cx) + 2
    free_end = 4 if opened else 7
    shackle = union(both(ring(cx, top, 1.8, 4.4), lambda x, y: y <= top),
                    rect(left_leg, int(top), left_leg + 1, 7),
                    rect(right_leg, int(top), right_leg + 1, free_end))
    g.region(shackle, S, K)
    g.box(body_left, 7, body_right, 15, K, Y)
    g.hline(body_left + 1, body_right - 1, 8, W)
    kx = (body_left + body_right) // 2
    g.fill(kx, 10, kx + 1, 11, K)
    g.vline(kx, 12, 13, K)


@draws("BMP_LockOpen")
def _lock_open(g):
    padlock(g, True)


@draws("BMP_LockShut")
def _lock_shut(g):
    padlock(g, False)


@draws("BMP_Music")
def _music(g):
    g.region(ellipse(4.0, 13.0, 2.6, 1.9), K)
    g.region(ellipse(12.0, 11.5, 2.6, 1.9), K)
    g.vline(6, 3, 12, K)
    g.vline(14, 2, 11, K)
    g.region(polygon([(6, 3), (15, 1), (15, 4), (6, 6)]), K)


@draws("BMP_Query")
def _query(g):
    # A table of records with a question mark beside it.
    g.box(0, 2, 8, 13, K, W)
    g.fill(1, 3, 7, 4, N)
    for y in (7, 10):
        g.hline(1, 7, y, K)
    g.vline(4, 5, 12, K)
    g.art(10, 3, [
        ".kkkk.",
        "kk..kk",
        "....kk",
        "...kk.",
        "..kk..",
        "..kk..",
        "......",
        "..kk..",
        "..kk..",
    ])


@draws("BMP_Sum")
def _sum(g):
    g.art(2, 1, [
        "kkkkkkkkkkk",
        "kkk......kk",
        ".kkk......k",
        "..kkk......",
        "...kkk.....",
        "....kkk....",
        ".....kk....",
        "....kk.....",
        "...kk......",
        "..kk......k",
        ".kk......kk",
        "kkkkkkkkkkk",
        "kkkkkkkkkkk",
    ])


def trash_can(g, lid=True):
    g.region(polygon([(3, 5), (13, 5), (12, 16), (4, 16)]), S, K)
    for x in (6, 8, 10):
        g.vline(x, 7, 13, D)
    if lid:
        g.box(2, 3, 13, 4, K, S)
        g.hline(3, 12, 4, S)
        g.box(6, 1, 9, 3, K)


@draws("BMP_Trash")
def _trash(g):
    trash_can(g)


@draws("BMP_TrashFul")
def _trash_full(g):
    g.region(union(ellipse(5.5, 3.5, 3.0, 2.5), ellipse(10.5, 2.5, 3.2, 2.5),
                   ellipse(8.0, 4.5, 3.0, 2.0)), W, K)
    g.line(4, 3, 6, 2, D)
    g.line(9, 2, 12, 3, D)
    trash_can(g, lid=False)
    g.hline(2, 14, 5, K)


# --- arrows ---------------------------------------------------------------

# Quarter turns clockwise from "up" for each straight direction.
TURNS = {"U": 0, "R": 1, "D": 2, "L": 3}


def straight_arrow(g, way, top, head, shaft, bottom, fill=B, edge=N):
    n = g.w
    g.paint(turn_set(up_arrow_set(n, top, head, shaft, bottom), n, TURNS[way]), fill, edge)


def diagonal_arrow(g, way, head, length, half, fill=B, edge=N, inset=1):
    n = g.w
    pts = diag_arrow_set(n - 1 - inset, inset, head, length, half)
    if way in ("UL", "DL"):
        pts = mirror_set(pts, n)
    if way in ("DL", "DR"):
        pts = flip_set(pts, n)
    g.paint(pts, fill, edge)


def make_arrow(way):
    def fn(g):
        if len(way) == 1:
            straight_arrow(g, way, 1, 7, 2, 14)
        else:
            diagonal_arrow(g, way, 7, 22, 2)
    return fn


def make_tiny_arrow(way):
    def fn(g):
        if len(way) == 1:
            straight_arrow(g, way, 1, 5, 1, 10)
        else:
            diagonal_arrow(g, way, 5, 15, 1)
    return fn


for _way in ("U", "L", "R", "D", "UL", "UR", "DL", "DR"):
    draws("BMP_Arrow_" + _way)(make_arrow(_way))
    draws("BMP_Arrow_Tiny_" + _way)(make_tiny_arrow(_way))


@draws("BMP_Arrow_4")
def _arrow_4(g):
    pts = set()
    for q in range(4):
        pts |= turn_set(up_arrow_set(16, 0, 3, 1, 8), 16, q)
    g.paint(pts, B, N)


@draws("BMP_Arrow_4d")
def _arrow_4d(g):
    one = diag_arrow_set(14, 1, 4, 12, 1)
    pts = one | mirror_set(one, 16)
    pts |= flip_set(pts, 16)
    g.paint(pts, B, N)


def chevrons(n, top, head, gap):
    pts = set()
    for k in range(2):
        pts |= up_arrow_set(n, top + k * gap, head, 0, 0)
    return pts


@draws("BMP_Arrow_LL")
def _arrow_ll(g):
    g.paint(turn_set(chevrons(16, 2, 6, 6), 16, 3), B, N)


@draws("BMP_Arrow_RR")
def _arrow_rr(g):
    g.paint(turn_set(chevrons(16, 2, 6, 6), 16, 1), B, N)


def double_headed(n, head, shaft):
    one = up_arrow_set(n, 0, head, shaft, n // 2)
    return one | flip_set(one, n)


@draws("BMP_Arrow_LR")
def _arrow_lr(g):
    g.paint(turn_set(double_headed(16, 6, 1), 16, 1), B, N)


@draws("BMP_Arrow_UD")
def _arrow_ud(g):
    g.paint(double_headed(16, 6, 1), B, N)


def short_arrow(g, down):
    for i in range(6):
        y = i if down else 5 - i
        g.hline(2 + i, 13 - i, y, K)


@draws("BMP_Arrow_D_Short")
def _arrow_d_short(g):
    short_arrow(g, True)


@draws("BMP_Arrow_U_Short")
def _arrow_u_short(g):
    short_arrow(g, False)


def spin_triangle(g, way):
    pts = up_arrow_set(16, 4, 6, 0, 0)
    g.paint(turn_set(pts, 16, TURNS[way]), K)


@draws("BMP_Arrow_L_Spin")
def _arrow_l_spin(g):
    spin_triangle(g, "L")


@draws("BMP_Arrow_R_Spin")
def _arrow_r_spin(g):
    spin_triangle(g, "R")


@draws("BMP_Arrow_Retry")
def _arrow_retry(g):
    h = Glyph(g.w, g.h)
    arc_arrow(h, 8.0, 9.0, 2.8, 5.6, 190, 110, 5.0, B, N)
    g.paste(h.mirrored(), 0, 0)


def side_arrow(left, x0, x1, cy, head):
    """A horizontal arrow with an odd height, its point at x0 or x1."""
    pts = set()
    for i in range(head):
        x = x0 + i if left else x1 - i
        for y in range(cy - i, cy + i + 1):
            pts.add((x, y))
    for x in range(x0 + head, x1 + 1) if left else range(x0, x1 - head + 1):
        for y in range(cy - 1, cy + 2):
            pts.add((x, y))
    return pts


@draws("BMP_Arrows")
def _arrows(g):
    g.paint(side_arrow(False, 2, 16, 5, 5), B, N)
    g.paint(side_arrow(True, 1, 15, 12, 5), B, N)


@draws("BMP_Arrows_Left")
def _arrows_left(g):
    g.paint(side_arrow(True, 1, 16, 5, 5), B, N)
    g.paint(side_arrow(True, 1, 16, 12, 5), B, N)


@draws("BMP_Arrows_Right")
def _arrows_right(g):
    g.paint(side_arrow(False, 1, 16, 5, 5), B, N)
    g.paint(side_arrow(False, 1, 16, 12, 5), B, N)


@draws("BMP_Arrow_Tiny_Star")
def _arrow_tiny_star(g):
    g.region(polygon(star_points(6.0, 6.4, 5.8, 2.4, 5)), B, N)


# --- letters and text -----------------------------------------------------

@draws("BMP_Font_Normal")
def _font_normal(g):
    g.art(2, 2, [
        "......k.......",
        ".....kkk......",
        ".....k.kk.....",
        "....k..kk.....",
        "....k...kk....",
        "...k....kk....",
        "...kkkkkkkk...",
        "..k......kk...",
        "..k.......kk..",
        ".k........kk..",
        ".k.........kk.",
        "kkkk.....kkkkk",
    ])


@draws("BMP_Font_Boldface")
def _font_bold(g):
    g.art(3, 2, [
        "kkkkkkkkk...",
        ".kkkk..kkk..",
        ".kkkk...kkk.",
        ".kkkk...kkk.",
        ".kkkk..kkk..",
        ".kkkkkkkk...",
        ".kkkk..kkkk.",
        ".kkkk...kkkk",
        ".kkkk...kkkk",
        ".kkkk...kkkk",
        ".kkkk..kkkk.",
        "kkkkkkkkkk..",
    ])


@draws("BMP_Font_Italic")
def _font_italic(g):
    g.art(3, 2, [
        ".......kkkkkk",
        ".........kk..",
        ".........kk..",
        "........kk...",
        "........kk...",
        ".......kk....",
        ".......kk....",
        "......kk.....",
        "......kk.....",
        ".....kk......",
        ".....kk......",
        "..kkkkkk.....",
    ])


@draws("BMP_Font_Underln")
def _font_underline(g):
    g.art(2, 1, [
        "kkkkk....kkkkk",
        ".kk........kk.",
        ".kk........kk.",
        ".kk........kk.",
        ".kk........kk.",
        ".kk........kk.",
        ".kk........kk.",
        ".kk........kk.",
        ".kk........kk.",
        "..kk......kk..",
        "...kk....kk...",
        "....kkkkkk....",
        "..............",
        "..............",
        "kkkkkkkkkkkkkk",
        "kkkkkkkkkkkkkk",
    ])


def justified(g, mode):
    lengths = [14, 10, 14, 8, 12, 14, 6]
    for i, ln in enumerate(lengths):
        y = 2 + 2 * i
        if mode == "full":
            ln = 14 if i < len(lengths) - 1 else 8
            x0 = 2
        elif mode == "left":
            x0 = 2
        elif mode == "right":
            x0 = 16 - ln
        else:
            x0 = 9 - ln // 2
        g.hline(x0, x0 + ln - 1, y, K)


for _mode, _name in (("left", "Left"), ("center", "Center"),
                     ("right", "Right"), ("full", "Full")):
    draws("BMP_Justify_" + _name)((lambda m: lambda g: justified(g, m))(_mode))


@draws("BMP_Typeface")
def _typeface(g):
    g.art(1, 3, [
        "....kk.....",
        "....kk.....",
        "...k.kk....",
        "...k.kk....",
        "..k...kk...",
        "..kkkkkk...",
        ".k.....kk..",
        ".k.....kk..",
        "kkk...kkkk.",
    ])
    g.text(11, 6, "a", N, 1, FONT_5X7)
    g.hline(1, 16, 14, R)


@draws("BMP_Wordwrap")
def _wordwrap(g):
    g.hline(1, 12, 3, K)
    g.hline(1, 8, 7, K)
    g.hline(1, 13, 15, K)
    g.region(union(stroke([(13.0, 3.5), (15.5, 3.5), (15.5, 11.5), (8.0, 11.5)], 0.75),
                   polygon([(4.0, 11.5), (8.5, 8.0), (8.5, 15.0)])), R)


@draws("BMP_Tiny_Text")
def _tiny_text(g):
    g.text(3, 2, "A", K, 1, FONT_5X7)
    g.hline(2, 8, 10, K)


@draws("BMP_Tiny_Interior")
def _tiny_interior(g):
    g.box(1, 1, 10, 10, K, B)


@draws("BMP_Tiny_Outline")
def _tiny_outline(g):
    g.box(1, 1, 10, 10, K)
    g.box(2, 2, 9, 9, K)


# --- fractions --------------------------------------------------------------

def fraction(num, den):
    def fn(g):
        g.text(1, 1, num, N)
        g.line(11, 1, 4, 14, K)
        g.line(12, 1, 5, 14, K)
        g.text(11, 10, den, N)
    return fn


for _name, _num, _den in (
        ("One_Eighth", "1", "8"), ("One_Fourth", "1", "4"),
        ("One_Third", "1", "3"), ("Three_Eighths", "3", "8"),
        ("One_Half", "1", "2"), ("Five_Eighths", "5", "8"),
        ("Two_Thirds", "2", "3"), ("Three_Fourths", "3", "4"),
        ("Seven_Eighths", "7", "8")):
    draws("BMP_Fraction_" + _name)(fraction(_num, _den))


# --- finding, printing, colours -------------------------------------------

@draws("BMP_Find_Search")
def _find_search(g):
    magnifier(g, 8.0, 8.0, 6.0, 8.5)


@draws("BMP_Find_Replace")
def _find_replace(g):
    magnifier(g, 7.0, 10.0, 5.0, 7.0)
    g.text(11, 0, "A", N)
    g.line(14, 2, 16, 2, K)
    g.put(15, 1, K)
    g.put(15, 3, K)
    g.text(17, 0, "B", R)


@draws("BMP_Find_Again")
def _find_again(g):
    magnifier(g, 7.0, 10.0, 5.0, 7.0)
    chev = set()
    for k in range(2):
        for i in range(4):
            chev.add((12 + 3 * k + i, 1 + i))
            chev.add((12 + 3 * k + i, 7 - i))
    g.paint(chev, G)


@draws("BMP_Print_Portrait")
def _print_portrait(g):
    page(g, 4, 1, 13, 16, 3)


@draws("BMP_Print_Landscape")
def _print_landscape(g):
    page(g, 1, 4, 16, 13, 3)


@draws("BMP_Color_RGB")
def _color_rgb(g):
    red = ellipse(9.0, 6.5, 5.0)
    lime = ellipse(6.0, 11.5, 5.0)
    blue = ellipse(12.0, 11.5, 5.0)
    # Additive mixing, as lights of the three colours would overlap.
    mix = {(1, 0, 0): R, (0, 1, 0): L, (0, 0, 1): B, (1, 1, 0): Y,
           (1, 0, 1): F, (0, 1, 1): A, (1, 1, 1): W}
    for y in range(g.h):
        for x in range(g.w):
            key = (int(red(x + .5, y + .5)), int(lime(x + .5, y + .5)), int(blue(x + .5, y + .5)))
            if key in mix:
                g.put(x, y, mix[key])


@draws("BMP_Colors")
def _colors(g):
    colours = [R, Y, L, B, F, A]
    for i, c in enumerate(colours):
        x = 1 + (i % 3) * 5
        y = 3 + (i // 3) * 6
        g.box(x, y, x + 5, y + 6, K, c)


HAND = [
    "....kkkk..........",
    "...kwwwwkkkkkkkkk.",
    "kkkwwwwwwwwwwwwwwk",
    "kbkwwwwwkkkkkkkkk.",
    "kbkwwwwwwwwk......",
    "kbkwwwwwkkkk......",
    "kbkwwwwwwwwk......",
    "kbkwwwwwkkkk......",
    "kbkwwwwwwwk.......",
    "kkkkwwwwkk........",
    "....kkkkk.........",
]


@draws("BMP_Hand_Right")
def _hand_right(g):
    g.art(0, 4, HAND)
    g.erase(0, 17)


@draws("BMP_Hand_Left")
def _hand_left(g):
    h = Glyph(18, 18)
    h.art(0, 4, HAND)
    g.paste(h.mirrored(), 0, 0)


# --- assorted tools --------------------------------------------------------

@draws("BMP_Analyze")
def _analyze(g):
    g.vline(1, 1, 14, K)
    g.hline(1, 15, 14, K)
    for x, top, c in ((3, 8, R), (6, 4, B), (9, 10, G), (12, 6, P)):
        g.box(x, top, x + 2, 13, K, c)


@draws("BMP_Contour")
def _contour(g):
    def level(x, y):
        a = math.atan2(y - 9.0, x - 9.0)
        return math.hypot((x - 9.0) / 1.15, y - 9.0) * (1.0 + 0.16 * math.sin(3 * a + 0.5))
    for t, c in ((8.3, G), (5.6, M), (2.9, R)):
        inside = (lambda t: lambda x, y: level(x, y) <= t)(t)
        pts = g.pixels(inside)
        edge = {(x, y) for (x, y) in pts
                if any((x + dx, y + dy) not in pts for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))}
        g.paint(edge, c)


@draws("BMP_Debug")
def _debug(g):
    # A ladybird: the legs run under the body and show at both sides.
    for y in (7, 10, 13):
        g.hline(2, 13, y, K)
    g.region(ellipse(8.0, 10.0, 4.6, 5.4), R, K)
    g.vline(7, 6, 14, K)
    for x, y in ((5, 9), (10, 8), (5, 12), (10, 12)):
        g.put(x, y, K)
    g.region(ellipse(8.0, 4.5, 2.6, 1.9), K)
    g.line(6, 2, 5, 0, K)
    g.line(9, 2, 10, 0, K)


@draws("BMP_Push_Button")
def _push_button(g):
    g.box(0, 2, 15, 12, K, S)
    g.hline(1, 14, 3, W)
    g.vline(1, 3, 11, W)
    g.hline(1, 14, 11, D)
    g.vline(14, 3, 11, D)
    g.hline(4, 10, 7, K)
    pointer(g, 9, 5)


SHAZAM = [
    ".........kkkkkkkk.",
    "........kwwwwwwk..",
    ".......kwyyyyyk...",
    "......kwyyyyyk....",
    ".....kwyyyyyk.....",
    "....kwyyyyyk......",
    "...kwyyyyyykkkkk..",
    "..kwwwwwwwwwwwyk..",
    "..kkkkkkkwyyyyk...",
    "........kwyyyk....",
    ".......kwyyyk.....",
    "......kwyyk.......",
    ".....kwyyk........",
    "....kwyk..........",
    "...kwyk...........",
    "..kwk.............",
    "..kk..............",
]


@draws("BMP_Shazam")
def _shazam(g):
    g.art(0, 0, SHAZAM)


@draws("BMP_Sign_Go")
def _sign_go(g):
    g.region(ellipse(8.0, 8.0, 7.3), G, K)
    g.text(4, 6, "GO", W)


def octagon(cx, cy, r):
    return polygon(regular(cx, cy, r / math.cos(math.pi / 8), 8, 22.5))


@draws("BMP_Sign_Stop1")
def _sign_stop1(g):
    g.region(octagon(8.0, 8.0, 7.4), R, K)
    g.fill(4, 7, 11, 8, W)


@draws("BMP_Sign_Stop2")
def _sign_stop2(g):
    g.region(octagon(9.0, 9.0, 8.4), R, K)
    g.region(minus(octagon(9.0, 9.0, 7.0), octagon(9.0, 9.0, 6.0)), W)
    g.fill(5, 8, 12, 9, W)


@draws("BMP_Symbol_Minus")
def _symbol_minus(g):
    g.region(rect(3, 7, 14, 10), B, N)


@draws("BMP_Symbol_Plus")
def _symbol_plus(g):
    plus(g, 9.0, 9.0, 6.5, 2.0, B, N)


@draws("BMP_WideMulti")
def _wide_multi(g):
    page(g, 1, 0, 11, 14, 3)
    image(g, 8, 4, 20, 13)
    g.region(ellipse(25.0, 9.0, 5.5), R, K)
    g.region(polygon([(22, 2), (30, 2), (30, 10), (22, 10)]), B, N)
    g.region(polygon([(19, 15), (25, 5), (31, 15)]), G, K)


@draws("BMP_Wrench")
def _wrench(g):
    head = minus(ellipse(12.5, 5.5, 4.6),
                 union(stroke([(12.5, 5.5), (17.5, 0.5)], 1.6), ellipse(12.5, 5.5, 1.6)))
    shaft = stroke([(12.0, 6.0), (3.0, 15.0)], 1.7)
    g.region(union(head, shaft), S, K)
    g.region(ellipse(3.5, 14.5, 0.8), K)


# --- pictures ----------------------------------------------------------------

@draws("BMP_Image")
def _image(g):
    image(g, 0, 2, 15, 13)


@draws("BMP_Image_Copy")
def _image_copy(g):
    image(g, 1, 1, 13, 10)
    image(g, 6, 8, 19, 18)


@draws("BMP_Image_Import")
def _image_import(g):
    image(g, 7, 7, 19, 18)
    # Flipping an up-right arrow makes it point down-right, into the picture.
    g.paint(flip_set(diag_arrow_set(11, 9, 6, 18, 2), 20), L, G)


@draws("BMP_Image_None")
def _image_none(g):
    g.box(0, 2, 15, 13, K, W)
    cross(g, 3, 3, 10, R, 1.0)


NEGATIVE = {A: R, R: A, Y: B, B: Y, G: F, L: F, W: K, K: W}


@draws("BMP_Image_Negate")
def _image_negate(g):
    image(g, 1, 2, 16, 15)
    for y in range(3, 15):
        for x in range(9, 16):
            g.put(x, y, NEGATIVE.get(g.get(x, y)))


@draws("BMP_Image_Open")
def _image_open(g):
    folder(g, 1, 7, 17, 18)
    image(g, 5, 2, 16, 10)
    top = 12
    g.region(polygon([(4, top), (20, top), (17, 19), (1, 19)]), Y, K)


@draws("BMP_Image_Resize")
def _image_resize(g):
    g.dashed_h(0, 19, 0, K)
    g.dashed_v(19, 0, 18, K)
    image(g, 0, 8, 11, 18)
    g.erase(0, 19)
    pts = diag_arrow_set(17, 2, 4, 10, 1)
    g.paint(pts, B, N)


@draws("BMP_Image_Save")
def _image_save(g):
    floppy(g, 1, 1, 15)
    image(g, 9, 10, 19, 18)


@draws("BMP_Image_Paste")
def _image_paste(g):
    clipboard(g, 1, 0, 14, 18)
    image(g, 7, 8, 19, 18)


# --- objects and tracking ------------------------------------------------------

@draws("BMP_Object_Delete")
def _object_delete(g):
    g.box(1, 1, 10, 10, N, B)
    cross(g, 7, 7, 8, R, 1.0)


@draws("BMP_Object_Duplicate")
def _object_duplicate(g):
    g.box(1, 1, 10, 10, N, B)
    g.box(5, 5, 14, 14, N, A)


@draws("BMP_Object_Undo")
def _object_undo(g):
    g.box(6, 7, 15, 15, N, B)
    arc_arrow(g, 7.0, 7.5, 2.4, 4.8, 0, 180, 3.5, G, K)


@draws("BMP_Object_Multiple")
def _object_multiple(g):
    g.region(ellipse(5.0, 5.0, 4.3), R, K)
    g.box(6, 5, 14, 12, N, B)
    g.region(polygon([(1, 15), (6, 7), (11, 15)]), L, G)


@draws("BMP_Track_Image")
def _track_image(g):
    image(g, 1, 1, 17, 15)
    crosshair(g, 12, 12, 4)


@draws("BMP_Track_Manual")
def _track_manual(g):
    crosshair(g, 8, 8, 5)
    pointer(g, 10, 7)


@draws("BMP_Track_Window")
def _track_window(g):
    window(g, 1, 1, 17, 15)
    crosshair(g, 12, 12, 4)


def level_arrow(g, up, to_end):
    pts = up_arrow_set(18, 4, 6, 2, 14)
    if to_end:
        pts |= {(x, y) for x in range(3, 15) for y in (1, 2)}
    if not up:
        pts = flip_set(pts, 18)
    g.paint(pts, G if up else R, K)


@draws("BMP_Promote_One")
def _promote_one(g):
    level_arrow(g, True, False)


@draws("BMP_Promote_All")
def _promote_all(g):
    level_arrow(g, True, True)


@draws("BMP_Demote_One")
def _demote_one(g):
    level_arrow(g, False, False)


@draws("BMP_Demote_All")
def _demote_all(g):
    level_arrow(g, False, True)


FLAG = [(2, 1), (14, 1), (2, 7)]
FLAG_ABOVE_DIAGONAL = [(6, 1), (17, 1), (17, 8)]


def reflect(g, kind, colour):
    """A coloured triangle and, across a dashed axis, its white reflection."""
    outline = FLAG_ABOVE_DIAGONAL if kind == "transpose" else FLAG
    shape = Glyph(18, 18)
    shape.region(polygon(outline), colour, K)
    ghost = Glyph(18, 18)
    ghost.region(polygon(outline), W, K)
    if kind == "mirror":
        shape, ghost = turn(shape, 3), turn(ghost, 3)
    op = {"flip": Glyph.flipped, "mirror": Glyph.mirrored,
          "transpose": Glyph.transposed}[kind]
    g.paste(shape, 0, 0)
    g.paste(op(ghost), 0, 0)
    if kind == "flip":
        g.dashed_h(0, 17, 8, N)
        g.dashed_h(0, 17, 9, N)
    elif kind == "mirror":
        g.dashed_v(8, 0, 17, N)
        g.dashed_v(9, 0, 17, N)
    else:
        for i in range(1, 17):
            if i % 3 != 0:
                g.put(i, i, N)


for _kind, _label in (("flip", "Flip"), ("mirror", "Mirror"), ("transpose", "Transpose")):
    for _colour, _cname in ((R, "Red"), (Y, "Yellow")):
        draws("BMP_%s_%s" % (_label, _cname))(
            (lambda k, c: lambda g: reflect(g, k, c))(_kind, _colour))


# --- grids -------------------------------------------------------------------

@draws("BMP_Grid")
def _grid(g):
    dot_grid(g, 3, K)


@draws("BMP_Grid_Above")
def _grid_above(g):
    g.box(3, 3, 12, 12, K, R)
    dot_grid(g, 3, K)


@draws("BMP_Grid_Below")
def _grid_below(g):
    dot_grid(g, 3, K)
    g.box(3, 3, 12, 12, K, R)


@draws("BMP_Grid_None")
def _grid_none(g):
    dot_grid(g, 3, K)
    g.region(stroke([(2.0, 14.0), (14.0, 2.0)], 1.2), R)


def corner_arrows(inward):
    """Four small diagonal arrows at the corners, pointing out or in."""
    if inward:
        one = turn_set(diag_arrow_set(5, 10, 3, 5, 0), 16, 2)
    else:
        one = diag_arrow_set(14, 1, 3, 5, 0)
    pts = one | mirror_set(one, 16)
    return pts | flip_set(pts, 16)


@draws("BMP_Grid_Grow")
def _grid_grow(g):
    for y in (5, 8, 11):
        for x in (5, 8, 11):
            g.put(x, y, K)
    g.paint(corner_arrows(False), B)


@draws("BMP_Grid_Shrink")
def _grid_shrink(g):
    for y in (6, 8, 10):
        for x in (6, 8, 10):
            g.put(x, y, K)
    g.paint(corner_arrows(True), B)


@draws("BMP_Grid_Size")
def _grid_size(g):
    dot_grid(g, 3, K, 1, 7)
    g.vline(1, 0, 5, R)
    g.vline(13, 0, 5, R)
    g.hline(2, 12, 2, R)
    g.vline(3, 1, 3, R)
    g.vline(11, 1, 3, R)


@draws("BMP_Grid_Snap")
def _grid_snap(g):
    dot_grid(g, 3, K)
    magnet(g, 3, 3)


@draws("BMP_Grid_No_Snap")
def _grid_no_snap(g):
    dot_grid(g, 3, K)
    magnet(g, 3, 3)
    g.region(stroke([(1.5, 14.5), (14.5, 1.5)], 1.0), R)


@draws("BMP_Grid_Mesh")
def _grid_mesh(g):
    for v in (1, 5, 9, 13):
        g.hline(1, 13, v, N)
        g.vline(v, 1, 13, N)


@draws("BMP_Grid_Mesh2")
def _grid_mesh2(g):
    for v in (1, 5, 9, 13):
        g.hline(1, 13, v, N)
        g.vline(v, 1, 13, N)
    for k in (5, 9, 13):
        g.line(1, k, k, 1, B)
    for k in (1, 5, 9):
        g.line(k, 13, 13, k, B)


# --- pencils -------------------------------------------------------------------

@draws("BMP_Pencil")
def _pencil(g):
    pencil(g, (1.5, 14.5), (15.0, 1.0))


@draws("BMP_Pencil_Interior")
def _pencil_interior(g):
    g.box(0, 1, 8, 9, K, B)
    pencil(g, (5.5, 14.5), (15.5, 4.5), 1.5)


@draws("BMP_Pencil_Outline")
def _pencil_outline(g):
    g.box(0, 1, 8, 9, K)
    g.box(1, 2, 7, 8, K)
    pencil(g, (5.5, 14.5), (15.5, 4.5), 1.5)


@draws("BMP_Pencil_Text")
def _pencil_text(g):
    g.text(1, 1, "A", K, 1, FONT_5X7)
    pencil(g, (5.5, 14.5), (15.5, 4.5), 1.5)


@draws("BMP_Draw_Pencil_Free")
def _draw_pencil_free(g):
    pts = curve(lambda t: (t, 15.5 - 2.5 * math.sin(t * 0.9) - t * 0.25), 1.0, 11.0, 40)
    g.region(stroke(pts, 0.6), N)
    pencil(g, (11.5, 12.5), (19.5, 1.5), 1.6)


@draws("BMP_Draw_Pencil_Line")
def _draw_pencil_line(g):
    g.line(1, 17, 11, 13, N)
    g.line(1, 18, 11, 14, N)
    pencil(g, (11.5, 13.5), (19.5, 2.5), 1.6)


# --- drawing shapes ------------------------------------------------------------

def handles(g, pts, c=R):
    for (x, y) in pts:
        g.fill(x - 1, y - 1, x, y, c)


@draws("BMP_Draw_Bezier")
def _draw_bezier(g):
    p0, p1, p2, p3 = (2.0, 15.0), (3.0, 2.0), (15.0, 16.0), (16.0, 3.0)

    def bez(t):
        u = 1 - t
        return (u ** 3 * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t ** 3 * p3[0],
                u ** 3 * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t ** 3 * p3[1])
    g.line(2, 15, 3, 2, D)
    g.line(15, 16, 16, 3, D)
    g.region(stroke(curve(bez, 0.0, 1.0, 40), 0.7), K)
    handles(g, [(2, 15), (3, 2), (15, 16), (16, 3)], R)


@draws("BMP_Draw_Circle")
def _draw_circle(g):
    g.region(ellipse(9.0, 9.0, 7.6), W, K)


@draws("BMP_Draw_Curly_Brace")
def _draw_curly_brace(g):
    g.art(5, 1, [
        "....kkk",
        "...kk..",
        "...kk..",
        "...kk..",
        "...kk..",
        "...kk..",
        "..kk...",
        "kkk....",
        "..kk...",
        "...kk..",
        "...kk..",
        "...kk..",
        "...kk..",
        "...kk..",
        "....kkk",
    ])


@draws("BMP_Draw_Diamond")
def _draw_diamond(g):
    g.region(polygon([(9, 0.6), (17.4, 9), (9, 17.4), (0.6, 9)]), W, K)


@draws("BMP_Draw_Ellipse")
def _draw_ellipse(g):
    g.region(ellipse(9.0, 9.0, 8.5, 5.5), W, K)


@draws("BMP_Draw_Hexagon")
def _draw_hexagon(g):
    g.region(polygon(regular(8.0, 8.0, 7.6, 6, 0.0, 7.2)), W, K)


@draws("BMP_Draw_Line")
def _draw_line(g):
    g.region(stroke([(2.5, 15.5), (15.5, 2.5)], 0.8), K)
    handles(g, [(3, 16), (16, 3)], R)


@draws("BMP_Draw_Octagon")
def _draw_octagon(g):
    g.region(octagon(8.0, 8.0, 7.4), W, K)


@draws("BMP_Draw_Pentagon")
def _draw_pentagon(g):
    g.region(polygon(regular(9.0, 9.8, 8.6, 5)), W, K)


@draws("BMP_Draw_Point")
def _draw_point(g):
    g.region(ellipse(9.0, 9.0, 2.3), K)
    for d in (5, 6):
        g.put(9 - d - 1, 8, D)
        g.put(8 + d + 1, 8, D)
        g.put(8, 9 - d - 1, D)
        g.put(8, 8 + d + 1, D)


@draws("BMP_Draw_Quadrilateral")
def _draw_quadrilateral(g):
    g.region(polygon([(1.5, 5), (13, 1.5), (17, 15), (5, 16.5)]), W, K)


@draws("BMP_Draw_Rectangle")
def _draw_rectangle(g):
    g.box(1, 4, 16, 13, K, W)


@draws("BMP_Draw_Round_Rectangle")
def _draw_round_rectangle(g):
    shape = union(rect(1, 7, 16, 10), rect(4, 4, 13, 13),
                  ellipse(4.5, 7.5, 3.5), ellipse(13.5, 7.5, 3.5),
                  ellipse(4.5, 10.5, 3.5), ellipse(13.5, 10.5, 3.5))
    g.region(shape, W, K)


@draws("BMP_Draw_Sine")
def _draw_sine(g):
    g.dashed_h(0, 17, 9, D, 1, 1)
    pts = curve(lambda t: (t, 9.5 - 6.0 * math.sin((t - 1.0) * 2 * math.pi / 16.0)), 0.5, 17.5, 60)
    g.region(stroke(pts, 0.7), B)


@draws("BMP_Draw_Snowflake")
def _draw_snowflake(g):
    c = 9.0
    arms = []
    for k in range(6):
        a = math.radians(90 + 60 * k)
        ux, uy = math.cos(a), -math.sin(a)
        arms.append(stroke([(c, c), (c + 7.8 * ux, c + 7.8 * uy)], 0.6))
        for d, ln in ((4.5, 2.4), (6.3, 1.6)):
            bx, by = c + d * ux, c + d * uy
            for s in (-1, 1):
                b = a + s * math.radians(50)
                arms.append(stroke([(bx, by), (bx + ln * math.cos(b), by - ln * math.sin(b))], 0.5))
    g.region(union(*arms), B)
    g.put(8, 8, N)
    g.put(9, 9, N)


@draws("BMP_Draw_Spline")
def _draw_spline(g):
    knots = [(1.5, 12.0), (5.5, 4.0), (10.5, 13.0), (16.0, 5.0)]
    ext = [knots[0]] + knots + [knots[-1]]
    pts = []
    for i in range(1, len(ext) - 2):
        q0, q1, q2, q3 = ext[i - 1], ext[i], ext[i + 1], ext[i + 2]
        for s in range(12):
            t = s / 12.0
            pts.append(tuple(0.5 * ((2 * q1[j]) + (-q0[j] + q2[j]) * t
                                    + (2 * q0[j] - 5 * q1[j] + 4 * q2[j] - q3[j]) * t * t
                                    + (-q0[j] + 3 * q1[j] - 3 * q2[j] + q3[j]) * t ** 3)
                             for j in range(2)))
    pts.append(knots[-1])
    g.region(stroke(pts, 0.7), K)
    handles(g, [(int(x + 0.5), int(y + 0.5)) for x, y in knots], R)


@draws("BMP_Draw_Square")
def _draw_square(g):
    g.box(2, 2, 15, 15, K, W)


@draws("BMP_Draw_Star")
def _draw_star(g):
    g.region(polygon(star_points(9.0, 9.8, 8.8, 3.6, 5)), Y, K)


@draws("BMP_Draw_Starburst")
def _draw_starburst(g):
    g.region(polygon(star_points(9.0, 9.0, 8.9, 5.0, 10, 90.0)), Y, R)


@draws("BMP_Draw_Triangle")
def _draw_triangle(g):
    g.region(polygon([(9, 1), (17.2, 16.5), (0.8, 16.5)]), W, K)


@draws("BMP_Draw_Triangle_Scalene")
def _draw_triangle_scalene(g):
    g.region(polygon([(4, 1.5), (17.2, 16.5), (0.8, 12.5)]), W, K)


# ---------------------------------------------------------------------------
# Pictures and files
# ---------------------------------------------------------------------------

def greyed(g):
    """The disabled twin: every dark pixel of the glyph turns grey, with a
    white highlight one pixel down and to the right of it."""
    out = Glyph(g.w, g.h)
    dark = {(x, y) for y in range(g.h) for x in range(g.w)
            if g.px[y][x] is not None and g.px[y][x] not in LIGHT}
    for (x, y) in sorted(dark):
        if (x + 1, y + 1) not in dark:
            out.put(x + 1, y + 1, W)
    for (x, y) in sorted(dark):
        out.put(x, y, D)
    return out


def picture(name, w, h):
    """The picture of one member: rows of palette indices, top row first."""
    background = T if name in TEAL_BACKGROUND else O
    rows = [[background] * w for _ in range(h)]
    if name == "BMP_None":
        return rows
    half = w // 2
    glyph = Glyph(half, h)
    DRAW[name](glyph)
    # The background colour is the transparent one, so no glyph may use it,
    # and the bottom-left pixel must show it.
    assert glyph.px[h - 1][0] is None, name
    assert all(c != background for row in glyph.px for c in row), name
    twin = greyed(glyph)
    assert any(c is not None for row in twin.px for c in row), name
    for y in range(h):
        for x in range(half):
            if glyph.px[y][x] is not None:
                rows[y][x] = glyph.px[y][x]
            if twin.px[y][x] is not None:
                rows[y][half + x] = twin.px[y][x]
    return rows


# The fields that drawing does not need vary from file to file, as they do in
# files saved by different painting programs; every reader accepts them all.
RESOLUTIONS = [0, 2834, 3780, 3778, 2835, 3779]


def leaves_size_out(ordinal):
    """Eighteen files leave the image-size field 0 and end in two spare bytes."""
    return ordinal % 10 == 7


def bmp_file(ordinal, rows):
    h, w = len(rows), len(rows[0])
    stride = (w * 4 + 31) // 32 * 4
    data = bytearray()
    for row in reversed(rows):
        line = bytearray(stride)
        for x, c in enumerate(row):
            line[x >> 1] |= c << (0 if x & 1 else 4)
        data += line
    spare = b"\0\0" if leaves_size_out(ordinal) else b""
    image_size = 0 if leaves_size_out(ordinal) else len(data)
    resolution = RESOLUTIONS[(ordinal // 2) % len(RESOLUTIONS)]
    used = 16 if ordinal % 3 == 1 else 0
    important = 16 if ordinal % 4 == 2 else 0
    offset = 14 + 40 + 16 * 4
    size = offset + len(data) + len(spare)
    header = b"BM" + struct.pack("<IHHI", size, 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 4, 0, image_size,
                       resolution, resolution, used, important)
    table = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALETTE)
    return header + info + table + bytes(data) + spare


def file_name(resource_name):
    return resource_name.upper() + ".bmp"


def check_table():
    assert len(MEMBERS) == 186
    assert len({m[0] for m in MEMBERS}) == 186
    assert len({m[1].upper() for m in MEMBERS}) == 186
    assert all(m[0].startswith("BMP_") for m in MEMBERS)
    sizes = {}
    for _, _, w, h in MEMBERS:
        sizes[(w, h)] = sizes.get((w, h), 0) + 1
    assert sizes == {(32, 16): 76, (36, 18): 65, (40, 20): 28, (24, 12): 12,
                     (2, 2): 1, (32, 6): 2, (36, 19): 1, (64, 16): 1}, sizes
    odd = {m[0]: (m[2], m[3]) for m in MEMBERS
           if (m[2], m[3]) not in ((32, 16), (36, 18), (40, 20), (24, 12))}
    assert odd == {"BMP_None": (2, 2), "BMP_Arrow_D_Short": (32, 6),
                   "BMP_Arrow_U_Short": (32, 6), "BMP_Font_Underln": (36, 19),
                   "BMP_WideMulti": (64, 16)}, odd
    assert sum(1 for i in range(len(MEMBERS)) if leaves_size_out(i)) == 18
    assert TEAL_BACKGROUND <= {m[0] for m in MEMBERS}
    assert set(DRAW) == {m[0] for m in MEMBERS} - {"BMP_None"}, \
        sorted(set(DRAW) ^ ({m[0] for m in MEMBERS} - {"BMP_None"}))


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    out_dir = argv[1] if len(argv) > 1 else os.path.join(here, "..", "glyphs", "bitmaps")
    check_table()
    os.makedirs(out_dir, exist_ok=True)
    wanted = set()
    failed = []
    for ordinal, (name, resource, w, h) in enumerate(MEMBERS):
        try:
            rows = picture(name, w, h)
        except AssertionError:
            failed.append(name)
            continue
        data = bmp_file(ordinal, rows)
        fn = file_name(resource)
        wanted.add(fn)
        with open(os.path.join(out_dir, fn), "wb") as f:
            f.write(data)
    if failed:
        sys.exit("glyphs that break the picture rules: " + " ".join(failed))
    # Pictures left over from an older table would be embedded by mistake.
    for fn in sorted(os.listdir(out_dir)):
        if fn.lower().endswith(".bmp") and fn not in wanted:
            os.remove(os.path.join(out_dir, fn))
    print("wrote %d glyph pictures to %s" % (len(wanted), os.path.normpath(out_dir)))


if __name__ == "__main__":
    main(sys.argv)
