"""The far wall of the lava run: two tiles that the run lays in turn, each an upper half over a lower half.

The two tiles are cut from one wall that repeats after both (the run sets each tile two columns into the one before),
so any tile meets the next without a seam. The wall is deep plum-red rock in ledges, with threads of lava running
down it and the glow of the lava lake rising from below.
"""

import functools
import math

from drawkit import *
from drawkit import Canvas
from shared.cave import DEEP, EMBER, LAVA, LAVA_CORE, SOOT, jagged, pits, strata, vein

TILE = 1600
STEP = TILE - 2
PERIOD = 2 * STEP
HALF = 768
HEIGHT = 2 * HALF - 1  # the upper half overlaps the lower by a row


def _wrapped(x):
    """The places to draw something at x so that it shows wherever the wall repeats."""
    return (x - PERIOD, x, x + PERIOD)


def _buttresses(c, chance):
    """Great ribs of rock that bulge out of the wall from the roof to the lava, with dark clefts between them."""
    count = 9
    for k in range(count):
        x = (k + chance.uniform(-0.2, 0.2)) * PERIOD / count
        width = chance.uniform(240, 360)
        sway = chance.uniform(-60, 60)
        spine = [(x, -40), (x + sway * 0.5, HEIGHT * 0.35), (x + sway, HEIGHT * 0.7), (x + sway * 0.6, HEIGHT + 40)]
        rib = taper(spine, width * 0.8, width, width * 0.9, width * 1.2)
        colours = tone(mix(DEEP.base, DEEP.light, chance.uniform(0.3, 0.5)), DEEP.shade, DEEP.light)
        for dx in (-PERIOD, 0, PERIOD):
            shape = rib.moved(dx, 0)
            c.fill(shape.grown(26).moved(24, 0), with_alpha(SOOT, 0.6), blur=14)  # the cleft beside it
            with c.inside(shape, colours, outline=0, depth=width * 0.22, rim=0.5) as area:
                for y in range(60, HEIGHT, 150):  # it is stacked of blocks
                    y += chance.uniform(-30, 30)
                    left, _, right, _ = area.bounds
                    edge = spline([(left, y + chance.uniform(-10, 10)), ((left + right) / 2, y - 10),
                                   (right, y + chance.uniform(-10, 10))])
                    c.fill(taper(edge.moved(0, 6), 3, 8, 3), darker(DEEP.shade, 0.1), 0.55)
                    c.fill(taper(edge, 2, 5, 2), colours.light, 0.45)
                # Round, lit from the upper left: a bright edge on its left, its right side turning into shade.
                c.fill(area - area.moved(-width * 0.35, 0), darker(DEEP.shade, 0.15), 0.7)
                c.fill(area - area.moved(-width * 0.18, 0), darker(DEEP.shade, 0.2), 0.35)
                c.fill(area - area.moved(width * 0.12, 0), mix(colours.light, EMBER, 0.45), 0.8)
                c.fill((area - area.moved(width * 0.3, 0)) - (area - area.moved(width * 0.12, 0)), colours.light, 0.2)


def _lava_fall(c, x, top, bottom, width):
    """A thin fall of lava down the wall, glowing."""
    spine = [(x, top), (x + 8, lerp(top, bottom, 0.4)), (x - 6, lerp(top, bottom, 0.75)), (x + 4, bottom)]
    fall = taper(spine, width * 0.5, width, width * 1.5)
    c.fill(fall.grown(width * 1.5), with_alpha(EMBER, 0.35), blur=width)
    c.fill(fall, vertical(top, bottom, LAVA.light, LAVA.base))
    c.fill(taper(spine, width * 0.15, width * 0.3, width * 0.4), LAVA_CORE, 0.8)


def _crystals(c, x, y, size):
    """A warm cluster of amber crystals glowing on a ledge."""
    colours = tone("#ffc46a", "#e08a3a", "#fff0c0")
    c.glow(x, y - size * 0.4, size * 1.3, colours.light, 0.45)
    for dx, tilt, length in ((-0.2, -34, 0.6), (0.2, 30, 0.55), (0, 0, 1), (0.08, 12, 0.75)):
        with c.at(x + dx * size, y, tilt):
            half = size * 0.12
            prism = polygon([(-half, 0), (-half, -size * length + half), (0, -size * length),
                             (half, -size * length + half), (half, 0)])
            with c.inside(prism, colours, outline=0, depth=half * 0.6):
                c.fill(rect(-half, -size, half * 0.7, size), colours.light, 0.7)


@functools.cache
def wall():
    c, chance = Canvas(PERIOD + STEP, HEIGHT), seeded("far wall")
    area = rect(0, 0, c.width, c.height)
    c.fill(area, vertical(0, HEIGHT, mix(DEEP.base, SOOT, 0.5), DEEP.base, mix(DEEP.base, EMBER, 0.45)))
    # Everything below repeats after PERIOD: marks are drawn at each place where the wall shows again.
    strip = rect(0, 0, PERIOD, HEIGHT)
    marks = Canvas(PERIOD, HEIGHT)
    for dx in (-PERIOD, 0, PERIOD):
        with marks.at(dx, 0):
            strata(marks, strip, DEEP, "far wall", 50, -2, 0.8, 0.5)
            pits(marks, strip, DEEP, "far wall", scale=1.4, alpha=0.7)
    for x, y in strip.grown(-40).scatter(14, "far blocks", 400):
        width, height = chance.uniform(120, 300), chance.uniform(70, 160)
        for at in _wrapped(x):
            block = lumpy(at, y, width / 2, height / 2, seed=(x, y), lumps=6, roughness=0.18)
            marks.solid(block, tone(mix(DEEP.base, DEEP.light, 0.2), DEEP.shade, DEEP.light), outline=0,
                        depth=height * 0.25, rim=0.4)
    _buttresses(marks, chance)
    for x, y in strip.grown(-60).scatter(10, "far veins", 500):
        points = jagged((x, y), chance.uniform(70, 110), chance.uniform(120, 260), chance.randint(4, 6), chance)
        for dx in (-PERIOD, 0, PERIOD):
            vein(marks, [(u + dx, v) for u, v in points], 9, 0.45)
    for x, top, bottom, width in ((700, 380, HEIGHT, 16), (1500, 620, HEIGHT, 11), (2300, 900, HEIGHT, 12),
                                  (2900, 160, HEIGHT, 9)):
        for at in _wrapped(x):
            _lava_fall(marks, at, top, bottom, width)
    for x, y, size in ((330, 1290, 90), (1450, 1050, 70), (2050, 1300, 110), (2650, 1140, 64)):
        for at in _wrapped(x):
            _crystals(marks, at, y, size)
    image = marks.image()
    c.paste(image, 0)
    c.paste(image, PERIOD)
    glow = rect(0, 0, c.width, c.height)
    c.fill(glow, vertical(HEIGHT - 900, HEIGHT, with_alpha(EMBER, 0), (0.55, with_alpha("#ff8a4a", 0.35)),
                          with_alpha("#ffc070", 0.85)))
    c.fill(glow, vertical(0, 420, with_alpha(SOOT, 0.45), with_alpha(SOOT, 0)))
    return c.image()


def tile(c, number, upper):
    """Tile `number` (0 or 1) of the pair, its upper or lower half."""
    c.paste(wall(), -number * STEP, 0 if upper else -(HALF - 1))
