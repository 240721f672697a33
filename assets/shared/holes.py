"""The four stages of a dig hole, about the cross that marks it. The hole's pictures and its masks share them."""

from drawkit import *

MIDDLE_X = -30  # where the chest comes up

# (half width, half depth, y of the near edge). The buried chest reaches up to y = 13, so each stage shows more of its
# lid; the last one holds the risen chest, which stands at y = 60.
STAGES = {1: (105, 26, 28), 2: (160, 38, 42), 3: (215, 52, 54), 4: (262, 72, 62)}


def opening(stage):
    rx, ry, near_edge = STAGES[stage]
    return ellipse(MIDDLE_X, near_edge - ry, rx, ry)


def cross(c):
    """X marks the spot: two strokes of red paint, flat on the ground."""
    with c.at(*c.centre):
        strokes = taper("M-112 -88Q-10 -14 124 88", 46, 62, 52) | taper("M112 -90Q4 -4 -124 90", 44, 62, 54)
        with c.inside(strokes.scaled(1, 0.48, (0, 0)), RED, rim=0.8, depth=9):
            for streak in ("M-108 -42L-44 -18", "M40 10L112 38", "M98 -40L44 -18", "M-46 16L-112 42"):
                c.fill(taper(streak, 0.5, 4, 0.5), RED.light, 0.8)
