"""The faces of the rotating rock's drums, and the hole in each."""

from drawkit import *
from shared import rotating_rock

STONE = tone("#cdb596", "#9c8272", "#f0e0c0")
GROOVE = "#7a6058"
JADE = tone("#3fc2ac", "#1f8f88", "#a4f2dc")
LINE = 6
ARROW = path("M-16 -36L26 0L-16 36Q-6 0 -16 -36Z").rounded(5)


def _carved(c, shape):
    c.fill(shape.moved(2, 3), STONE.light)
    c.fill(shape, GROOVE)


def _zigzag(c, y):
    teeth = [(x, y + (7 if index % 2 else -7)) for index, x in enumerate(range(-198, 199, 22))]
    _carved(c, line(*teeth).stroked(5) - circle(0, 0, 112))


def _face(c, row):
    """The arrows to either side of the hole tell a child which way it turns."""
    shape, half, chance = rotating_rock.outline(row).grown(-LINE / 2), row.height / 2, seeded(row.y)
    with c.inside(shape, STONE, outline=LINE, depth=17, rim=1):
        c.fill(shape, linear((-235, 0), (235, 0), (0, with_alpha(STONE.light, 0.1)), (0.22, with_alpha(STONE.light, 0.6)),
                             (0.55, with_alpha(STONE.base, 0)), (1, with_alpha(STONE.shade, 0.6))))
        for x, y in shape.scatter(34, row.y, 30):
            radius = chance.uniform(1.6, 4)
            c.fill(ellipse(x, y, radius * 1.4, radius), chance.choice((STONE.shade, STONE.light)), 0.7)
        for y in (-88, 86):
            _zigzag(c, y)
        rays = star(0, 0, 108, 92, 16).rounded(3)
        c.fill(rays.moved(4, 6), GROOVE, 0.55)
        c.solid(rays, STONE.light, STONE.base, outline=3, ink=GROOVE, depth=5)
        for flip in (False, True):
            with c.at(-164 if flip else 164, flip=flip):
                c.fill(ARROW.grown(6), GROOVE)
                c.solid(ARROW.grown(2), JADE, outline=0, rim=1, depth=7)
        c.fill(taper(line((-84, -half), (-92, -half + 20), (-82, -half + 32)), 6, 0.5), GROOVE)
        c.fill(taper(line((94, half), (104, half - 18), (97, half - 30)), 6, 0.5), GROOVE)
        if row is rotating_rock.BOTTOM:
            _footing(c, half)


def _footing(c, bottom):
    """The course of small blocks at the foot of the lowest drum."""
    for left in range(-235, 235, 94):
        c.solid(rect(left, bottom - 50, 94, 60, 9), mix(STONE.base, STONE.shade, 0.35), outline=4, ink=GROOVE, rim=0.6)


@variants({"strip_1": rotating_rock.TOP, "strip_2": rotating_rock.BOTTOM})
def strip(c, row):
    """Stretched, for the game squeezes it to the rock's width and the row's height."""
    c.fill(c.box, INK)
    with c.at(*c.centre, scale=(c.width / rotating_rock.WIDTH, c.height / row.height)):
        _face(c, row)


@picture("rock_hole")
def hole(c):
    """Dark, so that every symbol shines in it."""
    mouth = circle(*c.centre, 78)
    with c.inside(mouth, "#5a4650", outline=5, depth=0):
        c.fill(mouth - mouth.moved(-5, -6), STONE.shade)
        c.fill(mouth - mouth.moved(11, 14), "#33262f")
