"""The household items that the dufus throws at the octopus: a small keg and a wooden pail.

Each is drawn about its middle, so that the throw can hold, tip and spin the same drawing that then flies on its own.
Their pictures fill their frames to the edge: the level turns them about their middles.
"""

from drawkit import *
from drawkit.materials.wood import barrel as keg
from shared.items import bucket as pail

BARREL_SIZE = (63, 72)


def barrel(c, outline=4):
    """A keg 63 by 72, with its bung up."""
    width, height = BARREL_SIZE
    # The hoops stand 4 % of the staves' width beyond them on either side, with their outline, and touch the edges.
    staves = (width + 2 - 0.6 * outline) / 1.08
    keg(c, -staves / 2, -height / 2 + outline / 2, staves, height - outline, outline=outline, seed=7)


def bucket(c, outline=4):
    """A pail 59 by 58 with its iron handle up."""
    with c.at(0, -9):
        handle = path("M-25 0C-24-21 24-21 25 0")
        c.stroke(handle, INK, 2.2 * outline)
        c.stroke(handle, STEEL, outline * 0.8)
        for side in (-1, 1):
            c.solid(circle(side * 25, 1, 3.4), IRON, outline=outline * 0.5)
        pail(c, 48, 35, outline=outline)


@picture("barrel")
def barrel_frame(c):
    with c.at(c.width / 2, c.height / 2):
        barrel(c)


@picture("bucket")
def bucket_frame(c):
    with c.at(c.width / 2, c.height / 2 + 0.5):
        bucket(c)
