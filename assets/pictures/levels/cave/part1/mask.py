"""The mask that the maze lays over a character passing through a door."""

from drawkit import *
from shared.cave_door import APEX, JAMB, MASK_DROP, MASK_HEIGHT, MASK_SIZE, NOMINAL_WIDTH

INSET = 4  # the character is gone just before it reaches the jamb, so that it never overlaps the jamb's edge


@picture("mask.jpg", MASK_SIZE)
def door_mask(c):
    """White but for the wall right of the opening and above its right half: what lies beyond the door's arch."""
    width, height = MASK_SIZE
    stretch = MASK_HEIGHT / height
    middle, half = -NOMINAL_WIDTH / 2, NOMINAL_WIDTH / 2 - JAMB
    spring = -APEX + half
    arch = circle(middle, spring, half - INSET) | rect(middle, spring, half - INSET, 2000)
    white = rect(-2000, -2000, 2000 + middle, 4000) | (arch & rect(middle, -2000, 2000, 4000))
    # Door units from the door's right edge and middle height to mask pixels.
    with c.at(width, height / 2 - MASK_DROP / stretch, scale=(1, 1 / stretch)):
        c.fill(white, WHITE)
