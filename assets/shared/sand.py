"""Sand that has been dug up, a little darker than the beach so that it shows against it."""

from drawkit import *

DUG_SAND = tone("#efc27a", "#cf9450", "#ffe9b0")


def clod(c):
    """A lump that flies from the shovel."""
    with c.inside(lumpy(0, 0, 15, 12, seed=3).fitted(1, 1, 32, 26, stretch=True), DUG_SAND, outline=0, depth=6, rim=1):
        for x, y in ((12, 11), (20, 15), (22, 8)):
            c.fill(circle(x, y, 1.4), DUG_SAND.shade)
