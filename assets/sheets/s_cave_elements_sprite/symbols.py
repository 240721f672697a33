"""The nine floor signs of the maze, painted on the front of each floor's slab.

Each differs from the others in outline as well as in colour: star, heart, leaf, fish, drop, crown, flower, moon and
skull. They are drawn about the origin within a radius of 56 and fitted to their frames, inside a cream halo that
lifts them off the rock.
"""

from drawkit import *
from drawkit.materials.faces import smile
from drawkit.materials.foliage import leaf

LINE = 4
HALO = 6


def _solid(c, shape, colour, **style):
    c.solid(shape, colour, outline=LINE, depth=8, rim=0.9, **style)


def _star(c):
    _solid(c, star(0, 4, 62, 28).rounded(5, 2), tone("#ffdf33", "#f0a818"))


def _heart(c):
    _solid(c, path("M0 -24C12 -54 54 -46 52 -10C50 16 18 34 0 52Z").symmetric().rounded(3), RUBY, highlight=0.8)


def _leaf(c):
    c.solid(taper("M-24 26L-40 42", 10, 9), DARK_LEAF, outline=LINE)
    leaf(c, [(-30, 32), (0, -4), (44, -42)], 66, tone("#6fdc48", "#3fb648"), veins=3, outline=LINE)


def _fish(c):
    orange = tone("#ff8f24", "#e0600f")
    _solid(c, union("M22 0L56 -30Q46 0 56 30Z", "M-20 -26Q-2 -52 18 -40L14 -14Z").rounded(2), orange)
    with c.inside("M-58 2C-38 -40 14 -40 34 0C14 38 -38 40 -58 2Z", orange, outline=LINE, depth=7):
        c.stroke("M-8 -34Q4 0 -8 34", WHITE, 10)
    c.solid(circle(-32, -6, 8), WHITE, outline=2.5, depth=0)
    c.fill(circle(-33, -6, 4), INK)


def _drop(c):
    _solid(c, path("M0 -58C14 -30 44 -4 44 20C44 44 24 58 0 58C-24 58 -44 44 -44 20C-44 -4 -14 -30 0 -58Z"),
           SAPPHIRE, highlight=0.9)


def _crown(c):
    purple = tone("#b070ff", "#8040d8")
    shape = path("M-52 34L-56 -30L-28 -2L0 -44L28 -2L56 -30L52 34Z").rounded(4, 2)
    with c.inside(shape, purple, outline=LINE, depth=8, rim=0.9):
        c.fill(rect(-60, 16, 120, 6), purple.light, 0.7)
    for x, y in ((-56, -34), (0, -48), (56, -34)):
        c.solid(circle(x, y, 9), GOLD, outline=3, highlight=0.8)


def _flower(c):
    _solid(c, union(circle(*polar(0, 0, 35, angle), 20) for angle in range(30, 390, 60)) | circle(0, 0, 30),
           tone("#ff8fd0", "#ee58ae"))
    c.solid(circle(0, 0, 15), GOLD, outline=LINE - 1)


def _moon(c):
    _solid(c, (circle(4, 0, 54) - circle(30, -14, 42)).rounded(3), tone("#37e0e6", "#14a8bc"))


def _skull(c):
    head = ellipse(0, -12, 48, 42) | rect(-27, 10, 54, 40, 12)
    c.solid(head.rounded(1, 6), WHITE, "#cfd8e6", outline=LINE, depth=7)
    for side in (-1, 1):
        c.fill(ellipse(side * 19, -9, 13, 15), INK)
        c.fill(circle(side * 19 - 4, -14, 4), WHITE)
    c.fill(path("M0 6L6 17H-6Z").rounded(2), INK)
    smile(c, 0, 29, 32)


SIGNS = {"symbol_1": (_star, (0, 2)), "symbol_2": (_heart, (0, 0)), "symbol_3": (_leaf, (2, 0)),
         "symbol_4": (_fish, (0, 0)), "symbol_5": (_drop, (0, 0)), "symbol_6": (_crown, (0, 6)),
         "symbol_7": (_flower, (0, 0)), "symbol_8": (_moon, (-4, 0)), "symbol_9": (_skull, (0, 0))}


@variants(SIGNS)
def sign(c, drawing):
    draw, (dx, dy) = drawing
    scale = min(c.width, c.height) / (2 * (58 + HALO + 2))
    with c.at(c.width / 2 + dx * scale, c.height / 2 + dy * scale, scale=scale), c.outlined(HALO, CREAM):
        draw(c)
