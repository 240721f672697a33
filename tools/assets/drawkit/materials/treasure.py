"""Gold, gems and their sparkle."""

import math

from .. import (GOLD, INK, WHITE, circle, darker, ellipse, lerp, line, mix, path, polar, polygon, rect, seeded, star,
                tone)
from ..shapes import as_shape

COIN_INK = "#9a5c10"
_SPARKLE = path("M0 -1Q.12 -.12 1 0Q.12 .12 0 1Q-.12 .12 -1 0Q-.12 -.12 0 -1Z")


def _mirrored(half):
    return half + [(-x, y) for x, y in reversed(half) if x]


# The corners of each cut, clockwise, within a radius of about 1.
CUTS = {
    "brilliant": _mirrored([(0.56, -0.76), (1, -0.24), (0, 0.94)]),
    "hexagon": [polar(0, 0, 0.98, 60 * i) for i in range(6)],
    "star": [polar(0, 0.08, 0.6 if i % 2 else 1.08, 36 * i - 90) for i in range(10)],
    "oblong": _mirrored([(0.42, -0.96), (0.72, -0.66), (0.72, 0.66), (0.42, 0.96)]),
    "lozenge": _mirrored([(0, -1.04), (0.82, 0), (0, 1.04)]),
    "drop": _mirrored([(0, -1.04), (0.46, -0.44), (0.76, 0.14), (0.72, 0.62), (0.3, 0.97)]),
    "heart": _mirrored([(0, -0.5), (0.3, -0.84), (0.72, -0.82), (1, -0.44), (0.9, 0.1), (0, 0.95)]),
    "round": [polar(0, 0, 0.96, 45 * i + 22.5) for i in range(8)],
}


def sparkle(c, x, y, radius, colour=WHITE, angle=0, glow=0.55):
    """A four-pointed glint."""
    if glow:
        c.glow(x, y, radius * 0.95, colour, glow)
    with c.at(x, y, rotate=angle, scale=radius):
        c.fill(_SPARKLE, colour)


def coin(c, x, y, radius, tilt=1, angle=0, outline=2, ink=COIN_INK):
    """A doubloon. `tilt` is 1 when it faces us and about 0.4 when it lies flat."""
    with c.at(x, y, rotate=angle):
        face = ellipse(0, 0, radius, radius * tilt)
        edge = (face | face.moved(0, radius * 0.3 * math.sqrt(max(0, 1 - tilt * tilt)))).hull()
        c.fill(edge, GOLD.shade)
        with c.inside(face, GOLD, outline=0, depth=radius * 0.12 * tilt, rim=1):
            field = face.scaled(0.72)
            c.fill(field, mix(GOLD.base, GOLD.shade, 0.75))
            c.fill(field & field.moved(radius * 0.07, radius * 0.08 * tilt), mix(GOLD.base, GOLD.shade, 0.2))
            emblem = star(0, 0.03 * radius, radius * 0.54, radius * 0.27).rounded(radius * 0.05).scaled(1, tilt, (0, 0))
            c.fill(emblem.moved(radius * 0.05, radius * 0.06 * tilt), darker(GOLD.shade, 0.08))
            c.fill(emblem, GOLD.light)
        if outline:
            c.stroke(edge, ink, outline)


def coin_heap(c, shape, coin_radius=18, seed=0, outline=0, sparkles=3):
    """A heap of coins covering an area; they stand out from its edge by about their radius."""
    shape, chance = as_shape(shape).filled(), seeded(seed)
    places = shape.scatter(int(shape.figure.area / coin_radius ** 2) + 3, seed, coin_radius * 0.95)
    with c.outlined(outline):
        c.solid(shape, mix(GOLD.base, GOLD.shade, 0.55), darker(GOLD.shade, 0.1), outline=0)
        for x, y in places:
            coin(c, x, y, coin_radius, chance.uniform(0.42, 0.72), chance.uniform(-28, 28), coin_radius * 0.09)
    for x, y in shape.scatter(sparkles, (seed, "sparkles"), coin_radius * 3):
        sparkle(c, x, y, coin_radius * chance.uniform(0.7, 1.1))


def gem_outline(cut, x, y, radius):
    """The silhouette of a gem: for its socket, its glow or its shadow."""
    return polygon((x + u * radius, y + v * radius) for u, v in CUTS[cut]).rounded(radius * 0.05)


def gem(c, x, y, radius, colour, cut="brilliant", angle=0, outline=5, sparkles=True):
    """A cut stone. `cut` is a key of CUTS."""
    colours = tone(colour)
    with c.at(x, y, rotate=angle):
        with c.inside(gem_outline(cut, 0, 0, radius), colours, outline=outline, ink=INK, depth=0):
            facets, table = _brilliant_facets() if cut == "brilliant" else _facets(CUTS[cut])
            with c.at(scale=radius):
                for corners, light in facets:
                    c.fill(polygon(corners), mix(colours.base, colours.light if light > 0 else colours.shade,
                                                 min(1, abs(light))))
                with c.clip(table):
                    c.fill(table, mix(colours.base, colours.light, 0.3))
                    c.fill((rect(-0.3, -2, 0.2, 4) | rect(-0.03, -2, 0.07, 4)).rotated(38, (0, 0))
                           .moved(*table.centre), WHITE, 0.45)
                for corners, _ in facets:
                    c.stroke(line(*corners, corners[0]), colours.light, 0.016, 0.55)
                c.stroke(table, mix(colours.light, WHITE), 0.028, 0.9)
        if sparkles:
            corner = min(next(table.contours())[0], key=lambda point: point[0] + point[1] * 1.2)
            sparkle(c, corner[0] * radius, corner[1] * radius, radius * 0.36)
            sparkle(c, radius * 0.3, radius * 0.34, radius * 0.16)


def _facets(corners):
    """([(corners, light from -1 to 1)], table) of a stone seen from above."""
    inner = [(x * 0.56 - 0.02, y * 0.56 - 0.01) for x, y in corners]
    facets = []
    for a, b, inner_a, inner_b in zip(corners, corners[1:] + corners[:1], inner, inner[1:] + inner[:1]):
        light = ((b[1] - a[1]) * -0.6 + (a[0] - b[0]) * -0.8) / math.dist(a, b)
        middle = lerp(a, b, 0.5)
        facets += [((a, middle, inner_a), light + 0.1), ((middle, inner_b, inner_a), light * 0.7 + 0.2),
                   ((middle, b, inner_b), light - 0.3)]
    return facets, polygon(inner)


def _brilliant_facets():
    """The same for a stone seen from the side."""
    top = [(x, -0.76) for x in (-0.56, 0, 0.56)]
    girdle = [(x, -0.24) for x in (-1, -0.4, 0.4, 1)]
    point = (0, 0.94)
    return [((girdle[0], top[0], girdle[1]), 0.6), ((top[0], top[1], girdle[1]), 1),
            ((top[1], top[2], girdle[2]), 0.55), ((top[2], girdle[3], girdle[2]), -0.25),
            ((girdle[0], girdle[1], point), 0.25), ((girdle[1], girdle[2], point), -0.2),
            ((girdle[2], girdle[3], point), -1)], polygon((girdle[1], top[1], girdle[2]))


def pearl(c, x, y, radius, outline=2):
    c.solid(circle(x, y, radius), "#fff4f4", "#dcc3dc", outline=outline, ink="#8a6f8c", depth=radius * 0.35)
    c.fill(circle(x - radius * 0.32, y - radius * 0.34, radius * 0.24), WHITE)
