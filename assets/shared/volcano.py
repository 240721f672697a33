"""The volcano of the bridge level: its warm stone, its lava and the glowing air over the chasm."""

import math

from drawkit import *
from shared.lava import CRUST, LAVA, LAVA_CORE, Flow, pool

# Sunny red-brown stone, warmed from below by the lava.
STONE = tone("#c07a52", "#8a4a3c", "#eab07e")
DARK_STONE = tone("#9c5a44", "#6e3a36", "#c98a66")
EMBER_LIGHT = "#ffb25e"

# The air over the chasm from the top of the level's sky to its foot, in level units (y 0 runs through the bridge). While
# the view rests, the top of the screen lies at OVERHEAD_Y, as it does over the entrance, whose pictures show this same
# air, so that the crossing opens under the entrance's sky: deep blue at the top of the screen, and deeper still where
# the view rises after the balloon, paling to the haze over the far rocks and warming to the lava's glow below them.
SKY_TOP, SKY_FOOT = -1770, 768
OVERHEAD_Y, OVERHEAD = -768, "#3c9de0"
LAKE_Y = 610  # the far shore of the lava lake below the bridge
_AIR = ((SKY_TOP, "#3393db"), (-1200, "#3899de"), (OVERHEAD_Y, OVERHEAD), (-616, "#5ab5ea"), (-464, "#92d0f0"),
        (-342, "#d2eee8"), (-236, "#ffeccb"), (-122, "#ffdcaa"), (-8, "#ffd094"), (300, "#ffb677"), (470, "#ff9f60"),
        (LAKE_Y - 4, "#ff9250"), (LAKE_Y, "#ffd06a"), (650, "#ffb44a"), (710, "#ff9a3a"), (SKY_FOOT, "#ff8a34"))


def air():
    """The chasm's air as a vertical gradient in level units; draw it under `c.at` to fit a picture."""
    span = SKY_FOOT - SKY_TOP
    return vertical(SKY_TOP, SKY_FOOT, *(((y - SKY_TOP) / span, colour) for y, colour in _AIR))


def strata(c, area, colours, seed=0, spacing=46, tilt=-6, scale=1):
    """Layers of stone across an area: a lit lip over a dark seam, broken here and there. Use it within `inside`."""
    area, chance = as_area(area), seeded(seed, "strata")
    left, top, right, bottom = area.bounds
    y = top + chance.uniform(0, spacing)
    while y < bottom + spacing:
        x = left - 60
        while x < right:
            length = chance.uniform(120, 380) * scale
            rise = math.tan(math.radians(tilt + chance.uniform(-3, 3))) * length
            wobble = chance.uniform(-6, 6) * scale
            seam = spline([(x, y), (x + length * 0.5, y + rise * 0.5 + wobble), (x + length, y + rise)])
            c.fill(taper(seam.moved(0, 4 * scale), 0.5, 5 * scale, 0.5), colours.light, 0.45)
            c.fill(taper(seam, 0.5, 6 * scale, 0.5), darker(colours.shade, 0.15), 0.55)
            x += length + chance.uniform(30, 140) * scale
        y += spacing * chance.uniform(0.75, 1.25) * scale


def pits(c, area, colours, seed=0, count=None, scale=1):
    """Bubble holes of cooled lava."""
    area, chance = as_area(area), seeded(seed, "pits")
    count = count or round(area.figure.area / (9000 * scale ** 2))
    for x, y in area.scatter(count, (seed, "pits")):
        radius = chance.uniform(2.5, 7) * scale
        c.fill(ellipse(x, y + radius * 0.45, radius * 1.5, radius), colours.light, 0.5)
        c.fill(ellipse(x, y, radius * 1.5, radius), darker(colours.shade, 0.12), 0.6)


_LAVA = Flow((LAVA.shade, LAVA.base, LAVA.light), 30, (16, 46), (0.28, 0.45), 16000, (10, 26), 0.8)


def lava(c, shape, seed=0, scale=1, crust=0.5):
    """A pool of molten rock: bright at heart, with drifting plates of dark crust edged in gold."""
    pool(c, shape, _LAVA, seed, scale, crust, "lava")


def as_area(shape):
    from drawkit.shapes import as_shape
    return as_shape(shape).filled()
