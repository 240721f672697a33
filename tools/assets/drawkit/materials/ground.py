"""Rock and sand."""

from .. import ROCK, SAND, darker, ellipse, lerp, line, mix, polar, polygon, seeded, taper, tone
from ..shapes import as_shape


def boulder(x, y, width, height, seed=0, corners=8):
    """The shape of a blunt, angular stone that fills the box standing on (x, y)."""
    chance = seeded(seed)
    points = [polar(0, 0, chance.uniform(0.84, 1), 360 * (i + chance.uniform(-0.25, 0.25)) / corners)
              for i in range(corners)]
    box = (x - width / 2, y - height, width, height)
    stone = polygon((u, min(v, 0.55)) for u, v in points).hull().fitted(*box, stretch=True)
    return stone.rounded(min(width, height) * 0.12).fitted(*box, stretch=True)


def rock(c, shape, colour=ROCK, seed=0, outline=0, cracks=2, **style):
    """Any shape as stone, with a lit face, chipped planes, cracks and pits."""
    shape, colours, chance = as_shape(shape).filled(), tone(colour), seeded(seed)
    size, (width, height), middle = shape.thickness, shape.size, shape.centre
    with c.inside(shape, colours, outline=outline, **{"depth": size * 0.3, **style}):
        hub = (middle[0] - width * 0.08, middle[1] - height * 0.1)
        rim = [shape.at((i + chance.uniform(0, 0.6)) / 7)[:2] for i in range(7)]
        face = [lerp(hub, point, chance.uniform(0.5, 0.68)) for point in rim]
        for i in range(7):
            plane = polygon([face[i - 1], lerp(hub, rim[i - 1], 3), lerp(hub, rim[i], 3), face[i]])
            x, y = lerp(rim[i - 1], rim[i], 0.5)
            light = -((x - hub[0]) / width * 0.9 + (y - hub[1]) / height * 1.7)
            c.fill(plane, colours.light if light > 0 else colours.shade, min(0.85 if light > 0 else 0.45, abs(light)))
        for x, y in shape.scatter(7, seed, size * 0.3):
            radius = min(size * chance.uniform(0.03, 0.07), 9)
            c.fill(ellipse(x, y + radius * 0.4, radius * 1.4, radius), colours.light, 0.6)
            c.fill(ellipse(x, y, radius * 1.4, radius), colours.shade, 0.8)
        for start in chance.sample(rim, min(cracks, 7)):
            points = [start] + [polar(*lerp(start, hub, reach), size * 0.09, chance.uniform(0, 360))
                                for reach in (0.2, 0.36, 0.55)]
            c.fill(taper(line(*points), min(size * 0.07, 7), 0.4), darker(colours.shade, 0.25), 0.8)


def sand_grains(c, area, colour=SAND, seed=0, density=1, scale=1):
    """Light and dark specks over an area."""
    area, colours, chance = as_shape(area).filled(), tone(colour), seeded(seed)
    for x, y in area.scatter(round(area.figure.area * density / (3200 * scale ** 2)), seed):
        radius = chance.uniform(1.6, 5) * scale
        paint = chance.choice((colours.light, colours.shade, darker(colours.shade, 0.1)))
        c.fill(ellipse(x, y, radius * 1.4, radius * 0.75), paint, 0.75)


def sand(c, shape, colour=SAND, seed=0, density=1.5, outline=0, **style):
    """A heap or a patch of sand."""
    colours = tone(colour)
    base = mix(colours.base, colours.shade, 0.25)
    with c.inside(shape, tone(base, colours.shade, colours.light), outline=outline, **{"rim": 0.7, **style}) as area:
        sand_grains(c, area, colours, seed, density)
