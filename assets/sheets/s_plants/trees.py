"""The jungle's trees: trunks that the level scatters in two layers, mirrored at random, and the far wood that it
repeats behind them. Their crowns are above the screen, so the trunks run off the top of their pictures."""

from drawkit import *
from drawkit.materials.foliage import bush, leaf
from shared.seashore import MOSS
from shared.tiles import period, wrapping

BARK = tone("#9a7358", "#6e4e3e", "#c39c7c")
LIANA = tone("#7d6a3e", "#56482a", "#a89660")
FAR_HAZE = "#8fcfb4"  # the green air of the far wood
FUNGUS = tone("#ffcf7a", "#e0a04a", "#fff0c0")


def _trunk(c, seed, lean=0):
    """A straight trunk that flares into roots at the foot of the picture."""
    w, h, chance = c.width, c.height, seeded(seed)
    middle = w / 2
    half_top, half_mid = w * 0.27, w * 0.3
    outline = blob([(middle - half_top + lean, -10, "corner"), (middle + half_top + lean, -10, "corner"),
                    (middle + half_mid + lean * 0.4, h * 0.6), (middle + w * 0.34, h - 120), (w - 4, h - 22),
                    (w + 6, h + 6, "corner"), (-6, h + 6, "corner"), (4, h - 26), (middle - w * 0.35, h - 110),
                    (middle - half_mid + lean * 0.4, h * 0.6)])
    with c.inside(outline, BARK, outline=0, depth=w * 0.16, rim=0.5) as bark:
        for index in range(9):
            x = lerp(middle - half_mid * 0.85, middle + half_mid * 0.85, index / 8) + chance.uniform(-6, 6)
            top, bottom = chance.uniform(-40, h * 0.4), chance.uniform(h * 0.5, h - 60)
            spine = [(x + lean * (1 - top / h), top), (x + chance.uniform(-5, 5) + lean * 0.5, (top + bottom) / 2),
                     (x + (x - middle) * 0.3, bottom)]
            c.fill(taper(spine, 1, chance.uniform(4, 9), 1), BARK.shade if index % 3 else BARK.light, 0.55)
        for x, y in bark.scatter(26, seed, 60):
            c.fill(ellipse(x, y, chance.uniform(4, 8), chance.uniform(2, 3.5)), BARK.shade, 0.5)
        for side in (-1, 1):  # the roots' buttresses
            c.fill(taper([(middle + side * 20, h - 220), (middle + side * 50, h - 90), (middle + side * w * 0.42, h)],
                         2, 18, 30), BARK.shade, 0.35)
        for spot in range(3):
            x, y = middle + chance.uniform(-36, 10), chance.uniform(h * 0.15, h * 0.85)
            _moss(c, x, y, chance.uniform(16, 26), (seed, spot))
    return outline


def _liana(c, seed, lean=0):
    """A creeper that winds up the trunk, with a few leaves that keep within the picture."""
    w, h, chance = c.width, c.height, seeded(seed, "liana")
    points = [(w / 2 + w * 0.22 * wave(y / 430 + chance.uniform(0, 0.1)) + lean * (1 - y / h), y)
              for y in range(-20, h - 120, 60)]
    vine = spline(points)
    c.fill(taper(vine, 9, 11, 8), LIANA)
    c.fill(taper(vine.moved(-2, -2), 3, 4, 3), LIANA.light, 0.7)
    for fraction in (0.12, 0.3, 0.47, 0.62, 0.8):
        x, y, heading = vine.at(fraction)
        length = chance.uniform(40, 54)
        turn = 60 if chance.random() < 0.5 else -60
        if not 8 < polar(x, y, length * 1.1, heading + turn)[0] < w - 8:
            turn = -turn
        leaf(c, [(x, y), polar(x, y, length * 0.5, heading + turn * 0.8), polar(x, y, length, heading + turn)],
             length * 0.5, LEAF if turn > 0 else DARK_LEAF, veins=2)


def _moss(c, x, y, width, seed):
    """A patch of moss on the bark."""
    chance = seeded(seed)
    patch = lumpy(x, y, width, width * 1.4, seed, lumps=8, roughness=0.3)
    c.fill(patch, MOSS, 0.75)
    for px, py in patch.scatter(10, seed, 6):
        c.fill(circle(px, py, chance.uniform(2, 4)), chance.choice((MOSS.light, MOSS.shade)), 0.8)


def _knot(c, x, y):
    """A knot-hole with a lip of bark round it."""
    c.fill(ellipse(x, y, 24, 34), BARK.light, 0.7)
    c.fill(ellipse(x + 2, y + 3, 17, 26), BARK.shade)
    c.fill(ellipse(x + 3, y + 5, 11, 18), "#3f2b26")


def _fungus(c, x, y, width):
    """Shelves of bracket fungus on the bark."""
    for step in range(2):
        shelf = path(f"M{x} {y + step * 26}Q{x + width * 0.5} {y - 14 + step * 26} {x + width} {y + 6 + step * 26}"
                     f"Q{x + width * 0.5} {y + 12 + step * 26} {x} {y + 12 + step * 26}Z")
        c.solid(shelf, FUNGUS, outline=0, depth=5, rim=0.8)
        width *= 0.8


@picture("tree_front")
def tree_front(c):
    """A big trunk with a creeper and bracket fungus, beside the path."""
    _trunk(c, "front", 6)
    _liana(c, "front", 6)
    _knot(c, 84, 380)
    _fungus(c, 128, 560, 54)


@picture("tree_back")
def tree_back(c):
    """A trunk further back, in the green air of the wood."""
    with c.group(tint=(FAR_HAZE, 0.3)):
        _trunk(c, "back", -8)
        _liana(c, "back", -8)


# The far wood: (x, width, lean) of each trunk, and (x, y, radius) of each clump of the canopy, in a tile.
FAR_TRUNKS = ((90, 54, 10), (350, 80, -14), (610, 44, 6), (850, 70, 18), (1120, 52, -8), (1360, 88, 10))
FAR_CANOPY_DEPTH = 250


def _far_trunk(c, x, width, lean, colour):
    c.solid(polygon([(x - width * 0.4 + lean, 100), (x + width * 0.4 + lean, 100), (x + width * 0.5, 860),
                     (x - width * 0.5, 860)]).rounded(4), colour, outline=0, depth=width * 0.18, rim=0.4)


def _clump(c, x, y, radius, colour, seed):
    """A clump of the leafy roof: a lumpy mound whose leaves catch the light."""
    colours, chance = tone(colour), seeded(seed)
    shape = lumpy(x, y, radius * 1.15, radius * 0.9, seed, lumps=11, roughness=0.16)
    with c.inside(shape, colours, outline=0, depth=radius * 0.22, rim=0.5) as mound:
        for px, py in mound.scatter(14, seed, radius * 0.22):
            tip = polar(px, py, radius * 0.16, -90 + (px - x) / radius * 50 + chance.uniform(-25, 25))
            c.fill(taper([(px, py), tip], 0.5, radius * 0.08, 0.5), chance.choice((colours.light, colours.shade)),
                   0.7)


@picture("tree_back2")
def far_wood(c):
    """The wood far away: green-shadowed trunks under a roof of leaves, a deeper wood of leafy hummocks between
    them with the sky glinting through only here and there, and bushes at their feet. Its last row is left empty."""
    trunk_colour = tone(mix(BARK.base, FAR_HAZE, 0.3), mix(BARK.shade, FAR_HAZE, 0.25), mix(BARK.light, FAR_HAZE, 0.3))
    with c.clip(rect(0, 0, c.width, c.height - 2)), c.group(tint=(FAR_HAZE, 0.22)):
        for _ in wrapping(c):  # the deeper wood behind the trunks
            chance = seeded("deep wood")
            for index, x in enumerate(range(0, period(c), 90)):
                x += chance.uniform(-25, 25)
                width = chance.uniform(12, 26)
                c.fill(rect(x - width / 2, FAR_CANOPY_DEPTH - 60, width, c.height), mix(BARK.shade, FAR_HAZE, 0.6))
            for index, x in enumerate(range(0, period(c), 130)):
                x += chance.uniform(-30, 30)
                y, radius = chance.uniform(330, 620), chance.uniform(110, 170)
                colour = mix(DARK_LEAF.base if index % 2 else LEAF.shade, FAR_HAZE, 0.45)
                _clump(c, x, y, radius, colour, ("deep", index, x))
            for index, x in enumerate(range(40, period(c), 160)):
                x += chance.uniform(-30, 30)
                y, radius = chance.uniform(560, 760), chance.uniform(120, 180)
                _clump(c, x, y, radius, mix(DARK_LEAF.shade, FAR_HAZE, 0.35), ("low", index, x))
        for _ in wrapping(c):  # each copy draws the same, so that the copies meet
            chance = seeded("creepers")
            for x, width, lean in FAR_TRUNKS:
                _far_trunk(c, x, width, lean, trunk_colour)
            for x in range(40, period(c), 230):
                start = (x + chance.uniform(-20, 20), FAR_CANOPY_DEPTH - 40)
                end = (start[0] + chance.uniform(100, 180), FAR_CANOPY_DEPTH - 50)
                sag = chance.uniform(120, 260)
                creeper = spline([start, ((start[0] + end[0]) / 2, start[1] + sag), end])
                c.stroke(creeper, LIANA, 6)
                for px, py, heading in creeper.along(5)[1:-1]:
                    leaf(c, [(px, py), polar(px, py, 30, heading + 70)], 16, DARK_LEAF, veins=0)
        for _ in wrapping(c):
            chance = seeded("canopy")
            c.fill(rect(0, 0, period(c), 80), DARK_LEAF.shade)
            for index, x in enumerate(range(0, period(c), 70)):
                x += chance.uniform(-20, 20)
                y, radius = chance.uniform(40, FAR_CANOPY_DEPTH - 90), chance.uniform(70, 120)
                _clump(c, x, y, radius, DARK_LEAF if index % 2 else LEAF, (index, x))
        for _ in wrapping(c):
            chance = seeded("bushes")
            c.fill(rect(0, c.height - 140, period(c), 140), DARK_LEAF.shade)
            for index, x in enumerate(range(0, period(c), 120)):
                x += chance.uniform(-30, 30)
                width, height = chance.uniform(220, 320), chance.uniform(150, 230)
                bush(c, x, c.height, width, height, DARK_LEAF if index % 2 else LEAF, seed=index)
