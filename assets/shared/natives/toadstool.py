"""The toadstool: a stacking toy of painted driftwood, under a cap so big that it slips over its eyes when it walks."""

from drawkit import *

from . import face
from .parts import DRIFTWOOD, FINE_LINE, LINE, PLUM_PAINT, TEAL_PAINT, leaf_fringe, wood_grain, zigzag


def _cap(c, shape, spots):
    with c.inside(shape, RED, outline=LINE, depth=18, rim=0.8):
        for x, y, radius in spots:
            c.fill(lumpy(x, y, radius, radius * 0.74, seed=x, roughness=0.07), CREAM)


def front_head(c):
    leaf_fringe(c, [(-84, 46), (0, 62), (84, 46)],
                [(-176, 100), (-122, 150), (-60, 176), (0, 186), (60, 176), (122, 150), (176, 100)], 66)
    with c.inside(ellipse(14, -168, 186, 38, 3), CREAM.shade, outline=LINE, depth=0):
        for x in range(-160, 200, 24):
            c.stroke(line((x * 0.6, -190), (x, -128)), ROPE.shade, 4)
    stump = path("M0-200H108C112-120 128-40 126 20C124 70 70 88 0 88Z").symmetric()
    with c.inside(stump, DRIFTWOOD, outline=LINE, depth=20):
        wood_grain(c, stump - ellipse(0, -60, 86, 130), seed=2)
        for side in (-1, 1):
            face.blush(c, side * 90, -48, 25)
            face.eye_socket(c, side * 43, -118, DRIFTWOOD.light)
    c.solid(ellipse(0, -66, 22, 19), WOOD, outline=FINE_LINE, highlight=0.7)
    _cap(c, "M-188-180C-170-246-80-277 20-277C120-277 204-232 221-164C210-146 150-168 14-174C-110-178-180-160-188-180Z",
         ((-112, -222, 30), (-18, -252, 27), (52, -208, 30), (128, -246, 24), (170, -194, 22), (-48, -196, 14)))


def side_head(c, screaming=False):
    stump = "M-96-240H116C120-160 136-100 134-44C132 8 84 27 14 27C-56 27-110 8-112-44C-114-100-100-160-96-240Z"
    with c.inside(stump, DRIFTWOOD, outline=LINE, depth=20) as wood:
        wood_grain(c, wood & rect(-120, -240, 110, 280), seed=4)
        face.blush(c, -6, -116, 25)
        face.side_mouth(c, 8, -82 if screaming else -70, screaming)
    c.solid(ellipse(136, -134, 34, 27), WOOD, outline=FINE_LINE, highlight=0.7)
    with c.at(0, -8 if screaming else 0):
        _cap(c, "M-202-176C-196-270-90-329 10-329C110-329 190-270 204-184C190-158 110-164 4-166"
                "C-100-168-190-146-202-176Z",
             ((-134, -222, 33), (-66, -292, 28), (-14, -218, 36), (66, -286, 30), (130, -218, 31), (62, -188, 13)))


def _rings(c, rings):
    """Each ring is (middle, half width, half height, paint), from the lowest up."""
    for index, (y, half_width, half_height, paint) in enumerate(rings):
        ring = rect(-half_width, y - half_height, 2 * half_width, 2 * half_height, min(half_height, 96) * 0.92)
        with c.inside(ring, paint, outline=LINE, depth=20, rim=0.7):
            if paint is DRIFTWOOD:
                wood_grain(c, ring, seed=index)
            elif index % 2:
                for x in range(-100, 101, 50):
                    c.fill(circle(x, y + 8 - abs(x) * 0.08, 11), CREAM)
            else:
                zigzag(c, -half_width, half_width, y, 29, CREAM, sag=8)


def front_body(c):
    _rings(c, ((-6, 146, 110, TEAL_PAINT), (-146, 132, 56, PLUM_PAINT), (-232, 120, 46, GOLD),
               (-346, 108, 84, DRIFTWOOD)))


def side_body(c):
    _rings(c, ((-38, 130, 79, TEAL_PAINT), (-150, 116, 52, PLUM_PAINT), (-232, 102, 46, GOLD),
               (-342, 86, 77, DRIFTWOOD)))
    leaf_fringe(c, [(-56, -410), (0, -404), (56, -410)],
                [(-128, -340), (-72, -304), (0, -296), (72, -304), (128, -340)], 62)
