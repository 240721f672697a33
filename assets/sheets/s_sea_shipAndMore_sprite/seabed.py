"""The plants along the bottom of the screen, and the treasures that hide among some of them.

Each plant stands on the middle of its lower edge, which the level puts on the bottom of the screen ("treasure_3" 75
higher). Plain plants are mirrored at random. A treasure plant shows the coins, scaled 0.9 and standing on the
middle of their lower edge, 8 right of its middle and 32 above its foot ("treasure_3": 87 left and 38 below); a touch
swaps them for the open chest at 0.55, standing where they stood.
"""

from drawkit import *
from drawkit.materials.foliage import leaf
from drawkit.materials.treasure import coin, coin_heap, sparkle
from shared import chest
from shared.seashore import CORAL, WEED, scallop, starfish

from .scenery import DEEP

KELP = tone("#5dae3c", "#2f7d3e", "#a6dc6a")
FAN = tone("#b45cd8", "#7d35a8", "#e2a8f4")
ANEMONE = tone("#ff7e8e", "#d94a6a", "#ffc2c8")
STONE = tone("#6f8296", "#4c5c78", "#9fb2c2")
_WATER = SEA.shade


def _blade(c, foot, height, lean, width, colour, seed):
    """A ribbon of kelp that sways as it rises."""
    chance = seeded("kelp", seed)
    x, y = foot
    spine = [(x, y)] + [(x + lean * step / 5 + chance.uniform(-1, 1) * width * 0.5 * wave(step / 5 + seed * 0.3),
                         y - height * step / 5) for step in range(1, 6)]
    c.solid(taper(spine, width * 0.6, width, width * 1.1, width * 0.8, width * 0.3), colour, outline=0,
            depth=width * 0.22)
    c.fill(taper(spine, 1, width * 0.12, 0.5), colour.light, 0.6)


def _rock(c, shape, colour=STONE):
    with c.inside(shape, colour, outline=0, depth=10, rim=0.5) as rock:
        for x, y in rock.scatter(6, 3, 24):
            c.fill(ellipse(x, y, 7, 3.5), colour.shade, 0.5)


def _coral(c, x, y, size, colour=CORAL, seed=0):
    """A branching coral growing from (x, y)."""
    chance, colour = seeded("coral", seed), tone(colour)
    branches = []

    def grow(start, heading, length, width, depth):
        end = polar(*start, length, heading)
        branches.append(taper([start, lerp(start, end, 0.5), end], width, width * 0.8, width * 0.7))
        if depth:
            for turn in (-1, 1):
                grow(end, heading + turn * chance.uniform(18, 34), length * chance.uniform(0.62, 0.78), width * 0.78,
                     depth - 1)
        else:
            branches.append(circle(*end, width * 0.45))

    for heading in (-118, -90, -62):
        grow((x, y), heading + chance.uniform(-6, 6), size * 0.36, size * 0.11, 2)
    with c.inside(union(branches), colour, outline=0, depth=size * 0.03, rim=0.5) as coral:
        for px, py in coral.scatter(26, seed, size * 0.05):
            c.fill(circle(px, py, size * 0.012), colour.light, 0.8)


def _fan(c, x, y, width, height, colour=FAN, seed=0):
    """A sea fan: a lace of fine branches spread from one stem, with the water showing through."""
    chance, colour = seeded("fan", seed), tone(colour)
    rim = blob([(x - 8, y - height * 0.08), (x - width * 0.5, y - height * 0.5), (x - width * 0.36, y - height * 0.88),
                (x, y - height), (x + width * 0.36, y - height * 0.9), (x + width * 0.5, y - height * 0.48),
                (x + 8, y - height * 0.08)])
    holes = union(ellipse(px, py, chance.uniform(4, 7), chance.uniform(3, 5))
                  for px, py in rim.grown(-8).scatter(90, seed, 15))
    c.fill(rim - holes, colour.shade, 0.85)
    stem = (x, y)
    for index in range(11):
        tip = rim.edge().at(0.03 + index * 0.094)[:2]
        if tip[1] > y - height * 0.12:
            continue
        middle = lerp(stem, tip, 0.45)
        bend = (middle[0] + chance.uniform(-8, 8), middle[1])
        c.fill(taper([stem, bend, tip], 8, 4.5, 2), colour)
    for share in (0.45, 0.7, 0.9):
        c.stroke(rim.scaled(share, about=stem).edge() & rim.grown(-2), colour, 2.2, 0.9)
    c.solid(taper([(x, y + 4), (x + 2, y - height * 0.25)], 10, 6), colour.shade, outline=0, depth=0)


def _anemone(c, x, y, size):
    for index in range(9):
        heading = lerp(-150, -30, index / 8)
        tip = polar(x, y - size * 0.35, size, heading)
        c.solid(taper([(x, y - size * 0.3), lerp((x, y - size * 0.3), tip, 0.5), tip], size * 0.22, size * 0.16,
                      size * 0.1), ANEMONE, outline=0, depth=size * 0.04)
    c.solid(ellipse(x, y - size * 0.18, size * 0.5, size * 0.3), ANEMONE.shade, outline=0, depth=0)


def _under_water(c):
    return c.group(tint=(_WATER, 0.12))


@picture("veg_1", (190, 400))
def kelp(c):
    """A stand of kelp."""
    with _under_water(c):
        for foot, height, lean, width, colour in (((70, 400), 360, -26, 24, KELP.shade), ((118, 400), 300, 30, 22,
                                                  WEED), ((95, 400), 390, 8, 27, KELP)):
            _blade(c, foot, height, lean, width, tone(colour), seed=foot[0])
        _rock(c, lumpy(96, 410, 70, 28, seed=2))


@picture("veg_2", (280, 250))
def coral(c):
    """Branching coral on a stone, with a starfish."""
    with _under_water(c):
        _coral(c, 110, 235, 210, ANEMONE.shade, seed=4)
        _coral(c, 170, 240, 250, CORAL, seed=1)
        _rock(c, lumpy(140, 252, 130, 32, seed=5))
        starfish(c, 214, 226, 20, 10, squash=0.8)


@picture("veg_3", (260, 270))
def fan(c):
    """A purple sea fan beside an anemone and some weed."""
    with _under_water(c):
        _fan(c, 118, 262, 200, 250, seed=2)
        for foot, height, lean in (((200, 270), 150, 24), ((40, 270), 120, -18)):
            _blade(c, foot, height, lean, 16, WEED, seed=foot[0])
        _anemone(c, 196, 268, 56)
        scallop(c, 60, 262, 22, angle=8, squash=0.8)


@picture("treasure_1", (330, 330))
def kelp_bower(c):
    """Kelp arching over a hollow where something glints."""
    with _under_water(c):
        c.fill(ellipse(173, 298, 74, 32), DEEP, 0.55, blur=10)
        for foot, height, lean, width, colour in (((60, 330), 290, -40, 26, KELP.shade), ((282, 330), 300, 44, 26,
                                                  KELP.shade), ((98, 330), 250, -18, 24, KELP),
                                                  ((246, 330), 240, 20, 24, KELP), ((150, 330), 150, -70, 20, WEED),
                                                  ((200, 330), 160, 70, 20, WEED)):
            _blade(c, foot, height, lean, width, tone(colour), seed=foot[0])
        _rock(c, lumpy(60, 336, 64, 26, seed=7))
        _rock(c, lumpy(284, 336, 60, 24, seed=8))


@picture("treasure_2", (330, 300))
def coral_garden(c):
    """Two corals and a sea fan round a sandy hollow."""
    with _under_water(c):
        _fan(c, 250, 290, 140, 230, seed=5)
        _coral(c, 80, 296, 240, CORAL, seed=7)
        _coral(c, 258, 300, 170, ANEMONE.shade, seed=8)
        c.fill(ellipse(170, 300, 90, 22), SAND.shade, 0.9)
        _rock(c, lumpy(60, 304, 70, 26, seed=9))


@picture("treasure_3", (300, 290))
def ledge(c):
    """A ledge of rock overhanging a dark nook on its left, with weed on top. Its foot fades into the deep."""
    with _under_water(c):
        rock = blob([(14, 184), (34, 150, "corner"), (72, 124), (118, 112, "corner"), (162, 96), (214, 104, "corner"),
                     (256, 122), (282, 160, "corner"), (292, 214), (298, 290, "corner"), (112, 290, "corner"),
                     (118, 252), (92, 226, "corner"), (52, 222), (22, 208, "corner")]).rounded(3)
        with c.inside(rock, STONE, outline=0, depth=14, rim=0.5) as stone:
            for x, y in stone.scatter(9, 11, 26):
                c.fill(ellipse(x, y, 9, 4), STONE.shade, 0.45)
            for crack in ("M150 100L160 140L148 176", "M252 124L240 170", "M60 140L84 168"):
                c.stroke(crack, STONE.shade, 3, 0.7)
            c.fill(ellipse(70, 240, 70, 26), DEEP, 0.5, blur=8)
        for foot, height, lean, width in (((120, 112), 110, -30, 18), ((170, 104), 130, 14, 20),
                                          ((225, 110), 100, 30, 18)):
            _blade(c, foot, height, lean, width, KELP, seed=foot[0])
        _anemone(c, 270, 132, 40)
        _coral(c, 70, 130, 110, CORAL, seed=12)
        c.fill(rock, vertical(226, 290, with_alpha(DEEP, 0), DEEP))
    with c.group(blend="mask"):
        c.fill(c.box, vertical(260, 290, BLACK, with_alpha(BLACK, 0)))


@picture("treasure_1_coins", (120, 74))
def coins(c):
    """A spill of gold coins with a gem, lying on the sand."""
    with c.outlined(2.5):
        coin_heap(c, ellipse(60, 58, 48, 12), 12, seed=4, outline=1.5, sparkles=0)
        for x, y, angle in ((26, 44, -16), (92, 46, 20), (60, 34, 6)):
            coin(c, x, y, 13, 0.9, angle, 1.5)
    sparkle(c, 78, 22, 12)
    sparkle(c, 34, 30, 8)


@picture("treasure_chest", (190, 180))
def open_chest(c):
    """The big chest of the beach, small and open, brimming with coins."""
    scale = 0.3
    with c.outlined(2.5), c.at(c.width / 2 - 595 * scale / 2, c.height - 2, scale=scale):
        with c.at(4, -278 - 291):
            chest.open_lid(c)
        with c.at(0, -304):
            coin_heap(c, path("M40 30Q90-70 290-80Q480-70 540 30Z"), 34, seed=9, outline=4, sparkles=0)
            chest.body(c)
    sparkle(c, 60, 40, 16)
    sparkle(c, 140, 70, 10)
