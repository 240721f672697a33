"""Rocks far out at sea, behind the course. Each stands on its lower edge, with its foot deep under the water.

They are scenery: no outline, few marks, and the hazy blue of things far away. The level shows them at their own
colours in the middle row and faded to a third in the back row, stretched at random.
"""

import math

from drawkit import *

FAR = tone("#a9b6cb", "#8493b0", "#d3dcea")
FAR_WARM = tone("#b6b6c4", "#8f8ea9", "#dcdce6")
FAR_MOSS = tone("#9cc2a8", "#7fa59b", "#c4dec6")
HAZE = "#dceaf2"


def _corners(data):
    numbers = [float(number) for number in data.replace(",", " ").split()]
    return list(zip(numbers[::2], numbers[1::2]))


def _stone(c, data, colours, seed, moss=0):
    """A far crag: broad planes lit from the upper left, a few strata, and haze rising from the sea."""
    chance = seeded("far", seed)
    # Corners on the picture's lower edge run on below it, so that the foot is neither rounded nor shaded.
    corners = [(x, y + 60 if y >= c.height - 4 else y) for x, y in _corners(data)]
    shape = polygon(corners).rounded(14, 8)
    (x, y), (width, height) = shape.centre, shape.size
    with c.inside(shape, colours, outline=0, depth=min(40, shape.thickness * 0.35)):
        hub = (x - width * 0.12, y - height * 0.08)
        inner = [lerp(hub, corner, chance.uniform(0.6, 0.75)) for corner in corners]
        for i, (a, b) in enumerate(zip(corners[-1:] + corners, corners)):
            light = ((b[1] - a[1]) * -0.62 + (a[0] - b[0]) * -0.78) / math.dist(a, b)
            plane = polygon([inner[i - 1], lerp(hub, a, 1.3), lerp(hub, b, 1.3), inner[i]])
            c.fill(plane.grown(0.5), colours.light if light > 0 else colours.shade, min(0.6, abs(light) * 0.6))
        for sx, sy in shape.scatter(round(shape.thickness / 18), seed, shape.thickness * 0.5):
            half = shape.thickness * chance.uniform(0.25, 0.5)
            seam = line((sx - half, sy + 4), (sx, sy), (sx + half, sy - 6))
            c.fill(taper(seam, 0.5, 5, 0.5), colours.shade, 0.35)
        for _ in range(3):  # crevices down the faces
            top_x, top_y = shape.scatter(1, chance.random())[0]
            points = [(top_x, top_y)]
            for step in range(4):
                points.append(polar(*points[-1], height * chance.uniform(0.05, 0.1), 90 + (-1) ** step * 14))
            c.fill(taper(line(*points), 1, 7, 3, 0.5) & shape.grown(-12), colours.shade, 0.55)
        if moss:
            left, top, right, _ = shape.bounds
            cap = union(capsule((mx, top - 20), (mx, top + moss * chance.uniform(0.4, 1.1)), 22)
                        for mx in range(round(left), round(right), 34)) & shape
            c.solid(cap.rounded(8, 8), FAR_MOSS, outline=0, depth=10)
        bottom = c.height
        c.fill(shape, vertical(bottom - min(height * 0.6, 420), bottom, with_alpha(HAZE, 0), with_alpha(HAZE, 0.7)))


@picture("rock_back1")
def sea_stack(c):
    """A tall stack with a shoulder, and a smaller one leaning on it."""
    _stone(c, "150 260, 196 96, 246 28, 306 36, 350 130, 372 300, 400 520, 410 898, 120 898, 130 520",
           FAR, 1, moss=46)
    _stone(c, "300 560, 366 430, 430 410, 486 470, 512 640, 516 898, 300 898", FAR_WARM, 2)
    _stone(c, "8 898, 20 700, 70 600, 150 580, 210 660, 230 898", FAR_WARM, 3)


@picture("rock_back2")
def arch(c):
    """A sea arch: two legs under one broad back, the sky through its window."""
    window = blob([(330, 818), (318, 640), (360, 520), (430, 480), (500, 520), (540, 640), (530, 818)])
    _stone(c, "20 818, 40 520, 90 330, 190 200, 320 150, 470 160, 600 210, 700 330, 760 520, 790 818",
           FAR, 4, moss=40)
    _stone(c, "560 420, 620 250, 700 220, 760 300, 790 460, 798 818, 600 818", FAR_WARM, 5)
    with c.group(blend="atop"):
        c.fill(window.grown(16).moved(6, 4), FAR.shade, 0.55)
    with c.group(blend="erase"):
        c.fill(window, WHITE)


@picture("rock_back3")
def islet(c):
    """A broad islet of two humps with a pinnacle beside it."""
    _stone(c, "640 300, 690 160, 744 110, 800 140, 840 260, 880 480, 900 758, 620 758", FAR_WARM, 6)
    _stone(c, "20 758, 40 470, 110 330, 220 250, 330 270, 400 340, 470 300, 560 330, 640 430, 700 758",
           FAR, 7, moss=56)
    _stone(c, "860 758, 872 560, 900 430, 930 420, 950 540, 956 758", FAR, 8)
