"""The opening that every door of the maze shares, so that one mask hides a character behind any door's jamb.

The level lays the mask over a door by the door's right edge and its middle height, so every door has its opening
the same way from those two: jambs `JAMB` wide, the top of the arch `APEX` above the middle, a round arch.
Positions are in door units, x from the door's right edge (negative), y from its middle (down).
"""

from drawkit import *

JAMB = 52
APEX = 120  # above the door's middle
NOMINAL_WIDTH = 265

MASK_SIZE = (484, 371)
MASK_HEIGHT = 416  # what the level stretches the mask's height to
MASK_DROP = (MASK_HEIGHT - MASK_SIZE[1]) / 2 * MASK_HEIGHT / MASK_SIZE[1]  # the mask's middle lies this far below the door's


def opening(width, height):
    """The opening in picture units of a door `width` by `height`, with its top-left corner at the origin."""
    half = width / 2 - JAMB
    apex = height / 2 - APEX
    spring = apex + half
    return path(f"M{JAMB} {height + 10}V{spring}A{half} {half} 0 0 1 {width - JAMB} {spring}V{height + 10}Z")
