"""The gold cave in four layers of two pictures each, from the rocks that frame it in front to its far wall."""

import math

from drawkit import *
from drawkit.materials.ground import rock
from drawkit.materials.treasure import sparkle

from pictures.levels.treasure.part1.stone import grain

from .hoard import CAVE_ROCK, area, heap

_WARM_HAZE = "#ffcf7a"
POOL = -20  # the middle of the pool below the waterfall, from layer 3's middle, in its pictures' pixels


def _natural(shape, seed, amount=9):
    """A polygon's straight sides broken into a rock's knobbly edge, a little larger than the polygon."""
    chance = seeded("natural", seed)
    a, b, p, q = (chance.uniform(25, 45) for _ in range(4))
    return shape.grown(amount).warped(
        lambda x, y: (x + amount * math.sin(y / a + p), y + amount * 0.8 * math.sin(x / b + q)), step=6)


def _stone(c, shape, colours, seed, glow_from=None):
    """Cave rock, with the gold's warm light on the face that looks down at it."""
    with c.clip(shape):
        rock(c, shape, colours, seed=seed, cracks=3, depth=min(40, shape.thickness * 0.35))
        with c.at(scale=2):  # the stone's pits and strata, at twice the door's size
            grain(c, shape.scaled(0.5, about=(0, 0)), colours, seed, 1.6)
        _veins(c, shape, seed)
    if glow_from:
        with c.clip(shape):
            x, y, radius = glow_from
            c.fill(shape, radial((x, y), radius, with_alpha(_WARM_HAZE, 0.45), with_alpha(_WARM_HAZE, 0)))


def _veins(c, shape, seed):
    """Threads of gold ore through the rock, each with a glint."""
    chance = seeded("veins", seed)
    left, top, right, bottom = shape.bounds
    for x, y in shape.grown(-30).scatter(max(1, int(shape.figure.area / 160000)), (seed, "veins"), 160):
        points = [(x, y)]
        for _ in range(4):
            points.append(polar(*points[-1], chance.uniform(30, 60), chance.uniform(-40, 40) + 20))
        vein = taper(spline(points), 2, 12, 7, 2)
        c.fill(vein.moved(2, 2), darker(GOLD.shade, 0.4), 0.6)
        c.fill(vein, GOLD.base)
        c.fill(vein.scaled(0.7), GOLD.light, 0.7)
        sparkle(c, *points[2], 10, glow=0.5)


def _stalactite(x, top, width, length, seed):
    chance = seeded("stalactite", seed)
    lean = chance.uniform(-0.15, 0.15) * width
    return blob([(x - width / 2, top - 20, "corner"), (x + width / 2, top - 20, "corner"),
                 (x + width * 0.32, top + length * 0.45), (x + lean + width * 0.06, top + length, "corner"),
                 (x - width * 0.3, top + length * 0.5)])


@picture("depth1_left.png", (1849, 1075))
def depth1_left(c):
    """The near left: the cave's ceiling, a stalactite and a stalagmite, a great pillar, and a heap of gold in front."""
    ceiling = blob([(-40, -40, "corner"), (1900, -40, "corner"), (1900, 40), (1500, 70), (1200, 60), (990, 110),
                    (700, 90), (420, 130), (180, 100), (-40, 140, "corner")])
    pillar = _natural(area("1b", "left"), "1b", 11) | blob([(760, 0, "corner"), (1030, 0, "corner"), (1040, 120),
                                                          (1010, 240), (770, 240), (780, 100)])
    spike = _natural(area("1c", "left"), "1c", 6)
    drip = _natural(area("1d", "left"), "1d", 6) | blob([(580, 40, "corner"), (690, 40, "corner"), (668, 140),
                                                          (600, 140)])
    dark = tone(darker(CAVE_ROCK.base, 0.15), CAVE_ROCK.shade, CAVE_ROCK.light)
    for index, (shape, colours) in enumerate(((spike, CAVE_ROCK), (drip, CAVE_ROCK), (ceiling, dark),
                                              (pillar, CAVE_ROCK))):
        _stone(c, shape, colours, ("front", index), glow_from=(600, 1100, 900))
    # Over its right end the ceiling keeps to short drips: beyond it, at the back of the cave, the crowd cheers on its
    # ledge, and a long stalactite there would hang across their faces when the cave opens.
    for x, width, length in ((300, 80, 190), (420, 50, 120), (1180, 70, 160), (1330, 44, 100), (1560, 34, 34),
                             (1700, 28, 26)):
        _stone(c, _stalactite(x, 60, width, length, x), dark, ("drop", x))
    heap(c, area("1e", "left"), 21, "1e", outline=4.5, treasures=5)


@picture("depth1_right.png", (1359, 658))
def depth1_right(c):
    """The near right: a boulder with a heap of gold banked against it."""
    boulder = _natural(area("1a", "right"), "1a", 12)
    _stone(c, boulder, CAVE_ROCK, "1a", glow_from=(700, 700, 800))
    heap(c, area("1f", "right"), 21, "1f", outline=4.5, treasures=5)


def _far_heap(c, name, side, coin_radius, haze, outline, extend=None):
    shape = area(name, side)
    if extend:
        shape = shape | polygon(extend)
    heap(c, shape, coin_radius, name, outline=outline, haze=(_WARM_HAZE, haze), treasures=8)


@picture("depth2_left.png", (1933, 918))
def depth2_left(c):
    """A mountain of gold rising to the left."""
    # Beyond its tap area the mountain goes on down to the picture's edge.
    _far_heap(c, "2a", "left", 15, 0.08, 3.5, extend=[(560, 300), (300, 420), (0, 560), (0, 918), (560, 918)]
              + [(1933, 918), (1933, 856), (1870, 856), (1870, 918), (560, 918)])


@picture("depth2_right.png", (1799, 944))
def depth2_right(c):
    _far_heap(c, "2b", "right", 15, 0.08, 3.5, extend=[(1280, 170), (1520, 300), (1799, 420), (1799, 944),
                                                        (1280, 944)])


def _pool(c, x, y, width, height):
    """The water that the waterfall feeds, with the gold's light on it."""
    shape = ellipse(x, y, width, height)
    c.fill(shape, vertical(y - height, y + height, "#3fb9c9", SEA.shade))
    for index in range(5):
        ripple = ellipse(x + (index - 2) * width * 0.22, y - height * 0.2 + index % 2 * height * 0.35,
                         width * 0.12, height * 0.08)
        c.stroke(ripple, SEA.light, 3, 0.7)
    c.fill(ellipse(x - width * 0.2, y - height * 0.35, width * 0.35, height * 0.12), GOLD.light, 0.4, blur=4)


@picture("depth3_left.png", (799, 548))
def depth3_left(c):
    """A far heap on the left, and the near half of the pool below the waterfall."""
    _pool(c, POOL - 4.5 + 799, 520, 240, 40)
    _far_heap(c, "3a", "left", 8, 0.2, 2.5)


@picture("depth3_right.png", (799, 548))
def depth3_right(c):
    _pool(c, POOL + 4.5, 520, 240, 40)
    _far_heap(c, "3b", "right", 8, 0.2, 2.5)
