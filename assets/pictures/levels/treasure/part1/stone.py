"""The carved stone of the treasure door, its wall and its sockets, with the places that the level gives them.

Everything here is in the walls' own units: the left wall's top-left corner is the origin, and the door's centre lies
at (1652, 720). The right wall begins at x 1700, where the left one ends.
"""

from drawkit import *
from drawkit.materials.treasure import gem_outline
from drawkit.shapes import as_shape
from shared.gems import GEMS

DOOR_X, DOOR_Y = 1652, 720
WALL_WIDTH, WALL_HEIGHT = 1700, 1088
EXTRA_WIDTH = 250
HOLE = 478  # the radius of the round opening; the door behind it is 526.5
ARCH = 612  # the outer radius of the ring of carved blocks round the opening
SOCKET = 104  # the radius of a socket's gold-rimmed boss
RECESS = 90  # the radius of the gem-shaped hollow; a gem is 80
SOCKETS = (("red", -687, 68), ("orange", -642, -258), ("yellow", -491, -572), ("green", 23, -654),
           ("cyan", 505, -504), ("purple", 644, -230), ("magenda", 680, 38))

CLIFF = tone("#c07f52", "#94573a", "#e0a878")  # the warm rock of the cliff, darker than the carving
CARVED = tone("#e6b57a", "#bc8352", "#fbdcaa")  # the dressed stone of the arch and the sockets
CREVICE = "#5e3222"


def grain(c, area, colours, seed, density=1.0):
    """The stone's own marks: pits, fine strata and a few light flecks."""
    area, chance = as_shape(area), seeded("grain", seed)
    size = area.figure.area
    for x, y in area.scatter(int(size / 5200 * density) + 2, (seed, "pits"), 16):
        radius = chance.uniform(2.5, 6)
        c.fill(ellipse(x + 1.5, y + 1.5, radius * 1.5, radius), colours.light, 0.55)
        c.fill(ellipse(x, y, radius * 1.5, radius), colours.shade, 0.7)
    for x, y in area.scatter(int(size / 26000 * density) + 1, (seed, "strata"), 60):
        half = chance.uniform(30, 80)
        tilt = chance.uniform(-6, 6)
        c.fill(taper([(x - half, y + tilt), (x, y - tilt * 0.4), (x + half, y + tilt * 0.6)], 0.4, 4, 0.4),
               colours.shade, 0.45)


def socket_shape(name, x, y, radius=RECESS):
    return gem_outline(GEMS[name][1], x, y, radius)


def socket(c, name, x, y):
    """A gold-rimmed stone boss with a hollow cut to its gem's shape, which the gem fills with a little to spare."""
    colours, cut = GEMS[name]
    c.shadow(x + 10, y + 14, SOCKET + 6, SOCKET * 0.9, alpha=0.35)
    boss = circle(x, y, SOCKET)
    with c.inside(boss, GOLD, outline=5, depth=12, rim=1):
        for angle in range(0, 360, 30):
            px, py = polar(x, y, SOCKET - 7, angle)
            c.fill(circle(px, py, 3.2), GOLD.shade)
            c.fill(circle(px - 1, py - 1, 1.8), GOLD.light)
    with c.inside(circle(x, y, SOCKET - 15), CARVED, outline=3, depth=10) as face:
        grain(c, face, CARVED, (name, "boss"), 0.6)
        c.fill(circle(x, y, SOCKET - 15), radial((x, y), SOCKET - 15, (0.6, with_alpha(colours.base, 0)),
                                                   (1, with_alpha(colours.base, 0.35))))
    hollow = socket_shape(name, x, y)
    c.fill(hollow.grown(5), GOLD.shade)
    c.fill(hollow.grown(2.5), GOLD.light, 0.9)
    deep = darker(colours.shade, 0.55)
    with c.inside(hollow, deep, outline=3, depth=0):
        c.fill(hollow - hollow.moved(-9, -10), mix(colours.shade, CARVED.shade, 0.4))  # the wall that faces the light
        c.fill(hollow - hollow.moved(12, 13), darker(deep, 0.35))
        c.fill(hollow.scaled(0.5), colours.base, 0.3, blur=10)
