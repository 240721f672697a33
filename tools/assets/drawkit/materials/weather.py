"""Clouds, smoke and the marks on water."""

import math

from .. import CLOUD, WHITE, circle, ellipse, lerp, path, rect, seeded, taper, union
from ..shapes import as_shape


def cloud(c, x, y, width, height=None, colour=CLOUD, seed=0):
    """A fair-weather cloud whose flat base is centred on (x, y)."""
    height, chance = height or width * 0.36, seeded(seed)
    count = max(3, round(width / height * 1.5))
    puffs = [rect(x - width / 2, y - height * 0.3, width, height * 0.3, height * 0.15)]
    for index in range(count):
        place = (index + 0.5 + chance.uniform(-0.12, 0.12)) / count
        radius = height * 0.46 * math.sin(math.pi * place) ** 0.7 * chance.uniform(0.8, 1)
        puffs.append(circle(x + lerp(-0.43, 0.43, place) * width, y - radius * 1.15, radius))
    puffs.append(ellipse(x, y - height * 0.26, width * 0.38, height * 0.25))
    c.solid(union(puffs).rounded(1, height * 0.015), colour, outline=0, depth=height * 0.16)


def puff(c, x, y, radius, colour=CLOUD, seed=0, outline=0):
    """A round billow of smoke, dust or foam."""
    chance, core = seeded(seed), circle(x, y, radius * 0.6)
    lobes = [circle(*core.at((i + chance.uniform(0, 0.4)) / 7)[:2], radius * chance.uniform(0.3, 0.4))
             for i in range(7)]
    c.solid(union(core, lobes), colour, outline=outline, depth=radius * 0.2)


def ripples(c, area, count, length=70, colour=WHITE, alpha=0.5, seed=0):
    """Little waves over an area of water, smaller towards its far (upper) edge."""
    area = as_shape(area).filled()
    _, top, _, bottom = area.bounds
    crest = union(taper(path(f"M{start} 0q25 14 50 0"), 2, 4.5, 2) for start in (-50, 0))
    for x, y in area.scatter(count, seed, length * 0.6):
        with c.at(x, y, scale=length / 100 * lerp(0.5, 1.4, (y - top) / (bottom - top))):
            c.fill(crest, colour, alpha)


def bubble(c, x, y, radius, colour=WHITE):
    shape = circle(x, y, radius * 0.95)
    c.fill(shape, colour, 0.18)
    c.stroke(shape, colour, radius * 0.1, 0.8)
    c.gleam(shape, 0.95)
