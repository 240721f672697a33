"""The second tile of the lava run's far wall, which the run lays after the first."""

from drawkit import *
from shared.cave_wall import tile


@picture("back_wall_top")
def back_wall_top(c):
    tile(c, 1, upper=True)


@picture("back_wall_bot")
def back_wall_bot(c):
    tile(c, 1, upper=False)
