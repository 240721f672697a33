"""The jungle's floor in four strips that the level repeats side by side, each a little further back and paler.

From the front: the edge of the jungle's own floor ("floor_edge"), whose foot meets the loam of the level's floor
picture, or at the treasure door the edge of the sandy path ("sand_bot"), whose foot meets the beach's sand; the floor
between the trunks beside it ("sand_top"); and, in the layer behind, the undergrowth ("sand_bot2") and the floor
further off ("sand_top2"). The trunks stand between the strips, so each strip's upper edge is a fringe of leaves and
grass.
"""

from drawkit import *
from drawkit.materials.foliage import grass, leaf
from drawkit.materials.ground import sand_grains
from shared.forest_floor import LOAM, LOAM_TOP, MOSS, litter
from shared.tiles import period, wrapping

PATH_SAND = tone("#edbb70", "#d19a52", "#f7d99a")  # where the beach's sand, shown upside down, begins
MIST = "#bdf0b4"
FLOWERS = (RED, "#ff7fb8", TOPAZ)


def _edge(c, top, height, bends, seed):
    """A ragged line across the tile that repeats with it."""
    chance = seeded(seed)
    shifts = [chance.uniform(0, 1) for _ in bends]
    return [(x, top + sum(height * weight * wave(count * x / period(c) + shift)
                          for (count, weight), shift in zip(bends, shifts)))
            for x in range(-8, c.width + 9, 8)]


def _ground(c, edge, paint):
    c.fill(polygon(edge + [(c.width + 8, c.height + 8), (-8, c.height + 8)]), paint)


def _fringe(c, edge_top, count, height, colours, seed, width=0.34):
    """Leaves and blades that stand on the ground's edge."""
    chance = seeded(seed)
    places = [(period(c) * (i + chance.uniform(-0.3, 0.3)) / count, chance.uniform(0.7, 1.1)) for i in range(count)]
    for _ in wrapping(c):
        for index, (x, size) in enumerate(places):
            colour = colours[index % len(colours)]
            y = edge_top(x)
            if index % 3:
                grass(c, x, y + 6, height * size, colour, blades=5, seed=(seed, index))
            else:
                for turn in (-34, 0, 30):
                    length = height * size * (1.05 if turn == 0 else 0.85)
                    spine = [(x, y + 8), polar(x, y + 8, length * 0.55, -90 + turn * 0.6),
                             polar(x, y + 8, length, -90 + turn)]
                    leaf(c, spine, length * width, colour, veins=2)


def _level(edge):
    def at(x):
        nearest = min(edge, key=lambda point: abs(point[0] - x))
        return nearest[1]
    return at


@picture("sand_bot")
def path_edge(c):
    """The far side of the sandy path: sand, and the grass that borders it."""
    edge = _edge(c, 30, 7, ((3, 0.6), (7, 0.4)), "path")
    lip = [(x, y + 14) for x, y in edge]
    _ground(c, lip, vertical(40, c.height, mix(PATH_SAND.base, LEAF.shade, 0.3), PATH_SAND.base))
    for _ in wrapping(c):
        sand_grains(c, rect(0, 50, period(c), c.height - 50), PATH_SAND, "path", 0.9, 0.8)
        for x, y, radius in ((220, 76, 7), (236, 82, 4), (980, 70, 6), (1510, 84, 8), (1530, 78, 4)):
            c.fill(ellipse(x + 2, y + 3, radius * 1.6, radius * 0.7), PATH_SAND.shade, 0.6)
            c.solid(lumpy(x, y, radius * 1.4, radius * 0.9, x), "#d9c3a8", "#b39a86", outline=0)
    c.fill(polygon(edge + lip[::-1]), LEAF.shade)
    c.fill(polygon([(x, y + 10) for x, y in edge] + lip[::-1]), DARK_LEAF.shade, 0.6)
    _fringe(c, _level(edge), 46, 44, (DARK_LEAF, LEAF, DARK_LEAF), "path fringe")
    for _ in wrapping(c):
        chance = seeded("flowers")  # the same for each copy, so that the copies meet
        for index, x in enumerate(range(90, period(c), 260)):
            x += chance.uniform(-60, 60)
            _flower(c, x, _level(edge)(x) - 6, 11, FLOWERS[index % 3])


@picture("floor_edge")
def floor_edge(c):
    """The grass that borders the jungle's floor, over a lip of moss and loam strewn with small leaves."""
    edge = _edge(c, 30, 7, ((3, 0.6), (7, 0.4)), "floor edge")
    lip = [(x, y + 14) for x, y in edge]
    _ground(c, lip, vertical(40, c.height, mix(LOAM.shade, DARK_LEAF.shade, 0.5), LOAM_TOP))
    for _ in wrapping(c):
        litter(c, rect(0, 62, period(c), 30), 60, (13, 17), "edge", 22)
    c.fill(polygon(edge + lip[::-1]), LEAF.shade)
    c.fill(polygon([(x, y + 10) for x, y in edge] + lip[::-1]), DARK_LEAF.shade, 0.6)
    c.fill(taper(spline([(x, y + 4) for x, y in lip]), 3, 6, 3), MOSS.shade, 0.5)  # the grass's shadow on the loam
    _fringe(c, _level(edge), 46, 44, (DARK_LEAF, LEAF, DARK_LEAF), "path fringe")
    for _ in wrapping(c):
        chance = seeded("flowers")
        for index, x in enumerate(range(90, period(c), 260)):
            x += chance.uniform(-60, 60)
            _flower(c, x, _level(edge)(x) - 6, 11, FLOWERS[index % 3])


def _flower(c, x, y, radius, colour):
    for angle in range(-90, 270, 72):
        c.solid(ellipse(*polar(x, y, radius * 0.55, angle), radius * 0.5, radius * 0.4, angle), colour, outline=0,
                depth=radius * 0.2)
    c.solid(circle(x, y, radius * 0.24), GOLD, outline=0, depth=0)


@picture("sand_top")
def floor(c):
    """The mossy floor between the trunks, behind the path's edge."""
    edge = _edge(c, 24, 8, ((4, 0.5), (9, 0.5)), "floor")
    floor_colour = mix(LEAF.shade, DARK_LEAF.base, 0.5)
    _ground(c, edge, vertical(20, 60, floor_colour, DARK_LEAF.shade))
    for _ in wrapping(c):
        sand_grains(c, rect(0, 34, period(c), 30), tone(floor_colour), "floor", 0.7, 0.7)
    _fringe(c, _level(edge), 40, 34, (mix(LEAF.base, MIST, 0.2), DARK_LEAF, LEAF), "floor fringe", 0.4)


def _hazy(c, amount):
    return c.group(tint=(MIST, amount))


@picture("sand_bot2")
def undergrowth(c):
    """Bushes and ferns in the layer behind the trunks, paler with the distance."""
    edge = _edge(c, 36, 14, ((2, 0.5), (5, 0.3), (11, 0.2)), "undergrowth")
    with _hazy(c, 0.35):
        for _ in wrapping(c):
            chance = seeded("mounds")
            for x in range(0, period(c), 150):
                x += chance.uniform(-30, 30)
                radius = chance.uniform(36, 54)
                c.solid(ellipse(x, _level(edge)(x) + radius * 0.5, radius * 1.5, radius), DARK_LEAF, outline=0,
                        depth=radius * 0.3)
        _ground(c, [(x, y + 14) for x, y in edge], vertical(50, c.height, DARK_LEAF.base, DARK_LEAF.shade))
        _fringe(c, lambda x: _level(edge)(x) + 10, 34, 40, (LEAF, DARK_LEAF), "undergrowth fringe", 0.42)


@picture("sand_top2")
def far_floor(c):
    """The floor far off among the trees, in the mist."""
    edge = _edge(c, 30, 10, ((3, 0.6), (8, 0.4)), "far floor")
    with _hazy(c, 0.55):
        _ground(c, edge, vertical(20, c.height, LEAF.base, DARK_LEAF.base))
        _fringe(c, _level(edge), 36, 30, (LEAF, DARK_LEAF), "far fringe", 0.45)
