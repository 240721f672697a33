"""The faces of the rotating rock's drums, and the hole in each."""

from drawkit import *
from shared import rotating_rock
from shared.seashore import MOSS

STONE = tone("#d3b48c", "#a07f68", "#f4e2bc")
GROOVE = "#6e5044"
JADE = tone("#35c4ac", "#188f88", "#a4f2dc")
OCHRE = tone("#dd6b45", "#b04a34")
LINE = 6
ARROW = path("M-16 -36L26 0L-16 36Q-6 0 -16 -36Z").rounded(5)
ROUNDNESS = ((0, with_alpha(GROOVE, 0.2)), (0.1, with_alpha(STONE.light, 0)), (0.28, with_alpha(STONE.light, 0.35)),
             (0.6, with_alpha(STONE.base, 0)), (1, with_alpha(GROOVE, 0.4)))


def _frieze(c, y):
    """A painted band of teeth that sags a little, as a band round a drum does."""
    def sagging(shape):
        return shape.warped(lambda u, v: (u, y + v + 9 * (1 - (u / 235) ** 2)))
    band = sagging(rect(-240, -14, 480, 28))
    c.fill(band.moved(0, 5), STONE.light)
    with c.inside(band, OCHRE, outline=3.5, ink=GROOVE, depth=0):
        for x in range(-216, 217, 36):
            c.fill(sagging(polygon([(x - 15, 14), (x, -10), (x + 15, 14)])), STONE.light)


def _sun(c):
    """The golden collar of the hole."""
    rays = star(0, 0, 114, 92, 14).rounded(4, 3)
    c.fill(rays.moved(4, 6), GROOVE, 0.5)
    c.solid(rays, GOLD, outline=4, rim=1, depth=7)


def _moss(c, x, y):
    tufts = (ellipse(x + dx, y, 17, drop) for dx, drop in ((-32, 13), (-13, 27), (10, 18), (32, 12)))
    c.solid(union(tufts).rounded(3, 4), MOSS, outline=0, depth=5)


def _face(c, row):
    """The arrows to either side of the hole tell a child which way it turns."""
    shape, half, chance = rotating_rock.outline(row).grown(-LINE / 2), row.height / 2, seeded(row.y)
    with c.inside(shape, STONE, outline=LINE, depth=15, rim=1):
        for x, y in shape.scatter(40, row.y, 28):
            radius = chance.uniform(1.6, 4.5)
            c.fill(ellipse(x, y, radius * 1.4, radius), chance.choice((STONE.shade, STONE.light)), 0.7)
        for y in (-90, 78):
            _frieze(c, y)
        for crack in ("M235 -10L212 -30L216 -46L200 -58", "M-235 32L-214 44L-204 38L-186 54"):
            c.fill(taper(crack, 5, 0.5), GROOVE)
        if row is rotating_rock.BOTTOM:
            _footing(c, half)
        _moss(c, 158 if row is rotating_rock.BOTTOM else -168, 4 - half)
        c.fill(shape, linear((-235, 0), (235, 0), *ROUNDNESS))
        _sun(c)
        for flip in (False, True):
            with c.at(-164 if flip else 164, flip=flip):
                c.solid(ARROW.grown(4), JADE, outline=4, rim=1, depth=8)


def _footing(c, bottom):
    """The course of small blocks at the foot of the lowest drum."""
    for left in range(-235, 235, 94):
        c.solid(rect(left, bottom - 46, 94, 60, 9), mix(STONE.base, STONE.shade, 0.35), outline=4, ink=GROOVE, rim=0.6)


@variants({"strip_1": rotating_rock.TOP, "strip_2": rotating_rock.BOTTOM})
def strip(c, row):
    """Stretched, for the game squeezes it to the rock's width and the row's height."""
    c.fill(c.box, INK)
    with c.at(*c.centre, scale=(c.width / rotating_rock.WIDTH, c.height / row.height)):
        _face(c, row)


@picture("rock_hole")
def hole(c):
    """A socket chiselled into the drum: dark, so that every symbol shines in it."""
    x, y = c.centre
    mouth, chance = circle(x, y, 78), seeded("rock_hole")
    with c.inside(mouth, "#46363f", outline=5, depth=0):
        # The wall below and to the right faces the light; the one above and to the left lies in shadow.
        wall = mouth - circle(x - 8, y - 10, 70)
        with c.inside(wall, mix(STONE.shade, GROOVE, 0.3), outline=0, depth=0):
            for px, py in wall.scatter(26, 7, 7):
                c.fill(ellipse(px, py, chance.uniform(1.5, 3), chance.uniform(1, 2)),
                       chance.choice((STONE.shade, GROOVE)), 0.8)
            for angle in range(0, 121, 17):
                c.stroke(line(polar(x, y, 79, angle + 4), polar(x - 8, y - 10, 66, angle + 10)), GROOVE, 3)
        c.stroke(arc(x, y, 73, -10, 125), STONE.base, 2.5, 0.8)
        c.fill(mouth - circle(x + 10, y + 12, 72), "#281d25")
        for dx, dy, radius in ((22, 40, 4), (36, 28, 2.5), (10, 50, 2.5), (-30, 36, 2)):
            c.solid(ellipse(x + dx, y + dy, radius * 1.4, radius), "#6b5864", outline=0, depth=0)
