"""The rope that ties the leaning palm to its rock: whole, and in the two ends that the sword leaves."""

from drawkit import *
from drawkit.materials.rope import rope

WIDTH = 21
LINE = 4
TRUNK_X, TRUNK_WIDTH = 66, 78  # where the palm passes behind the knot's picture
HIDDEN_LENGTH = 72  # the straight rope's frame reaches this far beyond the trunk


def _rope(c, spine, width=WIDTH):
    rope(c, spine, width, outline=LINE)


def _frayed_end(c, x, y, heading):
    strands = (taper([(x, y), polar(x, y, length * 0.6, heading + turn * 0.6), polar(x, y, length, heading + turn)],
                     11, 8, 2) for turn, length in ((-36, 22), (34, 22), (-10, 28), (14, 26)))
    for strand in strands:
        c.solid(strand, ROPE.light, ROPE.base, outline=3)


def _knot(c, x, y):
    for turn in ("M-12 -12Q-16 2 -8 14", "M10 -14Q16 0 12 12", "M-3 -15Q2 0 2 15"):
        _rope(c, path(turn).moved(x, y), 16)


@picture("rope_straight")
def taut_rope(c):
    """From the knot on the rock to behind the palm's trunk."""
    _rope(c, line((c.width / 2, c.height - 12), (c.width / 2, HIDDEN_LENGTH)))


@picture("rope_rock")
def rope_round_rock(c):
    """Two turns from the rock's foot to a knot on its peak."""
    for turn in ("M30 372C10 280 14 120 52 36", "M56 364C36 280 38 130 66 40"):
        _rope(c, turn)
    _knot(c, 63, 27)


@picture("knot_tree")
def knot_on_palm(c):
    """Three turns round the trunk, and a loose end."""
    left, right = TRUNK_X - TRUNK_WIDTH / 2, TRUNK_X + TRUNK_WIDTH / 2
    _frayed_end(c, 172, 52, 10)
    _rope(c, f"M{right} 38Q140 26 152 40T172 52", 17)
    for y in (56, 37, 18):
        _rope(c, [(left, y - 3), (TRUNK_X, y + 7), (right, y - 3)])
    _knot(c, right + 8, 36)


@picture("rope_piece_top")
def upper_end(c):
    """It swings about (42, 11)."""
    _frayed_end(c, 28, 530, 90)
    _rope(c, [(39, 14), (32, 150), (20, 320), (28, 524)])


@picture("rope_piece_bot")
def lower_end(c):
    """It flops over about (4, 88)."""
    _frayed_end(c, 80, 30, -30)
    _rope(c, "M13 80Q38 46 76 32")
