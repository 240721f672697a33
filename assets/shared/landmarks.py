"""The island's sights, as the map shows them from afar and the loading screen from nearby.

Each stands on the origin. `outline` is 0 where they are scenery.
"""

from drawkit import *
from drawkit.materials.foliage import bush, grass, plant
from drawkit.materials.ground import boulder, rock
from drawkit.materials.rope import lashing, rope
from drawkit.materials.treasure import coin_heap, gem, sparkle
from drawkit.materials.weather import puff
from drawkit.materials.wood import plank

from . import chest
from .chart import SEPIA
from .gems import GEMS

LAVA = Tone("#ff7a2e", "#e8401f", "#ffd54a")
BASALT = tone("#9a8cc0", "#74679e", "#bdb2dc")
CRAG = tone("#9aa3b8", "#6c7492", "#c9d0de")
BONE_ROCK = tone("#e6d8c0", "#bba88e", "#fff6e2")
CAVE_DARK = "#35203f"
_SMOKE = tone("#fbf3f3", "#dccfe0")
_CONE = path("M-470 0C-300-130-190-350-128-610Q0-650 128-610C190-350 300-130 470 0Q300 90 0 84Q-300 90-470 0Z")
_CONE = _CONE.rounded(26)
_SKULL = path("M0-760C230-760 370-620 366-440C364-350 330-300 286-270C300-170 320-80 350 0H0Z").symmetric()


def lava(c, area, seed=0, scale=1):
    """Molten rock over an area, with bright swirls and bubbles."""
    chance = seeded(seed)
    with c.clip(area):
        c.fill(area, LAVA)
        c.fill(area.stroked(34 * scale), LAVA.shade, 0.8, blur=8 * scale)
        for x, y in area.scatter(round(area.figure.area / (5200 * scale ** 2)), seed, 52 * scale):
            length = chance.uniform(22, 54) * scale
            swirl = taper([(x - length, y), (x - length / 3, y - 5 * scale), (x + length / 3, y + 4 * scale),
                           (x + length, y)], 1, 13 * scale, 1)
            c.fill(swirl, chance.choice((LAVA.light, LAVA.light, "#ffa63a", LAVA.shade)))
            if chance.random() < 0.2:
                c.solid(path("M-13 0C-13-20 13-20 13 0Z").scaled(scale).moved(x, y + 22 * scale), LAVA.light, "#ffa63a",
                        outline=0, highlight=0.9)


def volcano(c, outline=0):
    """900 wide and 640 high, under a plume that drifts to the right."""
    for seed, (x, y, radius) in enumerate(((290, -850, 104), (140, -800, 88), (26, -716, 66))):
        puff(c, x, y, radius, _SMOKE, seed, outline * 0.6)
    with c.inside(_CONE, BASALT, outline=outline, ink=SEPIA, depth=0):
        c.fill("M50-640C80-420 110-300 190-180L170-110L260 100H560V-640Z", BASALT.shade)
        for ridge in ("M-90-480Q-150-260-300-70", "M-20-380Q-30-280-80-190", "M-250-200Q-330-80-420-10"):
            c.fill(taper(ridge, 2, 26, 2), BASALT.light, 0.8)
        for ridge in ("M140-420Q200-220 350-50", "M-130-330Q-170-200-230-60", "M230-110Q260-30 320 30"):
            c.fill(taper(ridge, 2, 20, 2), darker(BASALT.shade, 0.15), 0.6)
        flows = union(taper("M-104-610Q-124-520-150-460", 50, 30, 44), taper("M-40-600Q-36-500-56-380", 70, 34, 48),
                      taper("M30-600V-500", 60, 36, 44), ellipse(0, -600, 150, 62),
                      taper("M90-610C130-440 150-350 240-250S350-120 450-40", 60, 44, 58, 70)).rounded(2, 16)
        c.solid(flows, LAVA, outline=0, rim=1, depth=12)
    c.solid(ellipse(0, -612, 128, 32), LAVA.shade, outline=outline, ink=SEPIA, depth=0)
    c.fill(ellipse(0, -608, 104, 20), LAVA.light)


def cave_mouth(c, width, height, light=LAVA, stone=BASALT, outline=0):
    """An arch of stones round a passage lit from within."""
    half = width / 2
    opening = path(f"M{-half} 0C{-half * 1.1} {-height * 1.33} {half * 1.1} {-height * 1.33} {half} 0")
    c.fill(opening.filled(), radial((0, 0), height, light.light, (0.35, light.base), CAVE_DARK))
    for seed, (x, y, heading) in enumerate(opening.along(9)):
        block = boulder(0, width * 0.12, max(width, height) * 0.33, width * 0.24, seed).rotated(heading, (0, 0))
        c.solid(block.moved(*polar(x, y, width * 0.07, heading - 90)), tone(stone.light, stone.base), outline=outline,
                ink=SEPIA)


def sea_stack(c, width, height, seed=0, outline=0):
    """A stepped crag with turf on its ledges, in a ring of surf."""
    chance, side = seeded(seed), -1 if seed % 2 else 1
    c.fill(lumpy(0, 0, width * 0.66, width * 0.11, seed, 14, 0.1), WHITE, 0.9)
    for middle, girth, tall in ((-0.04, 0.62, 1), (0.28, 0.46, chance.uniform(0.48, 0.62)), (-0.3, 0.42, 0.3)):
        corners = [(-0.5, 0), (-0.52, -0.3), (-0.38, -0.52), (-0.42, -0.78), (-0.28, -0.98), (0.2, -1), (0.36, -0.84),
                   (0.34, -0.6), (0.5, -0.36), (0.52, 0), (0, 0.04 / tall * width / height)]
        x, wide, high = side * middle * width, girth * width, tall * height
        crag = polygon((x + (u + chance.uniform(-0.05, 0.05)) * wide, v * high) for u, v in corners)
        crag = crag.rounded(wide * 0.1, wide * 0.1)
        rock(c, crag, CRAG, seed + round(tall * 9), cracks=2)
        with c.clip(crag):
            c.fill(rect(x - wide, -width * 0.07, 2 * wide, width), DARK_LEAF.shade, 0.3)
            tufts = (ellipse(x + step * wide * 0.15, -high, wide * 0.1, wide * chance.uniform(0.12, 0.26))
                     for step in range(-3, 4))
            if tall > 0.3:
                c.solid(union(tufts).rounded(1, wide * 0.02), LEAF, outline=0, depth=wide * 0.03)
        if outline:
            c.stroke(crag, SEPIA, outline)


def skull_rock(c, outline=0):
    """The grinning rock over the treasure cave: 1100 wide and 800 high."""
    for seed, (x, width, height) in enumerate(((-380, 340, 400), (390, 320, 330))):
        rock(c, boulder(x, 0, width, height, seed + 3), tone(BONE_ROCK.shade), seed, outline, ink=SEPIA)
    rock(c, _SKULL, BONE_ROCK, 5, outline, cracks=1, ink=SEPIA, depth=46)
    for side in (-1, 1):
        socket = ellipse(side * 146, -480, 92, 102, side * 10)
        c.fill(socket.moved(0, 12), BONE_ROCK.light)
        c.fill(socket, CAVE_DARK)
        c.glow(side * 140, -466, 84, GOLD, 0.7)
        sparkle(c, side * 140, -470, 56, GOLD.light)
        c.fill(taper([(side * 70, -616), (side * 146, -640), (side * 226, -600)], 8, 26, 8), BONE_ROCK.shade)
    c.fill(path("M0-410C30-380 54-336 30-326Q10-322 0-338Z").symmetric(), CAVE_DARK)
    with c.clip("M-250-320Q0-200 250-320C262-170 200-40 130 2H-130C-200-40-262-170-250-320Z"):
        c.fill(rect(-270, -330, 540, 340), radial((0, 0), 300, GOLD.light, (0.4, GOLD.shade), CAVE_DARK))
        for x in (-168, -84, 0, 84, 168):
            c.solid(rect(x - 39, -330, 78, 136 - abs(x) * 0.22, 20), GOLD if x == 84 else CREAM, outline=0)
    coin_heap(c, path("M-230 26Q-120-30-60-76Q0-110 70-70Q130-26 240 26Q0 64-230 26Z"), 22, seed=2)
    plant(c, 110, -730, 170, seed=1, outline=outline * 0.5)
    grass(c, -130, -730, 70)
    for seed, x in enumerate((-450, 440)):
        bush(c, x, 20, 250, 120, seed=seed)


def rope_bridge(c, start, end, scale=1):
    """Between two points, its deck sagging a little, seen from the side and somewhat from above."""
    def span(rise, sag=50):
        x, y = lerp(start, end, 0.5)
        return spline([(start[0], start[1] - rise * scale), (x, y + (sag - rise) * scale),
                       (end[0], end[1] - rise * scale)])

    deck, rail, outline = span(0), span(150, 70), 4 * scale ** 0.5
    count = round(deck.length / (62 * scale))
    for top, foot in list(zip(rail.along(count), deck.along(count)))[1:-1]:
        c.stroke(line(top[:2], foot[:2]), ROPE.shade, 8 * scale)
    rope(c, rail, 18 * scale, outline=outline * 0.7)
    for seed, (x, y, heading) in enumerate(deck.along(count)):
        with c.at(x, y, heading + seeded(seed).uniform(-3, 3)):
            plank(c, rect(-29 * scale, -44 * scale, 58 * scale, 88 * scale, 8 * scale), tone("#e0a765", "#b9783c"), 90,
                  seed, scale * 0.5, outline=outline)
    rope(c, span(-34), 14 * scale, outline=outline * 0.7)
    for x, y in (start, end):
        with c.at(x, y, scale=scale):
            plank(c, rect(-20, -196, 40, 190, 14), DARK_WOOD, 90, outline=outline / scale)
            lashing(c, 0, -150, 42, 2)


def balloon(c, colour=RED, outline=6):
    """Its knot lies at the origin; it is 300 wide and 370 high."""
    c.solid(path("M0-22L22 10H-22Z").rounded(5), colour, outline=outline)
    c.solid(path("M0-370C90-370 150-300 150-214C150-116 70-30 0-12Z").symmetric(), colour, outline=outline, depth=30,
            highlight=0.8)


def open_chest(c, prize="red"):
    """Brimming with gold and a gem: 595 wide and 570 high."""
    with c.at(-290, -304):
        with c.at(0, -265):
            chest.open_lid(c)
        coin_heap(c, path("M50 30Q283-170 516 30Z"), 32)
        gem(c, 284, -96, 84, *GEMS[prize], angle=10, outline=7)
        chest.body(c)
