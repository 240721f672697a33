"""What the eight loading pictures share. They are drawn in the screen's coordinates.

The board and its ribbon hide the middle, so the action lies in the lower corners, below the board and along the top.
A 4:3 screen shows x from 0 to 2048; the widest ones crop the picture at y = 1370.
"""

from drawkit import *
from drawkit.materials.weather import cloud
from shared import palm

LEFT, RIGHT, BOTTOM = -580, 2630, 1540
_HALF_SIZE = (1120, 1075)
_SCALE = 0.7
_SCREEN_MIDDLE = 1024


def backdrop(level):
    """Declares `draw(canvas)` as the two halves of a level's picture."""
    def decorate(draw):
        @variants({f"{level}_left.jpg": _HALF_SIZE[0], f"{level}_right.jpg": 0}, _HALF_SIZE)
        def half(c, middle):
            with c.at(middle - _SCREEN_MIDDLE * _SCALE, scale=_SCALE):
                draw(c)
        return draw
    return decorate


def band(top, bottom=BOTTOM):
    return rect(LEFT, top, RIGHT - LEFT, bottom - top)


def wash(c, top, bottom, *stops):
    c.fill(band(top, bottom), vertical(top, bottom, *stops))


def rolling(y, height, pitch, seed=0, to=BOTTOM):
    """Hills right across the picture round the level `y`, filled down (or up) to `to`."""
    chance = seeded(seed)
    crest = [(x, y + height * chance.uniform(0.3, 1) * (-1) ** step)
             for step, x in enumerate(range(LEFT - pitch, RIGHT + 2 * pitch, pitch))]
    return blob([(crest[0][0], to, "corner"), (*crest[0], "corner"), *crest[1:-1], (*crest[-1], "corner"),
                 (crest[-1][0], to, "corner")])


def rays(c, source, angles, spread, reach, colour=WHITE, alpha=0.25):
    for angle in angles:
        ray = polygon([source, polar(*source, reach * 1.1, angle), polar(*source, reach * 1.1, angle + spread)])
        c.fill(ray, radial(source, reach, colour, with_alpha(colour, 0)), alpha)


def clouds(c, *places, colour=CLOUD):
    for seed, (x, y, width) in enumerate(places):
        cloud(c, x, y, width, colour=colour, seed=seed + 1)


def tall_palm(c, x, y, scale, flip=False):
    """1500 high at scale 1."""
    with c.at(x, y, scale=scale, flip=flip):
        with c.at(-66, -1006):
            palm.trunk(c)
        with c.at(52, -1000, scale=1.4), c.at(-306, -392):
            palm.crown(c)


def standing(c, draw, x, y, scale, flip=False):
    """A figure on its shadow."""
    with c.at(x, y, scale=scale, flip=flip):
        c.shadow(0, -4, 190, 36, 0.3)
        draw(c)
