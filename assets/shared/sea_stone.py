"""Chiselled stone of the sea: the course rocks that bombs break, and the stones of the lookout on the last rock."""

import math

from shapely import geometry, ops

from drawkit import *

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
