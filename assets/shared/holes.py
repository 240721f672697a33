"""The four stages of a dig hole, about the cross that marks it. The hole's pictures and its masks share them."""

from drawkit import ellipse

MIDDLE_X = -30  # where the chest comes up

# (half width, half depth, y of the near edge). The buried chest reaches up to y = 2, so the first three stages end
# above it; the last one uncovers it, and holds the risen chest, which stands at y = 60.
STAGES = {1: (105, 24, -2), 2: (160, 36, -1), 3: (210, 47, 0), 4: (262, 72, 62)}


def opening(stage):
    rx, ry, near_edge = STAGES[stage]
    return ellipse(MIDDLE_X, near_edge - ry, rx, ry)
