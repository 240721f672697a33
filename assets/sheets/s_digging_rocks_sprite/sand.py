"""The ground of the beach. The jungle and the treasure cave show it upside down, so nothing on it has a top."""

from drawkit import *
from drawkit.materials.ground import sand_grains
from shared.seashore import SHELL, scallop, starfish
from shared.tiles import period, wrapping

FAR, MIDWAY, NEAR = "#ffe9b0", "#f9d793", "#edbb70"
RIPPLES = ((210, 170, 0.6), (900, 140, 0.55), (1480, 200, 0.7), (560, 330, 0.9), (1210, 400, 1), (1800, 370, 0.9),
           (170, 520, 1.2), (840, 560, 1.2), (1540, 566, 1.1))  # (x, y, scale)
PEBBLES = ((380, 236, 8), (402, 243, 5), (1090, 262, 7), (1660, 478, 11), (1688, 488, 6), (610, 470, 9),
           (1300, 120, 5))


def _drift(c, y, height, bends, shift):
    """A long, low swell of paler sand."""
    def edge(level, offset):
        return [(x, level + height * 0.4 * wave(bends * x / period(c) + offset)
                 + height * 0.2 * wave((bends + 1) * x / period(c) + 2 * offset)) for x in range(-8, c.width + 16, 8)]
    c.fill(polygon(edge(y, shift) + edge(y + height, shift + 0.2)[::-1]), SAND.light, 0.2)


def _wind_ripples(c):
    for dx, dy, half in ((-30, -22, 70), (10, 0, 110), (50, 23, 64)):
        crest = spline([(dx + half * step / 2, dy + 5 * wave(step * 0.27 + dy)) for step in range(-2, 3)])
        c.fill(taper(crest.moved(0, -4), 0.5, 6, 0.5), SAND.light, 0.6)
        c.fill(taper(crest, 0.5, 6, 0.5), SAND.shade, 0.45)


@picture("sand")
def sand(c):
    """Pale and fine far away, warm and coarse near by."""
    c.fill(c.box, vertical(0, c.height, FAR, MIDWAY, NEAR))
    for drift in ((120, 44, 3, 0.1), (270, 66, 2, 0.55), (460, 84, 2, 0.2)):
        _drift(c, *drift)
    for _ in wrapping(c):
        for top, height, scale in ((6, 190, 0.55), (196, 200, 0.75), (396, 214, 0.95)):
            sand_grains(c, rect(0, top, period(c), height), SAND, top, 0.5, scale)
        for x, y, scale in RIPPLES:
            with c.at(x, y, scale=scale):
                _wind_ripples(c)
    for x, y, radius in PEBBLES:
        c.shadow(x + 2, y, radius * 2, radius * 1.3, 0.5, SAND.shade)
        c.solid(lumpy(x, y, radius * 1.35, radius * 0.85, x), "#d9c3a8", "#b39a86", outline=0)
    for x, y, radius, angle in ((742, 214, 17, 30), (1398, 520, 25, -50), (92, 388, 20, 100)):
        c.shadow(*polar(x, y, radius * 0.4, angle - 90), radius * 1.5, radius, 0.6, SAND.shade)
        scallop(c, x, y, radius, angle, SHELL, squash=0.72)
    c.shadow(452, 566, 42, 24, 0.45, SAND.shade)
    starfish(c, 450, 566, 32, 10, tone("#fba877", "#e58454", "#ffe0bc"), squash=0.62)
