"""The floor blocks of the lava run, and a rock that stands further back.

The run chains blocks 1, 2 and 3 over and over, each overlapping the one before, and stands the granny 800 above
their feet. Every floor ends on block 3, so its top ends 340 before its right end, where the granny stops, and the
rock rolls away into the lava. Block 1 starts every floor and drops straight down at its left end; its right end,
like block 2's, stays high, since another block always covers it.
"""

from drawkit import *
from shared.cave import MIDDLE, MIDDLE_TOP
from shared.cave_floor import block

STAND = 800  # above a block's foot


@picture("floor_piece1")
def floor_piece1(c):
    block(c, c.height - STAND, "cliff", "join", 1)


@picture("floor_piece2")
def floor_piece2(c):
    block(c, c.height - STAND, "join", "join", 2)


@picture("floor_piece3")
def floor_piece3(c):
    block(c, c.height - STAND, "join", "brink", 3)


@picture("floor_piece4")
def floor_piece4(c):
    """A broad rock halfway back, flat on top where a pouch may lie."""
    block(c, 96, "cliff", "cliff", 4, MIDDLE, MIDDLE_TOP, 640, bumps=26, lean=36)
