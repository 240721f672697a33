"""Level four: the girl and the dufus meet the natives under the coconut palms."""

from functools import partial

from drawkit import *
from drawkit.materials.foliage import bush, coconut, frond, grass, leaf, plant
from drawkit.materials.ground import sand_grains
from shared.crew import cheering
from shared.crew.parts import Pose
from shared.natives.figure import COCONUT, PINEAPPLE, RADISH, TOADSTOOL, side_figure
from shared.parrot import parrot

from .stage import LEFT, RIGHT, backdrop, band, rays, rolling, standing, tall_palm, wash

_MIST = "#bdf0b4"
_EARTH = tone("#e8c47c", "#c99a55")
_WAVING = Pose(lean=-3, near_arm=(30, -60, 0), far_arm=(-92, -50, 0), near_leg=(8, 0, -8), far_leg=(-14, 8, 6))
_DANCING = Pose(lean=-4, near_arm=(80, 50, 0), far_arm=(-86, -40, 0), near_leg=(4, 0, -4), far_leg=(-60, 70, 0))


def _flower(c, x, y, radius, colour):
    for angle in range(-90, 270, 72):
        c.solid(ellipse(*polar(x, y, radius * 0.55, angle), radius * 0.52, radius * 0.42, angle), colour, outline=0)
    c.fill(star(x, y, radius * 0.5, radius * 0.2), tone(colour).shade)
    c.solid(circle(x, y, radius * 0.2), GOLD, outline=0)


def _vine(c, start, end, sag):
    vine = spline([start, ((start[0] + end[0]) / 2, max(start[1], end[1]) + sag), end])
    c.stroke(vine, DARK_LEAF.shade, 13)
    for index, (x, y, heading) in enumerate(vine.along(round(vine.length / 60))):
        leaf(c, [(x, y), polar(x, y, 76, heading + (55 if index % 2 else -55))], 40, LEAF, veins=0)


def _depths(c):
    wash(c, 0, 1200, "#8fe0c0", (0.5, "#e4fab8"), _MIST)
    for haze, first, pitch, y, scale in ((0.75, -500, 330, 1100, 0.6), (0.45, -330, 540, 1160, 0.8)):
        with c.group(tint=(_MIST, haze)):
            for index, x in enumerate(range(first, RIGHT, pitch)):
                tall_palm(c, x, y, scale + index % 3 * 0.06, flip=index % 2 == 0)
                bush(c, x + 130, y + 20, pitch * 1.3, 220 + index % 3 * 50, seed=index)
    ground = rolling(1150, 16, 380, 2)
    c.fill(ground, LEAF)
    c.fill(rolling(1220, 22, 300, 4), vertical(1200, 1540, _EARTH, _EARTH.shade))
    sand_grains(c, band(1260), _EARTH, density=1.4, scale=1.3)
    for seed, x in enumerate(range(LEFT, RIGHT, 130)):
        grass(c, x, 1200 + x % 37, 50 + x % 31, DARK_LEAF if seed % 3 else LEAF, seed=seed)
    rays(c, (300, -700), range(38, 110, 10), 4, 2400, GLOW, 0.6)


def _canopy(c):
    for start, end, sag in (((-400, 0), (520, 0), 250), ((420, 0), (1300, 0), 190), ((1420, 0), (2500, 0), 270)):
        _vine(c, start, end, sag)
    for seed, x in enumerate(range(LEFT, RIGHT + 200, 290)):
        with c.at(x, -70, 180):
            plant(c, 0, 0, 230 + seed % 3 * 50, DARK_LEAF, seed=seed, blade=frond if seed % 2 else leaf)
    with c.at(1150, 210, -8, 0.8):
        parrot(c)


@backdrop("a_natives")
def jungle(c):
    _depths(c)
    for x, flip in ((-120, False), (2170, True)):
        tall_palm(c, x, 1270, 0.95, flip)
        for dx, dy in ((10, 0), (90, 4), (50, 46)):
            coconut(c, x + (-dx if flip else dx), 350 + dy, 44, dx)
    _canopy(c)
    for native, pose, x, y, scale in ((RADISH, _WAVING, -230, 1340, 0.44), (PINEAPPLE, _WAVING, 260, 1360, 0.47),
                                      (TOADSTOOL, _DANCING, 700, 1372, 0.22), (COCONUT, _DANCING, 1010, 1372, 0.22)):
        standing(c, partial(side_figure, native=native, pose=pose), x, y, scale)
    standing(c, cheering.dufus_cheering, 2270, 1350, 0.72, flip=True)
    standing(c, cheering.girl_cheering, 1770, 1360, 0.92, flip=True)
    for x, y, angle in ((1270, 1350, 10), (1356, 1356, -30), (1312, 1288, 40)):
        coconut(c, x, y, 44, angle)
    for seed, (x, colour) in enumerate(((-520, RED), (-40, "#ff7fb8"), (1500, TOPAZ), (2060, RED), (2560, "#ff7fb8"))):
        plant(c, x, 1580, 220 if x == 1500 else 300, seed=seed)
        _flower(c, x + 60, 1470, 60, colour)
