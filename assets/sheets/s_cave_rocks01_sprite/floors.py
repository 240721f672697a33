"""The floor blocks of the lava run, and a rock that stands further back.

The run chains blocks 1, 2 and 3 over and over, each overlapping the one before, and stands the granny 800 above
their feet. Every floor ends on block 3, whose top gives way 150 before its right end and whose rock rolls away into
the lava; inside a floor, block 1 covers that end, and the two lit tops meet. Block 1 starts every floor and drops
straight down at its left end; its right end, like block 2's, stays high, since another block always covers it.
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
