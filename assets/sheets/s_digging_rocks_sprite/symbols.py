"""The nine symbols of the rotating rock, and their twins on the coconuts.

Each has a colour and a silhouette of its own, and none looks like another when its coconut lies on its side.
They are drawn about the origin, within a radius of 56.
"""

from drawkit import *
from drawkit.materials.faces import smile
from drawkit.materials.foliage import leaf

LINE = 4
HALO = 5
COCONUT_SHIFT = 10  # the game sets a mark this far left of its coconut's middle


def _solid(c, shape, colour, **style):
    c.solid(shape, colour, outline=LINE, depth=8, rim=0.9, **style)


def _star(c):
    _solid(c, star(0, 3, 60, 28).rounded(5, 2), tone("#ffdf33", "#f0a818"))


def _heart(c):
    _solid(c, path("M0 -22C12 -52 52 -44 50 -10C48 16 18 34 0 50Z").symmetric().rounded(3), RUBY, highlight=0.8)


def _fish(c):
    orange = tone("#ff8f24", "#e0600f")
    _solid(c, union("M20 0L50 -27Q42 0 50 27Z", "M-20 -24Q-2 -50 16 -38L12 -14Z", "M-10 24L10 40L12 14Z").rounded(2),
           orange)
    with c.inside("M-54 2C-36 -38 12 -38 32 0C12 36 -36 38 -54 2Z", orange, outline=LINE, depth=7):
        c.stroke("M-6 -32Q6 0 -6 32", WHITE, 10)
    c.solid(circle(-28, -6, 8), WHITE, outline=2.5, depth=0)
    c.fill(circle(-29, -6, 4), INK)


def _leaf(c):
    c.solid(taper("M-22 24L-37 39", 10, 9), DARK_LEAF, outline=LINE)
    leaf(c, [(-28, 30), (0, -4), (41, -39)], 64, tone("#6fdc48", "#3fb648"), veins=3, outline=LINE)


def _moon(c):
    _solid(c, (circle(2, 0, 51) - circle(26, -14, 40)).rounded(3), tone("#b070ff", "#8040d8"))


def _anchor(c):
    flukes = path("M24 18L48 -2L50 30Z").rounded(2).symmetric()
    bars = path("M0 -26V44M-21 -13H21M-40 18Q-30 45 0 45Q30 45 40 18").stroked(14)
    _solid(c, union(bars, flukes, circle(0, -39, 11).stroked(10)), tone("#3a8dff", "#2160d8"))


def _flower(c):
    _solid(c, union(circle(*polar(0, 0, 34, angle), 19) for angle in range(30, 390, 60)) | circle(0, 0, 30),
           tone("#ff8fd0", "#ee58ae"))
    c.solid(circle(0, 0, 15), CREAM, outline=LINE - 1)


def _skull(c):
    head = ellipse(0, -11, 45, 39) | rect(-25, 10, 50, 38, 11)
    c.solid(head.rounded(1, 6), WHITE, "#cfd8e6", outline=LINE, depth=7)
    for side in (-1, 1):
        c.fill(ellipse(side * 18, -8, 12, 14), INK)
        c.fill(circle(side * 18 - 4, -13, 4), WHITE)
    c.fill(path("M0 6L6 17H-6Z").rounded(2), INK)
    smile(c, 0, 27, 30)


def _spiral(c):
    coil = [polar(-2, 3, 3 + turn * 0.069, turn + 40) for turn in range(0, 631, 30)]
    c.solid(taper(coil, 14, 16, 17), "#2fe6d6", "#14b4bc", outline=LINE - 0.5, depth=4)


SYMBOLS = (_star, _heart, _fish, _leaf, _moon, _anchor, _flower, _skull, _spiral)


@variants({f"s{number}": draw for number, draw in enumerate(SYMBOLS, 1)})
def symbol(c, draw):
    """As it lies in its hole."""
    with c.at(*c.centre), c.outlined(HALO, CREAM):
        draw(c)


@variants({f"s{number}_c": draw for number, draw in enumerate(SYMBOLS, 1)})
def coconut_mark(c, draw):
    """As it is painted on a coconut."""
    with c.at(c.width / 2 + COCONUT_SHIFT, c.height / 2 + 12, scale=0.88), c.outlined(HALO, CREAM):
        draw(c)
