"""Chiselled boulders, faceted and weathered, with a cap of moss if wanted, and the outlines of the heaps that both the
shore and the jungle pile up of them."""

import math

from drawkit import *
from shared.seashore import MOSS as SHORE_MOSS

GREY = tone("#a8a0a2", "#706a80", "#ddd6cc")
WARM = tone("#bfa78e", "#8a7070", "#ecdcc0")

# Each heap from back to front, its boulders' corners clockwise.
SEA_STACK = ("84 330, 112 108, 176 36, 290 44, 344 150, 378 400, 372 672, 70 672",
             "252 440, 300 352, 392 366, 440 470, 456 660, 400 684, 236 680",
             "14 590, 58 486, 180 462, 268 540, 292 676, 220 698, 30 690",
             "268 660, 306 622, 362 632, 386 684, 350 698, 272 697")
SWORD_ROCK = ("320 130, 362 64, 420 74, 470 170, 486 300, 440 326, 300 322",
              "36 200, 106 82, 226 22, 306 10, 366 100, 402 290, 330 336, 50 330",
              "4 290, 34 240, 96 236, 134 290, 120 336, 12 334")
LOW_ROCK = ("14 150, 74 40, 180 8, 292 26, 356 120, 368 246, 290 272, 28 264",
            "268 226, 302 176, 366 180, 406 236, 388 274, 272 273")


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


def boulder(c, data, colours=GREY, moss=0, moss_colours=None):
    """`data` lists its corners clockwise; `moss` is how far a cap of `moss_colours` reaches down from its top."""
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
        _moss(c, shape, moss, moss_colours or SHORE_MOSS, chance)


def _moss(c, shape, depth, colours, chance):
    left, top, right, _ = shape.bounds
    drips = [capsule((x, top - 30), (x, top + depth * chance.uniform(0.55, 1.1)), 17)
             for x in range(round(left), round(right), 27)]
    cap = (union(drips) & shape.grown(4)).rounded(6, 5)
    c.fill(cap.moved(3, 7) & shape, GREY.shade, 0.55)
    with c.inside(cap, colours, outline=0, depth=8, rim=0.9):
        for x, y in cap.scatter(12, depth, 18):
            c.fill(ellipse(x, y, 5, 3), chance.choice((colours.light, colours.shade)), 0.8)
