"""The brass and iron by which the crew's ship is known, wherever it is drawn."""

from drawkit import *
from drawkit.materials.wood import rivet

LAMPLIGHT = "#ffefa8"


def porthole(c, x, y):
    """88 across."""
    c.solid(circle(x, y, 44), GOLD, rim=1)
    c.solid(circle(x, y, 28), SAPPHIRE, outline=4, highlight=0.9)
    for angle in range(30, 360, 60):
        c.fill(circle(*polar(x, y, 36, angle), 3), GOLD.shade)


def cabin_window(c, x, y):
    """Arched and lit from within, 74 by 100."""
    pane = path("M-28 40V-12C-28-50 28-50 28-12V40Z").moved(x, y)
    c.solid(pane.grown(9), GOLD, outline=4, depth=5)
    with c.inside(pane, LAMPLIGHT, outline=4, depth=8):
        c.stroke(path("M0-50V40M-30 2H30").moved(x, y), DARK_WOOD, 5)


def lantern(c, x, y, glow=120):
    """The stern lantern, whose foot lies 54 below (x, y)."""
    with c.at(x, y):
        c.glow(0, 0, glow, alpha=0.8)
        with c.inside("M-36-36H36L24 44H-24Z", LAMPLIGHT, outline=5):
            c.stroke("M-13-36L-9 44M13-36L9 44", GOLD.shade, 4)
        c.solid(path("M-46-32Q-14-48-6-76H6Q14-48 46-32Z").rounded(3) | rect(-30, 40, 60, 14, 6), GOLD, rim=1)


def scroll(c, x, y):
    """The gilt curl in which the gunwale ends."""
    c.solid(circle(x, y, 30), GOLD, rim=1)
    c.stroke(path("M14 6C8 22-16 16-15-2C-13-16 6-16 6-3Q4 4-2 1").moved(x, y), GOLD.shade, 4)


# How far the anchor reaches to either side of its middle, and down from the top of its picture.
_ANCHOR_REACH = (202.5, 376)


def anchor_frame(c):
    """The anchor stretched a little to touch every edge of its picture, as the beach's and the ship's sheets hold it,
    whole: a frame of 411 by 381 that packs untrimmed."""
    half_width, height = _ANCHOR_REACH
    with c.at(c.width / 2, 0, scale=(c.width / 2 / half_width, c.height / height)), c.at(-205.5, 0):
        anchor(c)


def anchor(c):
    """The ship's anchor, upright, its middle at x 205.5."""
    with c.at(205.5, 0):
        fluke = path("M176 178Q206 232 197 284Q176 262 160 256Q140 254 112 258Q134 208 176 178Z").rounded(4)
        arm = taper("M0 334C70 334 138 306 164 232", 46, 36, 26)
        shank = path("M0 70H15L22 310L34 346L0 376Z").rounded(3)
        iron = union(fluke, arm, shank).symmetric().rounded(2, 10)
        c.solid(circle(0, 42, 29).stroked(18), STEEL, rim=1, depth=7)
        with c.inside(iron, STEEL, outline=6, rim=1, depth=14):
            for x, y, radius in ((-84, 322, 5), (-68, 332, 3), (104, 306, 4), (-4, 236, 4), (6, 250, 2.5)):
                c.fill(circle(x, y, radius), STEEL.shade)
        stock = union(taper([(-86, 116), (0, 112), (86, 116)], 20, 32, 20), circle(92, 116, 18).symmetric())
        c.solid(stock.rounded(1, 4), STEEL, outline=6, rim=1, depth=10)
        c.solid(rect(-25, 88, 50, 50, 12), GOLD, rim=1, depth=9)
        rivet(c, 0, 113, 9, GOLD)
