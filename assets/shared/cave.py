"""The stone and the glow inside the volcano: the same sunny red-brown rock as its slopes outside, warmed by lava.

Near rock is lit and rich, the walls behind it deeper and more plum-coloured, so that what a character stands on
always stands out from what lies behind it.
"""

import math

from drawkit import *
from drawkit.shapes import as_shape
from shared.lava import LAVA, LAVA_CORE

STONE = tone("#c07a52", "#8a4a3c", "#eab07e")  # the faces of near rock
TOP = tone("#eab27a", "#c4835e", "#ffdcaa")  # what a character stands on
WALL = tone("#a65a4c", "#7a3a44", "#cf8a6c")  # the walls of the maze's floors
DEEP = tone("#7e3447", "#521f3a", "#c0605a")  # the far wall of the lava run: darker and richer than rocks before it
MIDDLE = tone("#a35a58", "#79414c", "#c48472")  # rocks halfway back: between the far wall and near rock
MIDDLE_TOP = tone("#b36e64", "#90545a", "#cc8e78")
EMBER = "#ffb25e"
SOOT = "#4a2228"  # the darkest shadow inside the volcano: a warm brown, never black


def area_of(shape):
    return as_shape(shape).filled()


def strata(c, area, colours, seed=0, spacing=46, tilt=-5, scale=1, alpha=1):
    """Layers across stone: a lit lip over a dark seam, broken here and there. Use it within `inside`."""
    area, chance = area_of(area), seeded(seed, "cave strata")
    left, top, right, bottom = area.bounds
    y = top + chance.uniform(0, spacing)
    while y < bottom + spacing:
        x = left - 60 * scale
        while x < right:
            length = chance.uniform(120, 360) * scale
            rise = math.tan(math.radians(tilt + chance.uniform(-3, 3))) * length
            seam = spline([(x, y), (x + length * 0.5, y + rise * 0.5 + chance.uniform(-5, 5) * scale),
                           (x + length, y + rise)])
            c.fill(taper(seam.moved(0, 4 * scale), 0.5, 5 * scale, 0.5), colours.light, 0.42 * alpha)
            c.fill(taper(seam, 0.5, 6 * scale, 0.5), darker(colours.shade, 0.15), 0.5 * alpha)
            x += length + chance.uniform(30, 150) * scale
        y += spacing * chance.uniform(0.75, 1.25) * scale


def pits(c, area, colours, seed=0, count=None, scale=1, alpha=1):
    """The bubble holes of cooled lava."""
    area, chance = area_of(area), seeded(seed, "cave pits")
    count = count if count is not None else round(area.figure.area / (9000 * scale ** 2))
    for x, y in area.scatter(count, (seed, "cave pits")):
        radius = chance.uniform(2.5, 7) * scale
        c.fill(ellipse(x, y + radius * 0.45, radius * 1.5, radius), colours.light, 0.5 * alpha)
        c.fill(ellipse(x, y, radius * 1.5, radius), darker(colours.shade, 0.12), 0.6 * alpha)


def pebbles(c, area, colours, seed=0, count=20, size=(6, 16)):
    """Loose stones lying on a surface, each with its little shadow."""
    area, chance = area_of(area), seeded(seed, "cave pebbles")
    for x, y in area.scatter(count, (seed, "cave pebbles"), size[1] * 2.5):
        radius = chance.uniform(*size)
        c.fill(ellipse(x + radius * 0.3, y + radius * 0.4, radius * 1.2, radius * 0.4), with_alpha(SOOT, 0.25))
        c.solid(lumpy(x, y, radius, radius * 0.62, seed=chance.random()), colours, outline=0, depth=radius * 0.35,
                rim=0.5)


def vein(c, points, width=8, glow=0.45):
    """A crack in the rock with a thread of lava glowing at its bottom."""
    crack = line(*points)
    if glow:
        c.fill(taper(crack, width * 0.3, width * 1.2, width * 0.2).grown(width), with_alpha(EMBER, glow),
               blur=width * 0.9)
    c.fill(taper(crack, width * 0.25, width, width * 0.15), SOOT, 0.85)
    c.fill(taper(crack, width * 0.1, width * 0.42, 0.5), LAVA.base if glow else darker(SOOT, 0.1), 0.95)
    if glow:
        c.fill(taper(crack, 0.5, width * 0.16, 0.5), LAVA_CORE, 0.8)


def jagged(start, heading, length, steps, chance, swing=32):
    """The points of a crack that zigzags from `start` roughly along `heading`."""
    points = [start]
    for step in range(steps):
        points.append(polar(*points[-1], length / steps * chance.uniform(0.7, 1.3),
                            heading + (-1) ** step * chance.uniform(swing * 0.5, swing)))
    return points
