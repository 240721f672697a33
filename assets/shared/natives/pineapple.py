"""The pineapple: a stout, self-important fruit on a carved drum, with vine limbs. It is only ever seen on patrol."""

from drawkit import *

from . import face
from .parts import FINE_LINE, LINE, PLUM_PAINT, leaf_fringe, wood_grain, zigzag

RIND = Tone("#ffcb3d", "#ee9a26", "#ffee9c")


def side_head(c, screaming=False):
    leaf_fringe(c, [(-50, -270), (0, -286), (50, -280)],
                [(-190, -296), (-158, -372), (-92, -408), (-20, -411), (56, -408), (128, -384), (178, -322)], 62)
    fruit = path("M10-308C110-308 172-230 176-116C180 0 120 72 12 72C-96 72-156 0-152-116C-148-230-90-308 10-308Z")
    with c.inside(fruit, RIND, outline=LINE, depth=22, rim=0.7):
        with c.clip(fruit - ellipse(116, -130, 150, 164)):
            for offset in range(-496, 497, 62):
                for lean in (-1, 1):
                    c.stroke(line((offset - lean * 248, -372), (offset + lean * 248, 124)), RIND.shade, 6)
            for row in range(-10, 4):
                for x in range(-186 + (row + 1) % 2 * 31, 190, 62):
                    c.stroke(f"M{x - 6} {row * 31 + 3}l6-8 6 8", WOOD, 4.5)
        face.blush(c, 12, -146)
        face.eye_socket(c, 55, -230, RIND.light, 0.96)
        face.side_mouth(c, 44, -92, screaming)
    face.brow(c, 58, -284, -14 if screaming else 6, DARK_LEAF.shade, 66)
    c.solid(ellipse(174, -160, 36, 29), RIND.shade, outline=FINE_LINE, highlight=0.7)


def side_body(c):
    drum = path("M0-354C70-354 120-346 140-326C186-270 208-190 208-124C208-50 186 26 146 72C116 96 60 102 0 102Z")
    with c.inside(drum.symmetric(), WOOD, outline=LINE, depth=30, rim=0.6) as wood:
        wood_grain(c, wood, seed=1, colour=WOOD)
        belt = path("M-220-140Q0-90 220-140")
        c.stroke(belt, INK, 116)
        c.stroke(belt, PLUM_PAINT, 104)
        zigzag(c, -220, 220, -140, 44, GOLD, 14, sag=25)
        for y in (-268, 16):
            hoop = path(f"M-220 {y}Q0 {y + 50} 220 {y}")
            c.solid(hoop.stroked(24), ROPE, outline=5.5, depth=7)
            for x, along, _ in hoop.along(19):
                c.stroke(line((x - 5, along + 9), (x + 5, along - 9)), ROPE.shade, 4)
