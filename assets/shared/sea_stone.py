"""Chiselled stone of the sea: the course rocks that bombs break, and the stones of the lookout on the last rock."""

import math

from shapely import geometry, ops

from drawkit import *
from drawkit.shapes import Shape

LINE = 5
CRACK = 3

# Rocks far out at sea
FAR = tone("#a9b6cb", "#8493b0", "#d3dcea")
FAR_WARM = tone("#b6b6c4", "#8f8ea9", "#dcdce6")
FAR_MOSS = tone("#9cc2a8", "#7fa59b", "#c4dec6")
HAZE = "#dceaf2"

GREY = tone("#a8a0a2", "#706a80", "#ddd6cc")
WARM = tone("#bfa78e", "#8a7070", "#ecdcc0")
SLATE = tone("#9c9aa8", "#676580", "#d2d0d6")


def _corners(shape, tolerance):
    figure = max(ops.unary_union(shape.figure).geoms, key=lambda part: part.area) \
        if hasattr(shape.figure, "geoms") else shape.figure
    ring = list(figure.simplify(tolerance).exterior.coords)[:-1]
    if geometry.LinearRing(ring).is_ccw:
        ring.reverse()
    return ring


def facets(c, shape, colours, chance):
    """A bevel from each edge to an inner face, lit by the way the edge looks."""
    corners = _corners(shape, 9)
    (x, y), (width, height) = shape.centre, shape.size
    hub = (x - width * 0.1, y - height * 0.02)
    inner = [lerp(hub, corner, chance.uniform(0.58, 0.74)) for corner in corners]
    for i, (a, b) in enumerate(zip(corners[-1:] + corners, corners)):
        length = math.dist(a, b)
        if length < 1:
            continue
        light = ((b[1] - a[1]) * -0.62 + (a[0] - b[0]) * -0.78) / length
        plane = polygon([inner[i - 1], lerp(hub, a, 1.3), lerp(hub, b, 1.3), inner[i]])
        c.fill(plane.grown(0.4), mix(colours.base, colours.light if light > 0 else colours.shade, abs(light) * 0.85))
        if light > 0.25:
            c.fill(taper(line(inner[i - 1], inner[i]), 0.5, 4, 0.5), lighter(colours.light), 0.7)


def weathering(c, shape, colours, chance):
    """Strata, flat pits and the odd crack."""
    size, seed = shape.thickness, chance.random()
    for x, y in shape.scatter(max(1, round(size / 22)), seed, size * 0.5):
        half = size * chance.uniform(0.22, 0.4)
        seam = line((x - half, y + half * 0.12), (x - half * 0.1, y + 1), (x + half * 0.2, y - 3), (x + half, y - 6))
        c.fill(taper(seam.moved(0, 3), 0.5, 3, 0.5), colours.light, 0.55)
        c.fill(taper(seam, 0.5, 4, 0.5), darker(colours.shade, 0.12), 0.6)
    for x, y in shape.scatter(max(2, round(size / 8)), seed + 1, 16):
        radius = chance.uniform(2, 5)
        c.fill(ellipse(x, y + 1.2, radius * 1.4, radius * 0.6), colours.light, 0.5)
        c.fill(ellipse(x, y, radius * 1.4, radius * 0.6), darker(colours.shade, 0.1), 0.6)
    if size > 60 and chance.random() < 0.6:
        (x, y), points = shape.scatter(1, seed + 2)[0], []
        heading = chance.uniform(60, 120)
        points = [(x, y)]
        for step in range(3):
            points.append(polar(*points[-1], size * chance.uniform(0.14, 0.26), heading + (-1) ** step * 26))
        c.fill(taper(line(*points), 1, 5, 0.5) & shape.grown(-4), darker(colours.shade, 0.22), 0.7)



def block(c, shape, colours, seed, outline=4):
    """One stone on its own: planes, strata and pits, darker towards its foot, with an outline."""
    chance = seeded("block", seed)
    bottom, height = shape.bounds[3], shape.size[1]
    with c.inside(shape, colours, outline=outline, depth=min(14, shape.thickness * 0.3), rim=0.5):
        facets(c, shape, colours, chance)
        weathering(c, shape, colours, chance)
        c.fill(shape, vertical(bottom - height * 0.6, bottom, with_alpha(colours.shade, 0), colours.shade), 0.5)


def _noise(seed, spacing, reach):
    """A smooth, kinked displacement of the plane: the same at every place whichever piece asks."""
    table = {}

    def offset(i, j):
        if (i, j) not in table:
            angle = seeded("crack", seed, i, j).uniform(0, math.tau)
            table[i, j] = (math.cos(angle) * reach, math.sin(angle) * reach)
        return table[i, j]

    def move(x, y):
        u, v = x / spacing, y / spacing
        i, j = math.floor(u), math.floor(v)
        fu, fv = u - i, v - j
        weights = [(offset(i + a, j + b), (fu if a else 1 - fu) * (fv if b else 1 - fv))
                   for a in (0, 1) for b in (0, 1)]
        return x + sum(o[0] * w for o, w in weights), y + sum(o[1] * w for o, w in weights)
    return move


def written_polygons(written, shift):
    """Collision polygons written as "x y, x y, ...", moved across by the first number of `shift` and down by each of
    the others in turn: a course rock's, once for the low rock and once for the high."""
    dx, *dys = shift
    shapes = []
    for data in written:
        numbers = [float(n) for n in data.replace(",", " ").split()]
        shapes += [polygon([(x + dx, y + dy) for x, y in zip(numbers[::2], numbers[1::2])]) for dy in dys]
    return shapes


def cut_rock(polygons, centres, seed, chips=(4, 16)):
    """(outline of the whole rock, its chunks): a chipped rock over its collision polygons, cut about the centres.

    `chips` bounds how far the chipped corners stand out from the polygons."""
    covered = union(polygons)
    left, top, right, bottom = covered.bounds
    # Below the keel of the ship the rock spreads into a broad foot.
    foot = polygon([(left + 6, -90), (right - 6, -90), (right + 34, bottom + 16), (left - 34, bottom + 16)])
    chance = seeded("rock", seed)
    # Chipped all round: corners every 40 units or so, pushed out by a few units, never in.
    corners = []
    for x, y, heading in (covered | foot).grown(2).along(46)[:-1]:
        normal = math.radians(heading - 90)
        push = chance.uniform(*chips)
        corners.append((x + math.cos(normal) * push, y + math.sin(normal) * push))
    solid = polygon(corners) | covered.grown(7)
    left, top, right, bottom = solid.bounds
    envelope = geometry.box(left - 80, top - 80, right + 80, bottom + 80)
    cells = ops.voronoi_diagram(geometry.MultiPoint(centres), envelope=envelope)
    move = _noise(seed, 34, 10)
    pieces = []
    for centre in centres:
        cell = next(Shape(cell) for cell in cells.geoms if cell.contains(geometry.Point(centre)))
        cell = cell.warped(move, step=3) & solid
        # Each chunk is rounded where it meets the air, so that the outline dips where two chunks meet.
        pieces.append(cell.rounded(11) | (cell & solid.grown(-16)))
    return union(pieces), pieces


def chunk_size(centre, piece):
    """The smallest even size of a frame centred on the chunk's point that holds the chunk and its outline."""
    x, y = centre
    left, top, right, bottom = piece.bounds
    half_width = max(x - left, right - x) + LINE
    half_height = max(y - top, bottom - y) + LINE
    return 2 * math.ceil(half_width), 2 * math.ceil(half_height)


def draw_chunk(c, rock, index, centre, stone, seed, life=None, deep=0.25):
    """One chunk of `rock` (from `cut_rock`) in a frame centred on its point; `life(c, outline, piece, chance)` adds
    what grows on it. `deep` is how much darker the stone grows towards the rock's foot."""
    outline, pieces = rock
    piece = pieces[index]
    x, y = centre
    chance = seeded("piece", seed, index)
    left, top, right, bottom = outline.bounds
    with c.at(c.width / 2 - x, c.height / 2 - y):
        body = piece.grown(0.8)
        with c.inside(body, stone, outline=0, depth=min(16, body.thickness * 0.3), rim=0.5):
            facets(c, piece, stone, chance)
            weathering(c, piece, stone, chance)
            # The whole rock is lit from the upper left and darkens as it goes down into the sea.
            c.fill(outline - outline.moved(-14, -16), stone.shade, 0.35)
            c.fill(body, vertical(top + (bottom - top) * 0.35, bottom, with_alpha(stone.shade, 0),
                                  darker(stone.shade, deep)), 0.75)
        if life:
            life(c, outline, piece, chance)
        edge = piece.edge()
        rim = outline.edge().grown(1.2)
        with c.clip(piece):
            c.stroke((edge - rim).moved(2, 3), lighter(stone.light), 2.5, 0.7)
        c.stroke(edge - rim, mix(darker(stone.shade, 0.35), INK, 0.6), CRACK)
        c.stroke(edge & rim, INK, LINE)


def _far_corners(data):
    numbers = [float(number) for number in data.replace(",", " ").split()]
    return list(zip(numbers[::2], numbers[1::2]))


def far_crag(c, data, colours, seed, moss=0, moss_colours=None, haze=None, rounding=14, planes=0.6, haze_alpha=0.7,
             marks=None):
    """A far crag of scenery, without outline: broad planes lit from the upper left, a few strata, crevices, an
    optional cap of moss `moss` deep, and haze rising from the sea at the picture's foot. `rounding` blunts its corners,
    `planes` is how strongly the planes are lit and shaded, `haze_alpha` how thick the haze is at the foot, and
    `marks(c, shape, chance)` draws what else the stone shows, under the moss."""
    moss_colours, haze = moss_colours or FAR_MOSS, haze or HAZE
    chance = seeded("far", seed)
    # Corners on the picture's lower edge run on below it, so that the foot is neither rounded nor shaded.
    corners = [(x, y + 60 if y >= c.height - 4 else y) for x, y in _far_corners(data)]
    shape = polygon(corners).rounded(rounding, 8)
    (x, y), (width, height) = shape.centre, shape.size
    with c.inside(shape, colours, outline=0, depth=min(40, shape.thickness * 0.35)):
        hub = (x - width * 0.12, y - height * 0.08)
        inner = [lerp(hub, corner, chance.uniform(0.6, 0.75)) for corner in corners]
        for i, (a, b) in enumerate(zip(corners[-1:] + corners, corners)):
            light = ((b[1] - a[1]) * -0.62 + (a[0] - b[0]) * -0.78) / math.dist(a, b)
            plane = polygon([inner[i - 1], lerp(hub, a, 1.3), lerp(hub, b, 1.3), inner[i]])
            c.fill(plane.grown(0.5), colours.light if light > 0 else colours.shade, min(planes, abs(light) * planes))
        for sx, sy in shape.scatter(round(shape.thickness / 18), seed, shape.thickness * 0.5):
            half = shape.thickness * chance.uniform(0.25, 0.5)
            seam = line((sx - half, sy + 4), (sx, sy), (sx + half, sy - 6))
            c.fill(taper(seam, 0.5, 5, 0.5), colours.shade, 0.35)
        for _ in range(3):  # crevices down the faces
            top_x, top_y = shape.scatter(1, chance.random())[0]
            points = [(top_x, top_y)]
            for step in range(4):
                points.append(polar(*points[-1], height * chance.uniform(0.05, 0.1), 90 + (-1) ** step * 14))
            c.fill(taper(line(*points), 1, 7, 3, 0.5) & shape.grown(-12), colours.shade, 0.55)
        if marks:
            marks(c, shape, chance)
        if moss:
            left, top, right, _ = shape.bounds
            cap = union(capsule((mx, top - 20), (mx, top + moss * chance.uniform(0.4, 1.1)), 22)
                        for mx in range(round(left), round(right), 34)) & shape
            c.solid(cap.rounded(8, 8), moss_colours, outline=0, depth=10)
        bottom = c.height
        c.fill(shape, vertical(bottom - min(height * 0.6, 420), bottom, with_alpha(haze, 0),
                               with_alpha(haze, haze_alpha)))
