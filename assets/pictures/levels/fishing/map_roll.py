"""The rolls that travel outward in the girl's hands while the treasure map opens."""

from drawkit import *
from shared.map_roll import SCALE, roll


@picture("map_roll.png", (100, 32))
def roll_slice(c):
    """A slice of the left roll, which the level stretches to the map's height."""
    with c.at(0, 0, scale=SCALE):
        roll(c, -c.height, 3 * c.height)
