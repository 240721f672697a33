"""The coconut: a jolly green nut with a flower, riding on a big ripe one, with driftwood limbs."""

from drawkit import *

from . import face
from .parts import FINE_LINE, LINE, flower, leaf_fringe, sprig

LIME = Tone("#b5e05a", "#7fbb42", "#e2f79e")
_CHEEK = "#ffab8f"
_HUSK = Tone("#b0703c", "#844c28", "#d79c60")


def _ridges(c, *lines):
    for ridge in lines:
        c.fill(taper(ridge, 1, 7, 1), LIME.shade, 0.7)


def _stalk(c, x, y):
    """The papery cap by which the nut once hung, and its first shoots."""
    sprig(c, [(x, y - 6), (x - 44, y - 30), (x - 104, y - 22)], 36, DARK_LEAF, veins=2)
    sprig(c, [(x, y - 6), (x + 40, y - 32), (x + 92, y - 30)], 34, veins=2)
    cap = path("M0-14C30-14 56-2 66 18Q44 24 34 14Q20 34 0 34Z").symmetric().moved(x, y)
    c.solid(cap, ROPE, outline=FINE_LINE, rim=0.7)


def front_head(c):
    nut = path("M0-196C100-196 174-140 174-54C174 34 96 82 0 82Z").symmetric()
    with c.inside(nut, LIME, outline=LINE, depth=20, rim=0.7):
        _ridges(c, [(-140, -110), (-156, -60), (-148, -10)], [(140, -110), (156, -60), (148, -10)])
        for side in (-1, 1):
            face.blush(c, side * 116, -40, colour=_CHEEK, alpha=0.9)
            face.eye_socket(c, side * 78, -110, LIME.light)
    c.solid(ellipse(0, -68, 25, 19), LIME.shade, outline=FINE_LINE, highlight=0.7)
    _stalk(c, 0, -184)
    flower(c, 134, -176, 42)


def side_head(c, screaming=False):
    nut = "M14-290C110-290 176-220 176-122C176-24 104 44 10 44C-90 44-160-24-160-122C-160-220-84-290 14-290Z"
    with c.inside(nut, LIME, outline=LINE, depth=22, rim=0.7):
        _ridges(c, [(-84, -210), (-116, -120), (-84, -20)], [(-52, -150), (-58, -80), (-34, -6)])
        face.blush(c, 20, -140, colour=_CHEEK, alpha=0.9)
        face.eye_socket(c, 78, -220, LIME.light, 1.04)
        face.side_mouth(c, 44, -96, screaming)
    c.solid(ellipse(176, -154, 27, 23), LIME.shade, outline=FINE_LINE, highlight=0.7)
    _stalk(c, -22, -274)
    flower(c, -76, -220, 48)


def _ripe_nut(c, shape, navel):
    """A hairy belly with the nut's three spots for buttons."""
    shape = path(shape)
    with c.inside(shape, _HUSK, outline=LINE, depth=30, rim=0.6):
        for index, (x, y) in enumerate(shape.scatter(70, seed=3, spacing=38)):
            hair = taper([(x, y - 24), (x * 1.04, y), (x * 1.02, y + 26)], 1, 6, 1)
            c.fill(hair, _HUSK.shade if index % 3 else _HUSK.light)
        c.fill(lumpy(*navel, 78, 84, seed=2, roughness=0.04), _HUSK.light)
        for dx, dy in ((-27, -22), (27, -22), (0, 30)):
            c.solid(ellipse(navel[0] + dx, navel[1] + dy, 15, 18), DARK_WOOD, outline=0, depth=5)


def front_body(c):
    _ripe_nut(c, "M0-396C90-396 174-270 174-110C174 30 110 95 0 95C-110 95-174 30-174-110C-174-270-90-396 0-396Z",
              (0, -80))
    leaf_fringe(c, [(-64, -378), (0, -372), (64, -378)],
                [(-166, -300), (-84, -252), (0, -240), (84, -252), (166, -300)], 70)


def side_body(c):
    _ripe_nut(c, "M-10-382C110-382 216-260 216-120C216 10 120 74 0 74C-120 74-200 0-200-130C-200-270-130-382-10-382Z",
              (132, -104))
    leaf_fringe(c, [(-90, -356), (0, -350), (80, -356)],
                [(-196, -268), (-106, -226), (0, -216), (108, -226), (200, -272)], 84)
