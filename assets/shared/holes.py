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
    """X marks the spot: two strokes of red paint, flat on the ground, dragged on with a brush that leaves streaks."""
    squash = (1, 0.48)
    spines = [path(d) for d in ("M-112 -88Q-10 -14 124 88", "M112 -90Q4 -4 -124 90")]
    widths = ((46, 62, 52), (44, 62, 54))
    strokes = [taper(spine, *width).scaled(*squash, (0, 0)) for spine, width in zip(spines, widths)]
    with c.at(*c.centre):
        with c.inside(strokes[0] | strokes[1], RED, rim=0.8, depth=9):
            for spine, stroke in zip(spines, strokes):  # the second stroke lies over the first
                with c.clip(stroke):
                    c.fill(stroke, RED)
                    for offset, colour, alpha in ((-17, RED.light, 0.85), (-8, RED.light, 0.5), (7, RED.shade, 0.4),
                                                  (16, RED.shade, 0.55)):
                        c.stroke(spine.moved(0, offset).scaled(*squash, (0, 0)), colour, 2.5, alpha)
