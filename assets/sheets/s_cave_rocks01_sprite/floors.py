"""The floor blocks of the lava run, and a rock that stands further back.

The run chains blocks 1, 2 and 3 over and over, each overlapping the one before, and stands the granny 800 above
their feet. A floor may end on block 1 or block 3, so those two roll over into the lava at their right ends, and
block 1, which also starts every floor, at its left end; block 2 is always covered on the right.
"""

from drawkit import *
from shared.cave import MIDDLE, TOP
from shared.cave_floor import block

STAND = 800  # above a block's foot


@picture("floor_piece1")
def floor_piece1(c):
    block(c, c.height - STAND, "brink", "brink", 1)


@picture("floor_piece2")
def floor_piece2(c):
    block(c, c.height - STAND, "join", "join", 2)


@picture("floor_piece3")
def floor_piece3(c):
    block(c, c.height - STAND, "join", "brink", 3)


@picture("floor_piece4")
def floor_piece4(c):
    """A broad rock halfway back, flat on top where a pouch may lie."""
    block(c, 96, "brink", "brink", 4, MIDDLE, tone(mix(TOP.base, MIDDLE.base, 0.45), MIDDLE.base, TOP.base), 640)
