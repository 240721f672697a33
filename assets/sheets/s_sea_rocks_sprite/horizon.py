"""Rocks far out at sea, behind the course. Each stands on its lower edge, with its foot deep under the water.

They are scenery: no outline, and paler and bluer than the course rocks, but sunlit sea stacks all the same: layered
stone in warm bands, strongly lit on the left and shaded on the right, capped with grass and streaked white below the
ledges where the seabirds sit. The level shows them at their own colours in the middle row and faded to a third in
the back row, stretched at random.
"""

import math

from drawkit import *
from shared import sea_stone

FAR = tone("#d6a47a", "#8a5c6c", "#ffe4bc")
FAR_WARM = tone("#e2b286", "#9a6a76", "#fff0d2")
MOSS = tone("#8fcc62", "#4f9458", "#c8ee98")
BAND = "#b8784e"  # the warm layers in the stone
HAZE = "#e2eef4"
SKY_SHADE = "#4c5c94"  # the blue of the sky in the shade of a flank


def _layers(c, shape, chance, colours):
    """Warm layers across the stack, tilted a little, each with a lit top and a dark seam under it; white streaks
    running down from the ledges; and the sun on its left flank with its right flank in deep shade, so that the stack
    keeps its form even when the level fades it to a third."""
    left, top, right, bottom = shape.bounds
    width = right - left
    y = top + chance.uniform(40, 90)
    while y < bottom - 60:
        depth = chance.uniform(26, 60)
        tilt = chance.uniform(-0.05, 0.05)
        edge = [(x, y + tilt * (x - left) + 6 * math.sin(x / 47 + y)) for x in range(round(left) - 20,
                                                                                   round(right) + 40, 30)]
        band = polygon(edge + [(x, v + depth) for x, v in reversed(edge)])
        c.fill(band, BAND, chance.uniform(0.22, 0.4))
        seam = spline([(x, v + depth) for x, v in edge])
        c.fill(taper(seam, 0.5, 5, 0.5), darker(FAR.shade, 0.1), 0.45)
        c.fill(taper(spline(edge), 0.5, 4, 0.5), FAR.light, 0.6)
        y += depth + chance.uniform(50, 130)
    for x, y in shape.grown(-30).scatter(4, chance.random(), 140):
        length = chance.uniform(60, 160)
        streak = taper([(x, y), (x + chance.uniform(-4, 4), y + length * 0.5), (x + chance.uniform(-6, 6), y + length)],
                       7, 5, 1)
        c.fill(streak, "#fbfaf4", 0.55)
    c.fill(shape - shape.moved(width * 0.1, 4), colours.light, 0.75)
    c.fill(shape - shape.moved(-width * 0.32, 0), darker(mix(colours.shade, SKY_SHADE, 0.45), 0.12), 0.75)


def far_crag(c, data, colours, seed, moss=0):
    sea_stone.far_crag(c, data, colours, seed, moss, MOSS, HAZE, planes=0.9, haze_alpha=0.3,
                       marks=lambda c, shape, chance: _layers(c, shape, chance, colours))


@picture("rock_back1")
def sea_stack(c):
    """A tall stack with a shoulder, and a smaller one leaning on it."""
    far_crag(c, "150 260, 196 96, 246 28, 306 36, 350 130, 372 300, 400 520, 410 898, 120 898, 130 520",
             FAR, 1, moss=46)
    far_crag(c, "300 560, 366 430, 430 410, 486 470, 512 640, 516 898, 300 898", FAR_WARM, 2)
    far_crag(c, "8 898, 20 700, 70 600, 150 580, 210 660, 230 898", FAR_WARM, 3)


@picture("rock_back2")
def arch(c):
    """A sea arch: two legs under one broad back, the sky through its window."""
    window = blob([(330, 818), (318, 640), (360, 520), (430, 480), (500, 520), (540, 640), (530, 818)])
    far_crag(c, "20 818, 40 520, 90 330, 190 200, 320 150, 470 160, 600 210, 700 330, 760 520, 790 818",
             FAR, 4, moss=40)
    far_crag(c, "560 420, 620 250, 700 220, 760 300, 790 460, 798 818, 600 818", FAR_WARM, 5)
    with c.group(blend="atop"):
        c.fill(window.grown(16).moved(6, 4), FAR.shade, 0.55)
    with c.group(blend="erase"):
        c.fill(window, WHITE)


@picture("rock_back3")
def islet(c):
    """A broad islet of two humps with a pinnacle beside it."""
    far_crag(c, "640 300, 690 160, 744 110, 800 140, 840 260, 880 480, 900 758, 620 758", FAR_WARM, 6)
    far_crag(c, "20 758, 40 470, 110 330, 220 250, 330 270, 400 340, 470 300, 560 330, 640 430, 700 758",
             FAR, 7, moss=56)
    far_crag(c, "860 758, 872 560, 900 430, 930 420, 950 540, 956 758", FAR, 8)
