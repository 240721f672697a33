"""Limbs of two kinds: turned driftwood, pegged like a toy's, and green vine. Each hangs from its joint at the origin.

The rig leaves little room beyond a joint, so the links are plump beads whose round ends overlap however they bend.
"""

from drawkit import *

from .parts import DRIFTWOOD, FINE_LINE, LINE, TEAL_PAINT, VINE, sprig, wood_grain


def _link(start, end, *radii):
    """From the top of its upper cap at `start` to the bottom of its lower cap at `end`."""
    first, last = (start[0], start[1] + radii[0]), (end[0], end[1] - radii[-1])
    return taper([first, lerp(first, last, 0.5), last], *(2 * radius for radius in radii))


def _line_for(radii):
    return LINE if max(radii) > 26 else FINE_LINE


def wooden(c, start, end, *radii, band=None):
    """`band` is how far down the link a painted ring lies, from 0 to 1."""
    shape = _link(start, end, *radii)
    with c.inside(shape, DRIFTWOOD, outline=_line_for(radii), rim=0.6):
        wood_grain(c, shape, seed=end[1])
        if band:
            x, y = lerp(start, end, band)
            ring = path(f"M{x - 90} {y - 12}Q{x} {y + 18} {x + 90} {y - 12}")
            c.stroke(ring, TEAL_PAINT, 14 + max(radii) * 0.45)
            c.stroke(ring, CREAM, 5)
    peg = circle(start[0], start[1] + radii[0], radii[0] * 0.27)
    c.solid(peg, WOOD, outline=radii[0] * 0.08 + 1, depth=0)


def vine(c, start, end, *radii):
    shape, reach = _link(start, end, *radii), max(radii) + 4
    with c.inside(shape, VINE, outline=_line_for(radii), rim=0.7):
        for share in (0.28, 0.52, 0.76):
            x, y = lerp(start, end, share)
            twist = [(x - reach, y + reach * 0.45), (x, y + reach * 0.2), (x + reach, y - reach * 0.45)]
            c.fill(taper(twist, 3, 4 + reach * 0.08, 3), DARK_LEAF, 0.55)


def wooden_upper_arm(c, x=0):
    wooden(c, (x, -10), (x, 175), 13.5, 14.5, 13)


def wooden_forearm(c, x=0):
    wooden(c, (x, -0.5), (x, 116), 13, 13, 12, band=0.7)


def vine_upper_arm(c, x=0):
    vine(c, (x, -10), (x, 175), 13.5, 14.5, 13)


def vine_forearm(c, x=0):
    vine(c, (x, -0.5), (x, 116), 13, 13, 12)


def sleeved_vine_upper_arm(c):
    vine_upper_arm(c)
    sprig(c, [(0, -9), (1, 40), (0, 92)], 51, DARK_LEAF)


def wooden_thigh(c):
    wooden(c, (3, -17), (2, 232), 22.5, 23, 19)


def wooden_shin(c):
    wooden(c, (-1, -14), (0, 196), 20, 21, 16, band=0.72)


def vine_thigh(c):
    vine(c, (3, -17), (2, 232), 22.5, 22.5, 18)


def vine_shin(c):
    sprig(c, [(-4, 124), (-28, 92), (-46, 44)], 30, DARK_LEAF, veins=2)
    vine(c, (-1, -14), (2, 198), 19, 19, 15)


def sprouting_wooden_shin(c):
    """Driftwood that has not given up growing."""
    sprig(c, [(-8, 96), (-44, 76), (-72, 34)], 40, veins=2)
    wooden_shin(c)


def stout_wooden_upper_arm(c):
    wooden(c, (0, -15), (0, 225), 44, 46, 34, band=0.55)


def stout_wooden_forearm(c):
    wooden(c, (0, -8), (0, 128), 34, 36, 28)


def stout_vine_upper_arm(c):
    vine(c, (0, -15), (0, 225), 38, 39, 29)
    sprig(c, [(0, -15), (2, 50), (0, 130)], 98, DARK_LEAF)


def stout_vine_forearm(c):
    vine(c, (0, -8), (0, 128), 28, 29, 25)


def stout_wooden_thigh(c):
    wooden(c, (4, -19), (28, 269), 66, 62, 42)


def stout_wooden_shin(c):
    wooden(c, (-2, -13), (8, 204), 42, 40, 27, band=0.66)


def stout_vine_thigh(c):
    vine(c, (4, -18), (28, 265), 62, 56, 37)


def stout_vine_shin(c):
    vine(c, (-3, -13), (8, 203), 36, 34, 22)


def clog(c, length=124):
    """A carved foot with a turned-up toe, about the ankle."""
    shape = path("M-8 0C-4-10 22-10 28 2C40 14 66 14 84 6C104-6 120 4 118 20C116 38 100 45 84 45H2C-14 45-14 20-8 0Z")
    shape = shape.fitted(-12, -7, length + 12, 52, stretch=True)
    with c.inside(shape, WOOD, outline=FINE_LINE, rim=0.7):
        c.stroke(f"M-14 34H{length - 30}Q{length - 12} 33 {length} 20", WOOD.shade, 4)
        for x in (0.42, 0.56):
            c.stroke(line((length * x, 8), (length * x - 5, 22)), WOOD.shade, 4)


def leaf_foot(c):
    with c.inside("M-9 8C-8-3 10-4 30-2C60 0 80 6 98 0C94 19 74 26.5 50 26.5H4C-6 26.5-10 18-9 8Z", DARK_LEAF,
                  outline=FINE_LINE, depth=7):
        c.fill(taper([(4, 12), (50, 14), (88, 8)], 5, 4, 1), DARK_LEAF.light)


def open_hand(c, colour, x=0):
    """Three fat fingers and a thumb; the palm is wide enough to hide the gap in whatever it holds."""
    fingers = [capsule((0, 30), tip, 14, 10) for tip in ((-21, 60), (0, 65), (20, 61))]
    shape = union(ellipse(0, 32, 27, 26), capsule((0, 8), (0, 20), 13), capsule((8, 24), (28, 24), 11, 9), fingers)
    with c.at(x, 0):
        c.solid(shape.rounded(2, 2), colour, outline=FINE_LINE, depth=9)
        c.stroke("M-11 66L-9 52M10 66L9 53", INK, 4.5)


def fist(c, colour):
    c.solid("M-13 2C-10-6 10-6 13 2C24 12 27 26 26 42C26 60 14 66 0 66C-16 66-26 58-26 42C-27 26-22 12-13 2Z", colour,
            outline=FINE_LINE, depth=9)
    c.stroke("M-9 64V50M7 65V52M25 40C14 44 6 36 7 26", INK, 4.5)
