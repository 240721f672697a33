"""The cliff round the treasure door: two walls that meet at the door's middle, and a strip beyond each for wide
screens. The four are cut from one drawing, so that they meet without a seam. The round opening is left clear: the
door lies behind it and rises out of it.
"""

from functools import cache

from shapely import geometry
from shapely.ops import voronoi_diagram

from drawkit import *
from drawkit.materials.foliage import leaf
from drawkit.materials.ground import rock
from drawkit.materials.treasure import sparkle

from .stone import (ARCH, CARVED, CLIFF, CREVICE, DOOR_X, DOOR_Y, EXTRA_WIDTH, HOLE, SOCKETS, WALL_HEIGHT,
                    WALL_WIDTH, grain, socket)

LEFT, RIGHT = -EXTRA_WIDTH + 1, 2 * WALL_WIDTH + EXTRA_WIDTH - 1  # the drawing's extent
_BLOCKS = 26  # in the arch


@cache
def _slabs():
    """The cliff's blocks, as (shape, colours, seed): cells round scattered points, flattened into rough strata,
    bigger away from the door, and kept clear of the arch."""
    chance = seeded("cliff")
    points = []
    y, row = -60, 0
    while y < WALL_HEIGHT + 120:
        x = LEFT - 260 + chance.uniform(0, 120)
        while x < RIGHT + 260:
            far = min(1, abs(x - DOOR_X) / 1800)
            points.append((x, y + chance.uniform(-35, 35)))
            x += chance.uniform(190, 290) + 160 * far
        y += chance.uniform(130, 190)
        row += 1
    frame = geometry.box(LEFT - 300, -200, RIGHT + 300, WALL_HEIGHT + 200)
    cells = [cell.intersection(frame) for cell in voronoi_diagram(geometry.MultiPoint(points)).geoms]
    slabs = []
    for index, cell in enumerate(sorted(cells, key=lambda cell: (cell.centroid.y, cell.centroid.x))):
        shape = Shape(cell).grown(-7).rounded(18)
        shade = chance.uniform(-0.14, 0.14)
        colours = tone(mix(CLIFF.base, CLIFF.light if shade > 0 else CLIFF.shade, abs(shade)), CLIFF.shade,
                       CLIFF.light)
        slabs.append((shape, colours, index))
    return slabs


def _hole():
    return circle(DOOR_X, DOOR_Y, HOLE)


def _cliff(c, window):
    c.fill(window, vertical(0, WALL_HEIGHT, darker(CREVICE, 0.2), CREVICE))
    arch = circle(DOOR_X, DOOR_Y, ARCH + 6)
    for shape, colours, seed in _slabs():
        left, top, right, bottom = shape.bounds
        if right < window.bounds[0] or left > window.bounds[2]:
            continue
        shape = shape - arch
        if shape.is_empty:
            continue
        rock(c, shape, colours, seed=seed, cracks=1, depth=22)
        grain(c, shape, colours, seed, 0.5)
    # The cliff darkens upwards, into the shade of its overhang, and warms round the door.
    c.fill(window, vertical(0, WALL_HEIGHT, with_alpha("#5a2c1c", 0.45), (0.45, with_alpha("#5a2c1c", 0.0)),
                            (1, with_alpha("#5a2c1c", 0.18))))
    c.fill(window, radial((DOOR_X, DOOR_Y), 1250, (0.4, with_alpha("#ffd88a", 0.22)), (1, with_alpha("#ffd88a", 0))))


def _arch(c):
    """A ring of dressed blocks round the opening, each with a carved groove, and a lip that shows the wall's depth."""
    step = 360 / _BLOCKS
    chance = seeded("arch")
    c.fill(circle(DOOR_X, DOOR_Y, ARCH + 8), darker(CREVICE, 0.15))
    for index in range(_BLOCKS):
        start = -90 + (index - 0.5) * step + 0.5
        end = start + step - 1
        outer = ARCH + (18 if index == 0 else 0)
        corners = [polar(DOOR_X, DOOR_Y, HOLE + 10, angle) for angle in _spread(start, end, 8)]
        corners += [polar(DOOR_X, DOOR_Y, outer, angle) for angle in _spread(end, start, 8)]
        block = polygon(corners).rounded(7)
        colours = tone(mix(CARVED.base, CARVED.shade, chance.uniform(0, 0.18)), CARVED.shade, CARVED.light)
        with c.inside(block, colours, outline=0, depth=16, rim=0.7) as area:
            grain(c, area, colours, ("arch", index), 0.8)
            middle = (start + end) / 2
            groove = line(polar(DOOR_X, DOOR_Y, HOLE + 48, middle), polar(DOOR_X, DOOR_Y, outer - 36, middle))
            c.fill(groove.stroked(9), colours.shade, 0.8)
            c.fill(groove.stroked(9).moved(2, 2.5) - groove.stroked(9), colours.light, 0.8)
    # A gold band inlaid in the arch, and the lip of the opening.
    band = circle(DOOR_X, DOOR_Y, HOLE + 32) - circle(DOOR_X, DOOR_Y, HOLE + 20)
    c.solid(band, GOLD, outline=0, depth=5, rim=1)
    for angle in range(0, 360, 12):
        x, y = polar(DOOR_X, DOOR_Y, HOLE + 26, angle + 6)
        c.fill(circle(x, y, 3.5), GOLD.light)
    for angle in (-150, -35, 20, 160):  # glints where the light catches the band
        sparkle(c, *polar(DOOR_X, DOOR_Y, HOLE + 26, angle), 26, glow=0.6)
    lip = circle(DOOR_X, DOOR_Y, HOLE + 12) - _hole()
    c.fill(lip, linear(polar(DOOR_X, DOOR_Y, HOLE, 225), polar(DOOR_X, DOOR_Y, HOLE, 45),
                       darker(CARVED.shade, 0.45), (0.5, CARVED.shade), CARVED.light))


def _spread(start, end, count):
    """`count` numbers evenly from `start` to `end`, both included."""
    return [start + (end - start) * i / (count - 1) for i in range(count)]


def _vines(c, window):
    """Creepers that hang over the cliff's top, with a few leaves: the jungle reaches the door."""
    chance = seeded("vines")
    for x in (-120, 260, 700, 1180, 2260, 2700, 3140, 3500):
        if not window.bounds[0] - 200 < x < window.bounds[2] + 200:
            continue
        length = chance.uniform(220, 520)
        sway = chance.uniform(-40, 40)
        spine = spline([(x, -10), (x + sway * 0.6, length * 0.45), (x + sway, length)])
        c.fill(taper(spine, 9, 6, 3), darker(DARK_LEAF.shade, 0.2))
        for fraction in _spread(0.12, 1, int(length / 46)):
            px, py, _ = spine.at(fraction)
            side = 1 if int(fraction * 100) % 2 else -1
            angle = 90 + side * chance.uniform(35, 70)
            tip = polar(px, py, chance.uniform(40, 62), angle)
            leaf(c, [(px, py), ((px + tip[0]) / 2 + side * 6, (py + tip[1]) / 2), tip], chance.uniform(22, 30),
                 DARK_LEAF if chance.random() < 0.6 else LEAF, veins=2)


def _sockets(c):
    for name, x, y in SOCKETS:
        socket(c, name, DOOR_X + x, DOOR_Y + y)


def _walls(c, left):
    with c.at(-left, 0):
        window = rect(left, 0, c.width, c.height)
        _cliff(c, window)
        _arch(c)
        _vines(c, window)
        _sockets(c)
    with c.group(blend="erase"):
        with c.at(-left, 0):
            c.fill(_hole(), BLACK)


@picture("cave_left.png", (WALL_WIDTH, WALL_HEIGHT))
def cave_left(c):
    """The cliff left of the door's middle, with four sockets and half of the green one's."""
    _walls(c, 0)


@picture("cave_right.png", (WALL_WIDTH, WALL_HEIGHT))
def cave_right(c):
    _walls(c, WALL_WIDTH)


@picture("cave_left_extra.png", (EXTRA_WIDTH, WALL_HEIGHT))
def cave_left_extra(c):
    """Beyond the left wall, overlapping it by one column."""
    _walls(c, 1 - EXTRA_WIDTH)


@picture("cave_right_extra.png", (EXTRA_WIDTH, WALL_HEIGHT))
def cave_right_extra(c):
    _walls(c, 2 * WALL_WIDTH - 1)
