"""The rock band that the maze stacks every 539 units: the floor that the crew walk on, the front of its slab and,
below that, the wall of the floor beneath, where the doors stand.

The level sets the two halves back to back in the middle of the screen and mirrors the pair on every other band, so
the band is drawn once across both halves and cut; its top and bottom meet where a wall stands on a floor.
"""

import functools

from drawkit import *
from drawkit import Canvas
from shared.cave import (EMBER, SOOT, STONE, TOP, WALL, jagged, pebbles, pits, strata, vein)

HALF = 1400
WIDTH = 2 * HALF - 2  # the halves share the two middle columns
HEIGHT = 540
LIP = 62  # where the floor's top turns into the front of its slab
SLAB_FOOT = 168  # the slab's underside, above the tallest door


def _floor():
    return rect(-20, -20, WIDTH + 40, LIP + 20)


def _slab(chance):
    """The front of the slab, with a knobbly underside."""
    points = [(-40, LIP - 4, "corner"), (WIDTH + 40, LIP - 4, "corner"), (WIDTH + 40, SLAB_FOOT)]
    x = WIDTH + 40
    while x > -40:
        x -= chance.uniform(50, 130)
        points.append((x, SLAB_FOOT + chance.uniform(-8, 10)))
        if chance.random() < 0.3:
            points.append((x - 14, SLAB_FOOT + chance.uniform(16, 30)))
    points.append((-40, SLAB_FOOT, "corner"))
    return blob(points)


def _wall(c, chance):
    area = rect(-20, SLAB_FOOT - 30, WIDTH + 40, HEIGHT - SLAB_FOOT + 50)
    with c.inside(area, WALL, outline=0, depth=0):
        c.fill(area, vertical(SLAB_FOOT, HEIGHT, darker(WALL.base, 0.08), WALL.base, mix(WALL.base, EMBER, 0.16)))
        strata(c, area, WALL, "band wall", 52, -3, 1, 0.8)
        pits(c, area, WALL, "band wall", scale=1.1)
        # Blocks of rock stand out of the wall here and there, lit from the upper left.
        for x, y in area.grown(-60).scatter(16, "band blocks", 260):
            width, height = chance.uniform(90, 200), chance.uniform(50, 110)
            block = lumpy(x, y, width / 2, height / 2, seed=chance.random(), lumps=6, roughness=0.18)
            c.solid(block, tone(mix(WALL.base, WALL.light, 0.25), WALL.shade, WALL.light), outline=0,
                    depth=height * 0.3, rim=0.5)
        for x, y in area.grown(-40).scatter(12, "band veins", 300):
            vein(c, jagged((x, y), chance.uniform(60, 120), chance.uniform(60, 130), chance.randint(3, 5), chance),
                 chance.uniform(5, 8), 0.35)
        # The floor's shadow where the wall stands on it, and the slab's shadow under its lip.
        c.fill(area, vertical(HEIGHT - 40, HEIGHT, with_alpha(SOOT, 0), with_alpha(SOOT, 0.4)))
        c.fill(area, vertical(SLAB_FOOT - 10, SLAB_FOOT + 70, with_alpha(SOOT, 0.55), with_alpha(SOOT, 0)))


def _slab_face(c, chance):
    slab = _slab(chance)
    c.fill(slab.moved(10, 14), with_alpha(SOOT, 0.35), blur=6)
    with c.inside(slab, STONE, outline=0, depth=16) as area:
        c.fill(area, vertical(LIP, SLAB_FOOT + 20, STONE.base, mix(STONE.base, STONE.shade, 0.35)))
        strata(c, area, STONE, "band slab", 30, -2, 0.8)
        pits(c, area, STONE, "band slab", scale=0.9)
        for x in range(0, WIDTH, 170):  # joints between the slab's blocks
            x += chance.uniform(-50, 50)
            c.fill(taper([(x, LIP + 4), (x + chance.uniform(-14, 14), SLAB_FOOT + 10)], 2, 4, 1),
                   darker(STONE.shade, 0.1), 0.45)
        c.fill(rect(-20, LIP - 4, WIDTH + 40, 9), STONE.light, 0.85)


def _top(c, chance):
    floor = _floor()
    with c.inside(floor, TOP, outline=0, depth=0) as area:
        c.fill(area, vertical(0, LIP, darker(TOP.base, 0.1), TOP.base, TOP.light))
        for y in range(10, LIP, 14):  # streaks that lie flat along the floor
            x = chance.uniform(-200, 0)
            while x < WIDTH:
                length = chance.uniform(60, 220)
                c.fill(taper([(x, y), (x + length, y + chance.uniform(-3, 3))], 0.5, 3, 0.5), TOP.shade, 0.35)
                x += length + chance.uniform(60, 260)
        pits(c, rect(0, 14, WIDTH, LIP - 20), TOP, "band top", scale=0.6, alpha=0.7)
        pebbles(c, rect(0, 18, WIDTH, LIP - 24), STONE, "band top", 40, (5, 11))
        # Where the wall above stands on the floor the light does not reach.
        c.fill(area, vertical(0, 22, with_alpha(SOOT, 0.45), with_alpha(SOOT, 0)))


@functools.cache
def _band():
    c, chance = Canvas(WIDTH, HEIGHT), seeded("maze band")
    _wall(c, chance)
    _slab_face(c, chance)
    _top(c, chance)
    return c.image()


@picture("rock_left")
def rock_left(c):
    """The left half of a band."""
    c.paste(_band())


@picture("rock_right")
def rock_right(c):
    """The right half, which shares the two middle columns with the left."""
    c.paste(_band(), -(HALF - 2))
