"""The red balloon that carries a pirate over the chasm, its string, and its pop.

The balloon's round fills the three outlines by which the level knows where it is; its string runs from the knot to the
bottom edge, through the point at (230, 475) where the level hangs the rest of the string."""

from drawkit import *

RUBBER = tone("#f0444c", "#b8232f", "#ff9a96")
STRING = tone("#8a6a58", "#5e4436", "#c9ad96")
MIDDLE = (236, 242)
KNOT = (233, 386)


def _skin(scale=1, dent=0):
    """The balloon's round, wider at the top, about its middle."""
    x, y = MIDDLE
    shape = blob([(x, y - 128), (x + 72, y - 104), (x + 104, y - 36), (x + 92, y + 44), (x + 48, y + 110),
                  (KNOT[0] + 6, y + 138), (KNOT[0] - 8, y + 138), (x - 64, y + 96), (x - 104, y + 24),
                  (x - 104, y - 56), (x - 70, y - 108)])
    if dent:
        shape = shape - circle(x + 120, y - 20, 40 * dent)
    return shape.scaled(scale, scale, about=MIDDLE)


def balloon(c, scale=1, dent=0, stretch=(1, 1)):
    with c.at(*MIDDLE, scale=stretch), c.at(-MIDDLE[0], -MIDDLE[1]):
        shape = _skin(scale, dent)
        with c.inside(shape, RUBBER, outline=5, depth=24, highlight=0.9):
            c.fill(ellipse(MIDDLE[0] + 40, MIDDLE[1] + 70, 60, 40, -30), RUBBER.shade, 0.35)
            c.fill(ellipse(MIDDLE[0] - 48, MIDDLE[1] - 66, 18, 30, 28), WHITE, 0.85)
            c.fill(circle(MIDDLE[0] - 30, MIDDLE[1] - 104, 7), WHITE, 0.8)


def knot(c):
    x, y = KNOT
    c.solid(path(f"M{x - 14} {y - 6}Q{x} {y - 14} {x + 14} {y - 6}L{x + 8} {y + 10}Q{x} {y + 14} {x - 8} {y + 10}Z"),
            RUBBER.shade, outline=4, depth=4)


def string(c):
    c.stroke(spline([(KNOT[0], KNOT[1] + 8), (229, 430), (230, 475), (238, 492), (242, 502)]), STRING.base, 3.4)


@picture("balloon1")
def whole(c):
    """Tied at the knot, ready to fly."""
    string(c)
    knot(c)
    balloon(c)


def _shred(c, x, y, angle, size, seed):
    chance = seeded(seed)
    with c.at(x, y, rotate=angle, scale=size):
        shape = blob([(-20, -8, "corner"), (-6, -14), (4, -6), (20, -12, "corner"), (12, 6), (-2, 12),
                      (-16, 6 + chance.uniform(-4, 4))])
        c.solid(shape, RUBBER, outline=4 / size, depth=4 / size)


def _burst(c, radius, alpha=1):
    x, y = MIDDLE[0] + 60, MIDDLE[1] - 20
    star_shape = star(x, y, radius, radius * 0.45, 9).rounded(radius * 0.04)
    with c.group(alpha):
        c.fill(star_shape, WHITE)
        c.stroke(star_shape, INK, 4)
        c.fill(star(x, y, radius * 0.6, radius * 0.3, 9).rounded(radius * 0.03), "#fff2a0")


@picture("balloon2")
def stretched(c):
    """A bird's beak dents the right side, and the skin tears there."""
    string(c)
    knot(c)
    balloon(c, 1.04, dent=0.9)
    _burst(c, 50)


@picture("balloon3")
def bursting(c):
    """The skin flies apart round a flash."""
    string(c)
    chance = seeded("bursting")
    _burst(c, 150)
    for k in range(9):
        angle = 40 * k + chance.uniform(-10, 10)
        x, y = polar(*MIDDLE, 150 + chance.uniform(-20, 20), angle)
        _shred(c, x, y, angle + 90, 1.9, ("b3", k))


@picture("balloon4")
def flying_apart(c):
    """The shreds reach the edges of the picture, the flash fades into a puff."""
    chance = seeded("apart")
    for k in range(9):
        angle = 40 * k + 12 + chance.uniform(-8, 8)
        reach = 260 if k % 3 else 330
        x, y = polar(*MIDDLE, reach, angle)
        x, y = min(470, max(30, x)), min(478, max(22, y))
        _shred(c, x, y, angle + 120, 1.6, ("b4", k))
    for corner_x, corner_y in ((12, 250), (488, 250), (250, 8), (250, 492)):
        _shred(c, corner_x, corner_y, chance.uniform(0, 180), 1.1, ("edge", corner_x, corner_y))
    _burst(c, 110, 0.55)


@picture("balloon5")
def falling_bits(c):
    """A few shreds drift down and the string falls slack."""
    chance = seeded("falling")
    c.stroke(spline([(232, 300), (214, 360), (240, 420), (236, 500)]), STRING.base, 3.4)
    for k in range(6):
        x = 90 + 64 * k + chance.uniform(-15, 15)
        _shred(c, x, 330 + chance.uniform(-60, 80), chance.uniform(0, 360), 1.2, ("b5", k))


@picture("ribbon_top")
def ribbon_top(c):
    """The upper length of the string: the level stretches it sideways to keep it thin."""
    c.fill(rect(0, 0, 3, 200), STRING.base)
    c.fill(rect(0, 0, 1, 200), STRING.light, 0.6)


@picture("ribbon_bot")
def ribbon_bot(c):
    """The lower length, curling down to the hand; the level shows it mirrored."""
    c.stroke(spline([(29.4, 0), (22, 40), (8, 80), (4, 120), (18, 150), (6, 172)]), STRING.base, 3.4)
