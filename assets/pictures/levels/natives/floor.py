"""The jungle's floor, which the level lays side by side under the grass edge and stretches downwards on a tall screen.

Far off at the top it is paler loam strewn with small leaves; the crew walk on a worn lane across its middle, kept
quiet so that they stand out; near by at the foot lie big leaves, roots and moss on the darkest loam.
"""

from drawkit import *
from shared.forest_floor import (LOAM, LOAM_MIDDLE, LOAM_NEAR, LOAM_TOP, MOSS, ROOT, TRODDEN, crumbs, litter,
                                 moss, mottle, sprig)
from shared.tiles import period, wrapping

SIZE = (1843, 617)
LANE = (170, 430)  # the worn lane's top and foot; the crew's feet are about 330 down
# Roots as (points of the spine, widths along it); the ends taper into the loam.
ROOTS = (
    ([(40, 22), (160, 44), (330, 88), (540, 120)], (3, 34, 26, 3)),
    ([(1460, 26), (1370, 60), (1230, 76), (1120, 104), (1040, 150)], (3, 24, 22, 14, 3)),
    ([(1330, 470), (1500, 500), (1660, 540), (1800, 600)], (4, 44, 38, 4)),
    ([(90, 600), (260, 522), (500, 512), (700, 580)], (4, 42, 34, 4)),
    ([(780, 472), (890, 458), (1010, 470)], (3, 20, 3)),
)
MOSS_PATCHES = ((90, 24, 48, 18), (575, 104, 30, 12), (760, 128, 44, 16), (1440, 34, 40, 15), (1700, 18, 52, 18),
                (180, 540, 60, 26), (1480, 496, 50, 22), (1060, 600, 90, 32), (1760, 604, 64, 28), (360, 80, 24, 10))
SPRIGS = ((470, 210, 22), (1090, 160, 20), (1500, 330, 24), (160, 420, 26), (860, 420, 24), (1750, 440, 28))
PEBBLES = ((640, 250, 7), (660, 258, 4), (1370, 300, 8), (300, 380, 6), (1710, 230, 5), (990, 540, 11))
MUSHROOMS = ((1538, 500, 15), (1562, 506, 10), (258, 540, 12))


def _root(c, spine, widths, seed):
    """A root that comes up out of the loam and goes down again, with bark lines and the gap it has worn."""
    body = taper(spline(spine), *widths)
    c.fill(body.grown(3).moved(5, 8), LOAM_NEAR, 0.5)  # the shadow it casts towards the viewer
    with c.inside(body, ROOT, outline=0, depth=max(widths) * 0.4, rim=0.9):
        chance = seeded("bark", seed)
        ridge = [(x - 1, y - max(widths) * 0.16) for x, y in spine]
        c.fill(taper(spline(ridge), 1, max(widths) * 0.22, max(widths) * 0.16, 1), ROOT.light, 0.55)
        for step in range(2, 24):
            x, y, angle = spline(spine).at(step / 25)
            length = max(widths) * chance.uniform(0.6, 1.4)
            c.fill(taper([polar(x, y, length * 0.5, angle + 180), polar(x, y, length * 0.5, angle)], 0.5, 2, 0.5),
                   ROOT.shade, 0.55)


def _lip(c, x, y, width, seed):
    """The loam heaped up where a root goes into the ground."""
    c.solid(lumpy(x, y, width * 0.6, width * 0.22, seed=("lip", seed), roughness=0.25), LOAM, outline=0,
            depth=width * 0.1, rim=0.6)


def _mushroom(c, x, y, size):
    """A little brown toadstool at a root's foot."""
    c.shadow(x + 2, y, size * 1.1, size * 0.3, 0.4, LOAM_NEAR)
    c.solid(taper([(x, y), (x - size * 0.06, y - size * 0.9)], size * 0.34, size * 0.26), "#f4e3c4", "#cdb690",
            outline=0, depth=size * 0.12)
    cap = blob([(x - size * 0.95, y - size * 0.78), (x, y - size * 1.5), (x + size * 0.95, y - size * 0.78),
                (x, y - size * 0.92)])
    with c.inside(cap, "#c9803f", "#95522a", outline=0, depth=size * 0.2, rim=0.6):
        for dx, dy in ((-0.4, -1.05), (0.25, -1.2), (0.5, -0.95)):
            c.fill(circle(x + dx * size, y + dy * size, size * 0.1), "#f6dfb4", 0.9)


@picture("floor.jpg", SIZE)
def floor(c):
    """Loam, the worn lane, roots, moss and a litter of fallen leaves."""
    c.fill(c.box, vertical(0, c.height, LOAM_TOP, (0.45, LOAM_MIDDLE), LOAM_NEAR))
    c.fill(c.box, vertical(LANE[0], LANE[1], with_alpha(TRODDEN, 0), (0.35, with_alpha(TRODDEN, 0.6)),
                           (0.7, with_alpha(TRODDEN, 0.5)), with_alpha(TRODDEN, 0)))
    for _ in wrapping(c):
        chance = seeded("lane")
        mottle(c, rect(0, 40, period(c), c.height - 60), 26, "floor")
        crumbs(c, rect(0, 0, period(c), c.height), "floor")
        for dx in (0, 310, 790, 1230, 1560):  # the worn, paler ruts of many feet along the lane
            x = dx + chance.uniform(-40, 40)
            rut = taper(spline([(x, 260 + chance.uniform(-30, 30)), (x + 130, 262 + chance.uniform(-20, 20)),
                                (x + 260, 268 + chance.uniform(-30, 30))]), 1, 7, 1)
            c.fill(rut, LOAM.light, 0.25, blur=3)
        for x, y, radius in PEBBLES:
            c.shadow(x + 2, y + radius * 0.4, radius * 1.8, radius * 0.7, 0.45, LOAM_NEAR)
            c.solid(lumpy(x, y, radius * 1.35, radius * 0.85, seed=x), "#b3a089", "#857261", outline=0)
        litter(c, rect(0, 8, period(c), 140), 90, (14, 24), "far", 26)
        litter(c, rect(0, LANE[0] + 30, period(c), LANE[1] - LANE[0] - 40), 26, (28, 40), "lane", 120)
        for index, (x, y, size) in enumerate(SPRIGS):
            sprig(c, x, y, size, index)
        for index, (spine, widths) in enumerate(ROOTS):
            _root(c, spine, widths, index)
            for end in (spine[0], spine[-1]):
                _lip(c, *end, max(widths), (index, end))
        for index, (x, y, rx, ry) in enumerate(MOSS_PATCHES):
            moss(c, x, y, rx, ry, index)
        for x, y, size in MUSHROOMS:
            _mushroom(c, x, y, size)
        litter(c, rect(0, 450, period(c), 167), 70, (38, 62), "near", 44)
        twig = spline([(1120, 380), (1190, 372), (1260, 384)])
        c.fill(taper(twig.moved(3, 5), 1, 5, 1), LOAM_NEAR, 0.6, blur=2)
        c.fill(taper(twig, 1, 5, 1), ROOT.light)
        c.fill(taper(spline([(1190, 372), (1215, 358), (1232, 350)]), 3, 1), ROOT.light)
    # A breath of the wood's green haze over the far loam, so that it sits back under the grass edge.
    c.fill(c.box, vertical(0, 160, with_alpha(MOSS.shade, 0.18), with_alpha(MOSS.shade, 0)))
