"""The mask that the level stretches over the rod and over the anchor chain."""

from drawkit import *

WINDOW = 95  # the level's mask scales are sizes divided by this


@picture("mask_120.jpg", (120, 120))
def square_mask(c):
    """A white square in a black border."""
    c.fill(rect((c.width - WINDOW) / 2, (c.height - WINDOW) / 2, WINDOW, WINDOW), WHITE)
