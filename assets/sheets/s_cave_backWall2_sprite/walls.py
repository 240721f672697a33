"""The first tile of the lava run's far wall, and every other one after it."""

from drawkit import *
from shared.cave_wall import tile


@picture("back_wall_top2")
def back_wall_top(c):
    tile(c, 0, upper=True)


@picture("back_wall_bot2")
def back_wall_bot(c):
    tile(c, 0, upper=False)
