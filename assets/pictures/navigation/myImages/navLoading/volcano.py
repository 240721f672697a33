"""Levels five and six: by balloon over the lava, and through the caves of the volcano."""

from drawkit import *
from drawkit.materials.ground import boulder, rock
from drawkit.materials.treasure import gem, sparkle
from shared import landmarks
from shared.crew import captain, cheering, girl, granny
from shared.crew.parts import Pose
from shared.gems import GEMS
from shared.landmarks import BASALT, LAVA
from shared.parrot import parrot

from .cavern import crystals, dripstones
from .stage import BOTTOM, backdrop, band, clouds, rolling, standing, wash

_CLIFF = tone("#a5788f", "#7c5578", "#d0a0a8")


def _ledge(c, left, right, top, colour, seed):
    """A rock with a flat top, standing in the lava."""
    face = polygon([(left, top), (right, top), (right - 14, top + 90), (right - 60, top + 150),
                    (right - 40, BOTTOM + 40), (left + 50, BOTTOM + 40), (left + 64, top + 170),
                    (left + 10, top + 80)]).rounded(16, 16)
    rock(c, face, colour, seed, cracks=3)
    with c.clip(face):
        c.fill(face, vertical(top + 60, BOTTOM, with_alpha(LAVA, 0), with_alpha(LAVA, 0.7)))
    c.solid(lumpy((left + right) / 2, top, (right - left) / 2 + 10, 40, seed, 18, 0.04),
            tone(colour.light, colour.base), outline=0, depth=12)


def _lava_lake(c, y, seed):
    wash(c, y - 360, y + 40, with_alpha(LAVA.light, 0), with_alpha(LAVA.light, 0.6))
    landmarks.lava(c, rolling(y, 14, 170, seed, BOTTOM + 60) & band(0, BOTTOM + 60).grown(60), seed, 1.4)


def _embers(c, seed):
    for x, y in band(200, 1400).scatter(60, seed, 110):
        c.glow(x, y, 26, LAVA.light, 0.6)
        c.fill(circle(x, y, 3 + x % 4), GOLD.light)


def _floating(c, figure, pose, hand, rise, colour):
    """A pirate standing on the origin, who hangs from a balloon by the hand at `hand`."""
    knot = (hand[0] + 10, hand[1] - rise)
    c.stroke(line(hand, knot), CREAM, 7)
    with c.at(*knot, 4, 1.15):
        landmarks.balloon(c, colour)
    figure(c, pose)


@backdrop("a_bridge")
def bridge(c):
    wash(c, 0, 1300, "#6fa0e8", (0.35, "#e8b4d8"), (0.7, "#ffcf94"), "#ffe9a0")
    clouds(c, (520, 110, 260), (-380, 330, 380), (2400, 250, 420), colour=tone("#fff0ec", "#f5c4cc"))
    c.fill(rolling(940, 150, 310, 5), "#e0b0b4")
    with c.group(tint=("#ffcfa8", 0.25)), c.at(1040, 1200, scale=(1.9, 1.55)):
        landmarks.volcano(c)
    c.fill(rolling(1130, 50, 190, 3), "#c98a94")
    _lava_lake(c, 1210, 1)
    landmarks.rope_bridge(c, (-60, 1290), (2110, 1290), 1.05)
    _ledge(c, -680, -30, 1290, _CLIFF, 1)
    _ledge(c, 2080, 2720, 1290, _CLIFF, 2)
    standing(c, cheering.dufus_cheering, -232, 1300, 0.68)
    rock(c, boulder(2260, 1304, 230, 150, 3), _CLIFF, 3)
    c.glow(2260, 1090, 220, EMERALD.light)
    gem(c, 2260, 1090, 76, *GEMS["green"])
    with c.at(230, 1230, 4, 0.74):
        _floating(c, girl.figure, Pose(nod=-8, near_arm=(60, 30, 0), far_arm=(-128, -36, 0), near_leg=(30, 50, 20),
                                       far_leg=(-24, 40, 10), face="happy"), (104, -478), 640, RED)
    with c.at(1720, 1250, -3, 0.6):
        _floating(c, captain.figure, Pose(nod=-6, near_arm=(70, 30, 0), far_arm=(-120, -40, 0), near_leg=(26, 40, 20),
                                          far_leg=(-30, 40, 10), face="happy"), (172, -654), 690, TOPAZ)
    for x, y, tilt, scale, colour in ((760, 210, -8, 0.9, SAPPHIRE), (1540, 200, 6, 0.62, RED),
                                      (2230, 620, 0, 0.7, EMERALD)):
        with c.at(x, y, tilt, scale):
            parrot(c, colour)
    _embers(c, 1)


def _lava_fall(c, x, top, width):
    c.glow(x, 800, 520, LAVA, 0.5)
    fall = taper([(x, top), (x + 10, 700), (x - 6, 1400)], width * 0.7, width, width * 1.3)
    with c.inside(fall, LAVA, outline=0, depth=14):
        for u, v in fall.scatter(26, x, 50):
            c.fill(taper([(u, v - 70), (u, v + 70)], 1, 13, 1), LAVA.light)


@backdrop("a_cave")
def cave(c):
    wash(c, 0, 1400, "#6a54a8", (0.6, "#9a68b8"), "#e884a0")
    for seed, (x, y) in enumerate(band(100, 1200).scatter(46, 2, 220)):
        c.solid(boulder(x, y, 170 + x % 90, 90 + y % 40, seed), with_alpha(BASALT.light, 0.14), outline=0, depth=0)
    for x in (-330, 1024, 2400):
        _lava_fall(c, x, -40, 130)
    dripstones(c, 200, 330, tone("#54408f"), 1)
    for x, light in ((20, LAVA), (2010, GEMS["cyan"][0])):
        with c.at(x, 1290):
            landmarks.cave_mouth(c, 330, 420, light)
    dripstones(c, 70, 250, BASALT, 2)
    _lava_lake(c, 1330, 2)
    for seed, (left, right, top) in enumerate(((-680, -400, 1240), (-240, 560, 1310), (760, 1000, 1350),
                                               (1150, 1350, 1300), (1500, 2280, 1310))):
        _ledge(c, left, right, top, BASALT, seed)
    for x, y, size, name in ((-520, 1250, 300, "magenda"), (-190, 1320, 170, "cyan"), (880, 1360, 170, "magenda"),
                             (2230, 1320, 220, "purple")):
        crystals(c, x, y, size, GEMS[name][0])
    with c.at(290, 1290, 6, 0.8):
        granny.figure(c, Pose(lean=6, nod=-6, near_arm=(70, -50, 0), far_arm=(-100, -40, 0), near_leg=(44, 0, 20),
                              far_leg=(-56, 0, 10), face="laughing"))
    standing(c, cheering.girl_cheering, 1760, 1320, 0.86, flip=True)
    c.glow(1250, 1200, 230, GEMS["cyan"][0].light)
    gem(c, 1250, 1210, 80, *GEMS["cyan"])
    sparkle(c, 1340, 1150, 26)
    _embers(c, 2)
