"""What the natives' parts have in common."""

from drawkit import *
from drawkit.materials.foliage import leaf
from drawkit.materials.wood import grain

LINE = 9  # shown at half size, this matches the crew's outline
FINE_LINE = 6.5
DRIFTWOOD = Tone("#f2cd8f", "#d6a062", "#ffeabd")
VINE = Tone("#9bd956", "#5fb148", "#cdf28f")
TEAL_PAINT = Tone("#2cc3c0", "#18949c", "#8febdf")
PLUM_PAINT = Tone("#a56be0", "#7a47b8", "#d5b0fa")


def sprig(c, spine, width, colour=LEAF, veins=3):
    """An outlined leaf."""
    leaf(c, spine, width, colour, veins, outline=FINE_LINE)


def leaf_fringe(c, roots, tips, width, colours=(DARK_LEAF, LEAF)):
    """Two layers of leaves, from places along the line `roots` to the points `tips`: a collar, a crown or a hem."""
    leaves = list(zip(spline(roots).along(len(tips)), tips))
    for layer, colour in enumerate(colours):
        for (x, y, _), tip in leaves[layer::2]:
            middle = lerp((x, y), tip, 0.5)
            bulge = (tip[0] - x) * 0.08
            sprig(c, [(x, y), (middle[0] + bulge, middle[1] - abs(bulge)), tip], width, colour)


def wood_grain(c, area, seed=0, colour=DRIFTWOOD):
    grain(c, area, colour, angle=90, seed=seed, scale=1.5)


def zigzag(c, left, right, y, pitch, colour, width=10, sag=0):
    """A painted zigzag that sags round a belly."""
    count = round((right - left) / pitch)
    points = [(lerp(left, right, i / count), y + (i % 2 - 0.5) * pitch + sag * (1 - (2 * i / count - 1) ** 2))
              for i in range(count + 1)]
    c.stroke(line(*points), colour, width)


def flower(c, x, y, radius, colour=RED):
    for petal in range(5):
        angle = petal * 72 - 80
        c.solid(ellipse(*polar(x, y, radius * 0.56, angle), radius * 0.46, radius * 0.38, angle), colour, outline=5.5,
                rim=0.7)
    c.solid(circle(x, y, radius * 0.27), GOLD, outline=5)
