"""Fair-weather clouds over the rocks, which the level lets drift slowly across its sky.

Each stands on its flat base, which the level keeps well above the horizon. The big one is near and white, with the
pale blue shade of the style under its puffs; the smaller ones are further off, flatter, and take on the sky's blue.
"""

import math

from drawkit import *

_FAR = tone("#eaf7fd", "#c2e2f5")
_FARTHEST = tone("#e0f2fb", "#b5d9ef")


def _heap(x, base, width, height, puffs, seed):
    """A heap of round puffs, biggest in its middle, over a flat base centred on (x, base)."""
    chance = seeded("sky", seed)
    shapes = [rect(x - width / 2, base - height * 0.3, width, height * 0.3, height * 0.15)]
    for index in range(puffs):
        place = (index + 0.5 + chance.uniform(-0.12, 0.12)) / puffs
        radius = height * 0.46 * math.sin(math.pi * place) ** 0.7 * chance.uniform(0.8, 1)
        shapes.append(circle(x + lerp(-0.43, 0.43, place) * width, base - radius * 1.15, radius))
    return union(shapes)


def _cloud(c, heaps, colours):
    """Heaps that share one base and one shade, so that they read as one cloud."""
    base = c.height - 8
    shape = union(_heap(x, base, width, height, puffs, seed) for x, width, height, puffs, seed in heaps)
    tallest = max(height for _, _, height, _, _ in heaps)
    c.solid(shape.rounded(1, 2), colours, outline=0, depth=tallest * 0.16)


@picture("cloud1")
def big_cloud(c):
    """A tall heap of puffs over a long base, with a smaller heap leaning on its right."""
    _cloud(c, ((250, 440, 210, 4, 1), (475, 250, 124, 3, 2)), CLOUD)


@picture("cloud2")
def middle_cloud(c):
    """Two heaps side by side, the left one higher."""
    _cloud(c, ((175, 310, 140, 4, 3), (355, 240, 100, 3, 4)), _FAR)


@picture("cloud3")
def small_cloud(c):
    """One round heap, small with distance."""
    _cloud(c, ((170, 300, 116, 4, 5),), _FAR)


@picture("cloud4")
def cloud_bank(c):
    """A long, low bank lying far off near the horizon."""
    _cloud(c, ((165, 300, 74, 6, 6), (370, 250, 62, 5, 7), (500, 130, 48, 3, 8)), _FARTHEST)
