"""The rocks of the shore: heaps of chiselled boulders, each listed from back to front."""

import math

from drawkit import *
from drawkit.materials.foliage import grass, plant
from shared.seashore import MOSS, barnacles, scallop, starfish

GREY = tone("#a8a0a2", "#706a80", "#ddd6cc")
WARM = tone("#bfa78e", "#8a7070", "#ecdcc0")


def _facets(c, corners, colours, chance):
    """A bevel from each edge to an inner face, lit by the way the edge looks."""
    shape = polygon(corners)
    (x, y), (width, height) = shape.centre, shape.size
    hub = (x - width * 0.13, y + height * 0.04)
    inner = [lerp(hub, corner, chance.uniform(0.56, 0.72)) for corner in corners]
    for i, (a, b) in enumerate(zip(corners[-1:] + corners, corners)):
        light = ((b[1] - a[1]) * -0.62 + (a[0] - b[0]) * -0.78) / math.dist(a, b)
        plane = polygon([inner[i - 1], lerp(hub, a, 1.2), lerp(hub, b, 1.2), inner[i]])
        c.fill(plane.grown(0.4), mix(colours.base, colours.light if light > 0 else colours.shade, abs(light) * 0.9))
        if light > 0.2:
            c.fill(taper(line(inner[i - 1], inner[i]), 0.5, 5, 0.5), lighter(colours.light), 0.8)
    return inner


def _weathering(c, shape, inner, colours, chance):
    """Strata, pits and a crack."""
    size, seed = shape.thickness, chance.random()
    for x, y in shape.scatter(round(size / 26), seed, size * 0.55):
        half = size * chance.uniform(0.18, 0.34)
        seam = line((x - half, y + half * 0.16), (x - half * 0.1, y + 2), (x + half * 0.15, y - 5), (x + half, y - 9))
        c.fill(taper(seam.moved(0, 4), 0.5, 4, 0.5), colours.light, 0.55)
        c.fill(taper(seam, 0.5, 5, 0.5), darker(colours.shade, 0.1), 0.6)
    for x, y in shape.scatter(round(size / 11), seed + 1, 20):
        radius = chance.uniform(2, 5.5)
        c.fill(ellipse(x, y + 2, radius * 1.4, radius), colours.light, 0.5)
        c.fill(ellipse(x, y, radius * 1.4, radius), darker(colours.shade, 0.08), 0.55)
    if size > 70 and chance.random() < 0.7:
        points, heading = [chance.choice(inner[1:4])], chance.uniform(65, 115)
        for step in range(chance.randint(3, 5)):
            points.append(polar(*points[-1], size * chance.uniform(0.1, 0.24), heading + (-1) ** step * 28))
        branch = line(points[2], polar(*points[2], size * 0.2, heading + 55))
        c.fill(taper(line(*points), 1, 6, 0.5) | taper(branch, 4, 0.5), darker(colours.shade, 0.2), 0.7)


def _boulder(c, data, colours=GREY, moss=0):
    """`data` lists its corners clockwise; `moss` is how far a green cap reaches down from its top."""
    numbers = [int(number) for number in data.replace(",", " ").split()]
    corners, chance = list(zip(numbers[::2], numbers[1::2])), seeded(data)
    shape = polygon(corners)
    shape = shape.rounded(min(26, shape.thickness * 0.35), 10)
    with c.group(0.4, blend="atop"):
        c.fill(shape.grown(5).moved(9, 2), darker(colours.shade, 0.4))
    with c.inside(shape, colours, outline=0, depth=0):
        _weathering(c, shape, _facets(c, corners, colours, chance), colours, chance)
        foot, dark = shape.bounds[3], colours.shade
        c.fill(shape, vertical(foot - shape.thickness * 0.7, foot, with_alpha(dark, 0), dark), 0.4)
    if moss:
        _moss(c, shape, moss, chance)


def _moss(c, shape, depth, chance):
    left, top, right, _ = shape.bounds
    drips = [capsule((x, top - 30), (x, top + depth * chance.uniform(0.55, 1.1)), 17)
             for x in range(round(left), round(right), 27)]
    cap = (union(drips) & shape.grown(4)).rounded(6, 5)
    c.fill(cap.moved(3, 7) & shape, GREY.shade, 0.55)
    with c.inside(cap, MOSS, outline=0, depth=8, rim=0.9):
        for x, y in cap.scatter(12, depth, 18):
            c.fill(ellipse(x, y, 5, 3), chance.choice((MOSS.light, MOSS.shade)), 0.8)


@picture("rock_1")
def sea_stack(c):
    """A tall, mossy pillar with a shoulder."""
    grass(c, 232, 52, 48, seed=1)
    _boulder(c, "84 330, 112 108, 176 36, 290 44, 344 150, 378 400, 372 672, 70 672", moss=62)
    _boulder(c, "252 440, 300 352, 392 366, 440 470, 456 660, 400 684, 236 680", WARM)
    _boulder(c, "14 590, 58 486, 180 462, 268 540, 292 676, 220 698, 30 690")
    _boulder(c, "268 660, 306 622, 362 632, 386 684, 350 698, 272 697", WARM)
    barnacles(c, 372, 540)
    starfish(c, 140, 590, 34, 20)
    grass(c, 232, 695, 70, seed=2)


@picture("rock_2")
def twin_stack(c):
    """Two pillars that lean on each other."""
    _boulder(c, "190 300, 220 120, 280 60, 350 90, 392 330, 404 676, 180 676", WARM, moss=54)
    _boulder(c, "36 470, 76 270, 150 224, 226 290, 262 520, 250 696, 30 690")
    _boulder(c, "226 620, 280 556, 372 570, 410 660, 380 698, 222 696")
    barnacles(c, 96, 590)


@picture("rock_3")
def cairn(c):
    """Three boulders that a giant might have piled up, with a fern on top."""
    plant(c, 206, 112, 112, leaves=7, seed=3)
    _boulder(c, "10 560, 56 440, 190 408, 346 436, 406 560, 392 680, 220 692, 26 682")
    _boulder(c, "52 350, 96 252, 232 226, 338 270, 356 390, 296 456, 96 452", WARM)
    _boulder(c, "108 176, 150 100, 250 92, 304 160, 290 246, 210 268, 122 250", moss=48)
    _boulder(c, "280 660, 312 618, 376 624, 410 672, 384 694, 286 693", WARM)
    barnacles(c, 84, 580)
    grass(c, 48, 692, 76, seed=4)


@picture("rock_4")
def leaning_rock(c):
    """A broad slab with a smaller one against it."""
    _boulder(c, "96 250, 170 62, 264 8, 364 50, 430 250, 452 490, 380 516, 80 506", WARM, moss=64)
    _boulder(c, "8 420, 48 306, 150 276, 236 350, 262 500, 200 528, 20 518")
    _boulder(c, "340 480, 380 430, 446 440, 476 500, 446 526, 342 524")
    starfish(c, 322, 310, 32, 50)
    barnacles(c, 90, 420)
    grass(c, 290, 524, 78, seed=5)


@picture("rock_5")
def sword_rock(c):
    """The beach ties a rope over its peak, and sinks a sword behind the notch to the right of that."""
    _boulder(c, "320 130, 362 64, 420 74, 470 170, 486 300, 440 326, 300 322", WARM)
    _boulder(c, "36 200, 106 82, 226 22, 306 10, 366 100, 402 290, 330 336, 50 330")
    _boulder(c, "4 290, 34 240, 96 236, 134 290, 120 336, 12 334", WARM)
    barnacles(c, 424, 226, 9)
    grass(c, 392, 335, 58, seed=6)


@picture("rock_6")
def low_rock(c):
    """Flat enough on top to sit on."""
    _boulder(c, "14 150, 74 40, 180 8, 292 26, 356 120, 368 246, 290 272, 28 264", WARM)
    _boulder(c, "268 226, 302 176, 366 180, 406 236, 388 274, 272 273")
    scallop(c, 232, 268, 24, 14)
    grass(c, 50, 272, 60, seed=7)
