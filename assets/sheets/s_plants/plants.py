"""The jungle's bushes, in the colours of its leaves. The level stands them in groups on the ground, so each grows
from the middle of its foot; most fill their pictures to every side."""

import math

from drawkit import *
from drawkit.materials.foliage import frond, leaf

PLUM_LEAF = tone("#57507a", "#37325a", "#9189c0")
RED_LEAF = tone("#e5484d", "#a82a45", "#ff9a8e")
ROSE_LEAF = tone("#d63a6a", "#9a2150", "#ff8fb0")
TURQUOISE = tone("#2cc3c0", "#16889a", "#8febdf")
GOLDEN = tone("#f2c53d", "#c98a2a", "#fff09a")
STEM = tone("#6d8a3a", "#4c6a2c", "#a5c46a")


def _spine(angle, length, bend=0.0):
    """From the foot at the origin, leaning `angle` degrees from upright and curving a further `bend` degrees."""
    middle = polar(0, 0, length * 0.5, angle - 90)
    return [(0, 0), middle, polar(*middle, length * 0.52, angle + bend - 90)]


def _draw(c, leaves):
    for spine, width, colour, kind in leaves:
        if kind == "frond":
            frond(c, spine, width, colour, teeth=8, seed=round(spine[-1][0]))
        else:
            leaf(c, spine, width, colour, veins=kind)


def _bounds(leaves):
    """Where the leaves reach, found by drawing them once on a spare canvas."""
    spare = Canvas(*SPARE)
    with spare.at(SPARE[0] / 2, SPARE[1] - 20):
        _draw(spare, leaves)
    left, top, right, bottom = spare.image().getchannel("A").getbbox()
    return left - SPARE[0] / 2, top - SPARE[1] + 20, right - SPARE[0] / 2, bottom - SPARE[1] + 20


SPARE = (1600, 1000)


def _grow(c, leaves, box=None):
    """Draws (spine, width, colour, kind) from back to front, stretched to fill the box (by default the picture)."""
    left, top, right, bottom = _bounds(leaves)
    box = box or (0, 0, c.width, c.height)
    scale = (box[2] / (right - left), box[3] / (bottom - top))
    with c.at(box[0] - left * scale[0], box[1] - top * scale[1], scale=scale):
        _draw(c, leaves)


def _fan(count, spread, lengths, widths, colours, kind=3, bends=0.0, seed=0):
    """Leaves fanned about the upright, the outer ones first."""
    chance, leaves = seeded(seed), []
    order = sorted(range(count), key=lambda i: -abs(i - (count - 1) / 2))
    for i in order:
        share = i / max(1, count - 1) * 2 - 1
        length = lerp(lengths[0], lengths[1], 1 - abs(share)) * chance.uniform(0.92, 1.05)
        angle = share * spread + chance.uniform(-4, 4)
        leaves.append((_spine(angle, length, share * bends), length * widths, colours[i % len(colours)], kind))
    return leaves


@picture("plant_black")
def plant_black(c):
    """Broad plum-dark leaves, low and wide."""
    _grow(c, _fan(7, 72, (190, 250), 0.56, (PLUM_LEAF, tone("#6a5f8e", "#44396a", "#a69ad0")), 4, 12, "black"))


@picture("plant_black2")
def plant_black2(c):
    """Long dark blades, tall and narrow; it grows in the treasure cave."""
    leaves = _fan(7, 26, (380, 560), 0.16, (PLUM_LEAF, tone("#6a5f8e", "#44396a", "#a69ad0")), 3, 18, "black2")
    _grow(c, leaves, (2, 2, c.width - 6, c.height - 4))


@picture("plant_green")
def plant_green(c):
    """A young fern."""
    leaves = _fan(5, 30, (210, 300), 0.34, (DARK_LEAF, LEAF), "frond", 20, "green")
    _grow(c, leaves)


def _cordyline(c, seed, colours, stems, box=None):
    """Stems crowned with arching strap leaves, and a few leaves at their foot. `stems` are (lean, height)."""
    chance = seeded(seed)
    leaves = _fan(5, 60, (110, 150), 0.22, colours, 2, 30, (seed, "foot"))
    for lean, height in stems:
        top = polar(0, 0, height, lean - 90)
        leaves.append(([(0, 0), polar(0, 0, height * 0.5, lean * 0.6 - 90), top], 14, STEM, 0))
        crown = []
        for i in range(9):
            angle = -84 + i * 21 + chance.uniform(-6, 6)
            length = chance.uniform(120, 170) * (0.75 + 0.25 * math.cos(math.radians(angle))) * height / 360
            middle = polar(*top, length * 0.5, angle - 90)
            crown.append(([top, middle, polar(*middle, length * 0.52, angle * 1.45 - 90)], length * 0.24,
                          colours[i % len(colours)], 2))
        leaves += sorted(crown, key=lambda item: -abs(item[0][-1][0] - top[0]))
    _grow(c, leaves, box)


@picture("plant_red1")
def plant_red1(c):
    """A red plant on a tall stem."""
    _cordyline(c, "red1", (RED_LEAF, tone("#f06a5a", "#b83a45", "#ffb0a0")), ((-8, 300), (10, 420), (-2, 210)),
               (0, 0, 211, c.height))


@picture("plant_red2")
def plant_red2(c):
    _cordyline(c, "red2", (ROSE_LEAF, RED_LEAF), ((8, 330), (-10, 430), (4, 230)))


@picture("plant_red3")
def plant_red3(c):
    """A low bush of red leaves."""
    _grow(c, _fan(9, 70, (150, 200), 0.42, (RED_LEAF, ROSE_LEAF, tone("#f06a5a", "#b83a45", "#ffb0a0")), 3, 10,
                  "red3"))


@picture("plant_tirq")
def plant_tirq(c):
    """Slender turquoise spears."""
    _grow(c, _fan(5, 16, (200, 260), 0.2, (TURQUOISE, tone("#4fd6cf", "#1f9aa5", "#b0f5ea")), 2, 8, "tirq"))


@picture("plant_yellow")
def plant_yellow(c):
    """Tall golden blades with green feet."""
    leaves = _fan(7, 18, (380, 540), 0.15, (GOLDEN, tone("#e0b02c", "#b07a22", "#fbe78a")), 2, 14, "yellow")
    _grow(c, _fan(4, 40, (120, 160), 0.22, (DARK_LEAF, LEAF), 2, 20, "yellow foot") + leaves)
