"""The gold cave's layers, the places of its gold piles and front rocks in each picture's own pixels, and the gold.

The level scales each layer's pair of pictures and lays its tap areas over them in the layer's units, so each area is
turned here into the pixels of the picture that shows it: a pile must fill its area, and a front rock its own.
"""

from typing import NamedTuple

from drawkit import *
from drawkit.materials.treasure import coin, gem, sparkle
from drawkit.shapes import as_shape
from shared.gems import GEMS


class Layer(NamedTuple):
    scale: float
    left: tuple  # (width, height, corner x): the left picture's right edge lies at `corner x`
    right: tuple  # the right picture's left edge lies at `corner x`
    hangs: bool = False  # the back pair hangs from its top edge; the others stand on their bottom edge


LAYERS = {1: Layer(10 / 7, (1849, 1075, 0), (1359, 658, 470)), 2: Layer(10 / 7, (1933, 918, 7), (1799, 944, -7)),
          3: Layer(2, (799, 548, 4.5), (799, 548, -4.5)), 4: Layer(2, (850, 714, 1), (850, 714, 0), hangs=True)}

# name: (layer, is a pile, point, corner of the bounding box, the vertex list's own corner, vertices)
AREAS = {
    "1a": (1, False, (690, -930), "left-top", (0, -110), [(0, 0), (100, -70), (155, -50), (500, -110), (700, -75),
           (1150, -110), (1410, -20), (1410, 900), (170, 900), (130, 700), (85, 650), (85, 470), (0, 400)]),
    "1b": (1, False, (10, 0), "right-bottom", (0, 0), [(0, 0), (-350, -70), (-545, -70), (-810, -170), (-858, -254),
           (-1110, -380), (-1200, -1300), (-1550, -1300), (-1550, 0)]),
    "1c": (1, False, (-1610, -320), "right-bottom", (0, 0), [(0, 0), (0, -600), (-94, -280), (-94, 0)]),
    "1d": (1, False, (-1785, -1400), "left-top", (0, 0), [(0, 0), (90, 0), (90, 480), (55, 560), (0, 420)]),
    "1e": (1, True, (-2640, 0), "left-bottom", (0, 0), [(0, 0), (0, -80), (400, -460), (620, -550), (860, -530),
           (1120, -160), (1400, -300), (1470, -300), (1550, -220), (1650, -220), (1800, 0)]),
    "1f": (1, True, (1100, 0), "left-bottom", (0, 0), [(0, 0), (320, -400), (380, -400), (620, -550), (720, -540),
           (780, -490), (820, -500), (910, -470), (930, -400), (1330, -150), (1470, 0)]),
    "2a": (2, True, (-50, 0), "right-bottom", (0, 0), [(0, 0), (0, -70), (-740, -300), (-1500, -1050), (-1670, -1080),
           (-1930, -900), (-1930, 0)]),
    "2b": (2, True, (-50, 0), "left-bottom", (0, 0), [(0, 0), (0, -70), (720, -300), (1200, -650), (1600, -1100),
           (1740, -1100), (1900, -1000), (1900, 0)]),
    "3a": (3, True, (-230, -120), "right-bottom", (0, 0), [(0, 0), (-10, -50), (-320, -200), (-430, -320),
           (-640, -430), (-680, -430), (-1200, 0)]),
    "3b": (3, True, (90, -140), "left-bottom", (0, 50), [(0, 0), (120, -210), (295, -240), (750, -700), (1500, 0),
           (750, 50)]),
    "4a": (4, True, (300, 1250), "right-bottom", (0, 0), [(0, 0), (0, -96), (-560, -96), (-560, 0)]),
    "4b": (4, True, (-260, 1250), "right-bottom", (0, 0), [(0, 0), (0, -215), (-90, -345), (-260, -200),
           (-370, -200), (-500, -50), (-500, 0)]),
}


def in_layer(name):
    """The area's vertices in its layer's units, from the layer's origin."""
    _, _, (px, py), _, (cx, cy), vertices = AREAS[name]
    return [(px + x - cx, py + y - cy) for x, y in vertices]


def to_picture(layer, side, points):
    """Points in a layer's units turned into the pixels of its left or right picture."""
    spec = LAYERS[layer]
    width, height, corner = getattr(spec, side)
    top = 0 if spec.hangs else -height
    left = corner - width if side == "left" else corner
    return [(x / spec.scale - left, y / spec.scale - top) for x, y in points]


def area(name, side):
    return polygon(to_picture(AREAS[name][0], side, in_layer(name)))


# Gold

_GOLD_DEEP = tone(mix(GOLD.base, GOLD.shade, 0.6), darker(GOLD.shade, 0.2), GOLD.light)


def heap(c, shape, coin_radius, seed, outline=4, haze=None, treasures=6, spill=True):
    """A heap of coins that fills the shape and rounds off its edge with coins standing proud of it.

    The coins lie in staggered rows, drawn from the back of the heap to its front. `haze` is (colour, amount) for
    far heaps. `treasures` is how many gems and goblets peep out of it.
    """
    shape, chance = as_shape(shape).filled(), seeded("heap", seed)
    left, top, right, bottom = shape.bounds
    pitch = coin_radius * 1.45
    rows = []
    edge = shape.grown(coin_radius * 0.35) if spill else shape
    y, row = top - coin_radius, 0
    while y < bottom + coin_radius:
        x = left - coin_radius + (row % 2) * pitch / 2
        while x < right + coin_radius:
            px, py = x + chance.uniform(-0.3, 0.3) * pitch, y + chance.uniform(-0.25, 0.25) * pitch
            if edge.contains(px, py):
                rows.append((px, py, chance.uniform(0.38, 0.62), chance.uniform(-26, 26),
                             chance.uniform(0.85, 1.12) * coin_radius))
            x += pitch
        y += pitch * 0.62
        row += 1
    silhouette = union([shape] + [ellipse(x, y, r, r * tilt + r * 0.25, angle) for x, y, tilt, angle, r in rows
                                  if not shape.grown(-coin_radius * 0.6).contains(x, y)]).grown(0.5)
    with c.group(tint=haze):
        c.fill(silhouette, _GOLD_DEEP.shade)
        with c.clip(silhouette):
            c.fill(shape, vertical(top, bottom, mix(GOLD.base, GOLD.shade, 0.3), _GOLD_DEEP.base, _GOLD_DEEP.shade))
            for x, y, tilt, angle, radius in rows:
                coin(c, x, y, radius, tilt, angle, outline=max(1.2, radius * 0.08))
            _treasures(c, shape, coin_radius, seed, treasures)
            # The heap is lit from the upper left: its lower right slopes lie in warm shade.
            reach = coin_radius * 5
            c.fill(silhouette - silhouette.moved(-reach * 0.6, -reach * 0.8), darker(GOLD.shade, 0.3), 0.35)
            c.fill(rect(left - 50, bottom - (bottom - top) * 0.35, right - left + 100, (bottom - top) * 0.4),
                   vertical(bottom - (bottom - top) * 0.35, bottom, with_alpha(GOLD.shade, 0),
                            with_alpha(darker(GOLD.shade, 0.35), 0.55)))
        if outline:
            c.stroke(silhouette, INK, outline)
    for x, y in silhouette.grown(-coin_radius).scatter(max(2, int(shape.figure.area / (coin_radius ** 2 * 160))),
                                                         (seed, "glints"), coin_radius * 4):
        sparkle(c, x, y, coin_radius * chance.uniform(0.8, 1.4), glow=0.5)


def _treasures(c, shape, coin_radius, seed, count):
    """Gems and goblets half sunk in the coins."""
    chance = seeded("treasures", seed)
    inner = shape.grown(-coin_radius * 2.5)
    if inner.is_empty:
        return
    for index, (x, y) in enumerate(inner.scatter(count, (seed, "treasure"), coin_radius * 9)):
        kind = chance.random()
        size = coin_radius * chance.uniform(2, 2.8)
        if kind < 0.55:
            colours, cut = GEMS[chance.choice(sorted(GEMS))]
            gem(c, x, y, size, colours, cut, angle=chance.uniform(-30, 30), outline=max(1.5, size * 0.06),
                sparkles=False)
        elif kind < 0.8:
            goblet(c, x, y, size * 1.4, chance.uniform(-25, 25))
        else:
            crown(c, x, y, size * 1.3, chance.uniform(-20, 20))
        # Coins spill over its foot.
        for step in range(3):
            coin(c, x + (step - 1) * coin_radius * 1.2, y + size * 0.8 + chance.uniform(-3, 3), coin_radius,
                 chance.uniform(0.4, 0.6), chance.uniform(-20, 20), outline=max(1.2, coin_radius * 0.08))


def goblet(c, x, y, size, angle=0):
    with c.at(x, y, rotate=angle, scale=size / 100):
        cup = path("M-55 -70Q-55 10 0 18Q55 10 55 -70Z")
        stem = path("M-9 15H9L14 60Q40 66 44 80H-44Q-40 66 -14 60Z")
        c.solid(stem, GOLD, outline=5, depth=10, rim=1)
        with c.inside(cup, GOLD, outline=5, depth=18, rim=1, highlight=0.7):
            c.fill(rect(-60, -56, 120, 12), GOLD.shade)
        for gx, colour in ((-26, RUBY), (0, EMERALD), (26, SAPPHIRE)):
            c.solid(circle(gx, -28, 9), colour, outline=3, depth=3, highlight=0.8)
        c.solid(ellipse(0, -70, 55, 12), darker(GOLD.shade, 0.3), outline=5, depth=0)


def crown(c, x, y, size, angle=0):
    with c.at(x, y, rotate=angle, scale=size / 100):
        shape = path("M-60 40L-66 -40L-34 -6L0 -56L34 -6L66 -40L60 40Z").rounded(5)
        with c.inside(shape, GOLD, outline=5, depth=14, rim=1, highlight=0.6):
            c.fill(rect(-70, 14, 140, 14), GOLD.shade)
        for gx, colour in ((-32, SAPPHIRE), (0, RUBY), (32, EMERALD)):
            c.solid(circle(gx, 21, 8), colour, outline=3, depth=3, highlight=0.8)
        for px, py in ((-66, -40), (0, -56), (66, -40)):
            c.solid(circle(px, py, 8), CREAM, outline=3, depth=3)


# Rock

CAVE_ROCK = tone("#9c5f3e", "#6e3a26", "#c98a5c")  # lit by the gold from below, so warm
FAR_ROCK = tone("#b87650", "#8a5238", "#daa070")
