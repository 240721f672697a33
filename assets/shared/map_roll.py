"""The rolled-up side of the treasure map, which three pictures of the fishing level must draw alike."""

from drawkit import *

SCALE = 10 / 7  # the level's, for the map's sheet; the loose parts of its rolls are shown unscaled
ROLL = 62
PAPER_LINE = 7


def roll(c, top, height):
    """An upright roll of parchment with a line down either side, its left line against x = 0."""
    left = PAPER_LINE / 2
    c.fill(rect(left, top, ROLL, height), linear((left, 0), (left + ROLL, 0), PARCHMENT.base, (0.3, PARCHMENT.light),
                                                 (0.7, PARCHMENT.base), PARCHMENT.shade))
    for x in (left, left + ROLL):
        c.stroke(line((x, top), (x, top + height)), INK, PAPER_LINE)
