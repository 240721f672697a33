"""The timber of the pirates' lookout on the last rock: columns, beams, planks, braces and a pillar.

Each piece fills its frame but for a rim of a few units, so that its physics shape is its frame's box less that rim.
The exceptions are the two crooked columns, the pillar foot, and whatever is drawn round a given shape. Joints sit
where the bolts are.
"""

from drawkit import *
from drawkit.materials.rope import lashing
from drawkit.materials.wood import grain, plank, rivet

LINE = 4
RIM = 2.5  # from the frame's edge to the middle of the outline
BEAM = WOOD
POST = tone("#94552c", "#6a3a1f", "#c07d46")
BOARD = tone("#c98d52", "#9a5e30", "#e8b479")
DRIFT = tone("#a98b6c", "#77604f", "#d6c1a0")
BAND = IRON


def _sawn(left, top, width, height, seed, ends=(True, True)):
    """A squared timber whose sawn ends are a little out of true."""
    chance = seeded("sawn", seed)
    right, bottom = left + width, top + height
    j = [chance.uniform(0, 2.2) for _ in range(4)]
    points = [(left + (j[0] if ends[0] else 0), top), (right - (j[1] if ends[1] else 0), top),
              (right, top + height * 0.5), (right - (j[2] if ends[1] else 0), bottom),
              (left + (j[3] if ends[0] else 0), bottom), (left, top + height * 0.5)]
    return polygon(points).rounded(2.5)


def _streaks(c, shape, colour, seed, upright=False):
    """A few long lines of grain that run the length of the timber."""
    chance, (left, top, right, bottom) = seeded("streaks", seed), shape.bounds
    across, along = (right - left, bottom - top) if upright else (bottom - top, right - left)
    with c.clip(shape.grown(-2)):
        for index in range(max(2, round(across / 11))):
            level = (index + chance.uniform(0.3, 0.7)) / max(2, round(across / 11)) * across
            start, end = chance.uniform(-0.1, 0.3) * along, chance.uniform(0.6, 1.1) * along
            bend = chance.uniform(-2, 2)
            spine = [(start, level), ((start + end) / 2, level + bend), (end, level - bend * 0.5)]
            if upright:
                spine = [(left + v, top + u) for u, v in spine]
            else:
                spine = [(left + u, top + v) for u, v in spine]
            c.fill(taper(spine, 0.4, 2.2, 1.4, 0.4), colour.shade, 0.55)


def _bolt(c, x, y, radius=4.5):
    c.fill(circle(x, y, radius + 2.5), BAND.shade, 0.35)
    rivet(c, x, y, radius, BAND)


def beam(c, seed, bolts=(), colour=BEAM):
    """A horizontal beam; `bolts` are distances from its middle."""
    width, height = c.width, c.height
    shape = _sawn(RIM, RIM, width - 2 * RIM, height - 2 * RIM, seed)
    with c.inside(shape, colour, outline=LINE, depth=height * 0.22, rim=0.6) as area:
        grain(c, area, colour, 0, seed, 0.8)
        _streaks(c, area, colour, seed)
    with c.clip(shape):
        for end in (RIM, width - RIM):  # the end grain
            c.fill(rect(end - 7, 0, 14, height), colour.shade, 0.35)
    for distance in bolts:
        _bolt(c, width / 2 + distance, height / 2 - 0.5, min(4.5, height * 0.17))


def planks(c, seed, bolts=(), colour=BOARD):
    """Two boards nailed together along their length, with a cleat across them at each end."""
    width, height = c.width, c.height
    shape = rect(RIM, RIM, width - 2 * RIM, height - 2 * RIM, 3)
    half = (height - 2 * RIM) / 2
    chance = seeded("planks", seed)
    for index, top in enumerate((RIM, RIM + half)):
        board = _sawn(RIM + chance.uniform(-1, 4), top, width - 2 * RIM - chance.uniform(0, 5), half, (seed, index))
        plank(c, board, colour, 0, (seed, index), scale=0.75, outline=LINE, depth=half * 0.3)
    c.stroke(line((RIM + 6, RIM + half + 2.5), (width - RIM - 6, RIM + half + 2.5)), colour.light, 2, 0.5)
    for distance in bolts:
        x = width / 2 + distance
        cleat = rect(x - 9, RIM - 1, 18, height - 2 * RIM + 2, 2.5)
        plank(c, cleat, DARK_WOOD, 90, (seed, distance), scale=0.5, outline=LINE - 1, depth=4)
        for y in (RIM + half * 0.5, RIM + half * 1.5):
            rivet(c, x, y, 3, BAND)
    for x in range(round(RIM + 26), round(width - RIM - 20), 46):
        if all(abs(x - width / 2 - distance) > 24 for distance in bolts):
            for y in (RIM + half * 0.5, RIM + half * 1.5):
                rivet(c, x + chance.uniform(-3, 3), y + chance.uniform(-1, 1), 2.4, BAND)
    return shape


def column(c, seed, bands=(), bolts=(), colour=POST):
    """An upright post with iron bands; `bands` and `bolts` are heights from its middle (down is positive)."""
    width, height = c.width, c.height
    shape = polygon(_upright(width, height, seed)).rounded(2.5)
    with c.inside(shape, colour, outline=LINE, depth=width * 0.24, rim=0.6) as area:
        grain(c, area, colour, 90, seed, 0.75)
        _streaks(c, area, colour, seed, upright=True)
    with c.clip(shape):
        c.fill(rect(0, 0, width, 8), colour.shade, 0.4)
        c.fill(rect(0, height - 8, width, 8), colour.shade, 0.4)
    for level in bands:
        y = height / 2 + level
        strap = rect(RIM - 1.5, y - 6, width - 2 * RIM + 3, 12, 2)
        c.solid(strap, BAND, outline=LINE - 1, rim=0.8, depth=3)
        for x in (width * 0.3, width * 0.7):
            rivet(c, x, y, 2.4, STEEL)
    for level in bolts:
        _bolt(c, width / 2, height / 2 + level, min(4.5, width * 0.12))


def _upright(width, height, seed):
    chance = seeded("upright", seed)
    left, right, top, bottom = RIM, width - RIM, RIM, height - RIM
    return [(left + chance.uniform(0, 1.5), top), (right - chance.uniform(0, 1.5), top),
            (right, top + height * 0.3), (right - chance.uniform(0, 1), top + height * 0.7), (right, bottom),
            (left, bottom), (left + chance.uniform(0, 1), top + height * 0.6), (left, top + height * 0.25)]


@picture("c3_column")
def c3(c):
    """The right post of the upper frame: a brace at 80 above its middle, beams at 115 above and 20 below."""
    column(c, 3, bands=(-128, 128), bolts=(-115, -80, 20, 140))


@picture("c9_column")
def c9(c):
    """The left post of the upper frame: beams at 120 above, 15 and 55 below its middle."""
    column(c, 9, bands=(-123, 123), bolts=(-120, 15, 55, 135))


@picture("c7_column")
def c7(c):
    """A stilt under the left end of the platform."""
    column(c, 7, bands=(-95, 0, 95), bolts=(-110, 100))


@picture("c8_column")
def c8(c):
    """The stoutest stilt, under the right end of the platform: banded thrice, it takes two hits."""
    column(c, 8, bands=(-96, -32, 32, 96), bolts=(-110, 100))


@picture("c4_column")
def c4(c):
    """A short post for a rail or a low frame."""
    column(c, 4, bands=(-62, 62), bolts=(-50, 50))


@picture("c1_column")
def c1(c):
    """A crooked piece of driftwood propped upright, its broken fork to the upper left."""
    x, y = c.width / 2, c.height / 2
    with c.at(x, y):
        trunk = blob([(-22.5, -112, "corner"), (-8, -116), (7.5, -114, "corner"), (9.5, -100), (8, -69),
                      (10.5, 10), (14.5, 119, "corner"), (4, 123), (-6.5, 124, "corner"), (-11.5, 95), (-12, 60),
                      (-15.5, -30), (-17.5, -84, "corner"), (-21, -98)]).grown(1.2)
        with c.inside(trunk, DRIFT, outline=LINE, depth=7, rim=0.6) as area:
            grain(c, area, DRIFT, 92, 1, 0.7)
            for knot_y, knot_x in ((-30, -4), (52, 2)):
                c.fill(ellipse(knot_x, knot_y, 5, 9, 8), DRIFT.shade)
                c.stroke(ellipse(knot_x, knot_y, 8, 13, 8), DRIFT.shade, 2, 0.8)
        c.fill(taper(line((-15, -112), (-4, -104), (6, -110)), 0.6, 4, 0.6), DRIFT.light, 0.8)
        lashing(c, -1.5, 70, 26, turns=2, width=9, angle=-2)


@picture("c2_column")
def c2(c):
    """A pole spliced from two lengths, the thinner on top, lashed where they meet."""
    x, y = c.width / 2, c.height / 2
    with c.at(x, y):
        foot = polygon([(-13, 0), (11.5, 3), (11.5, 21), (16.5, 105), (-4.5, 112)]).rounded(2.5)
        top = polygon([(-12.5, -112), (2.5, -111), (11.5, 8), (-10, 10)]).rounded(2.5)
        plank(c, foot, WOOD, 88, 21, scale=0.6, outline=LINE, depth=6)
        plank(c, top, BOARD, 86, 22, scale=0.6, outline=LINE, depth=5)
        lashing(c, 0, 12, 26, turns=3, width=8, angle=-4)
        _bolt(c, -2, -92, 3.5)
        _bolt(c, 4.5, 92, 4)


def _pillar(c, capital):
    """A squared pillar with a mooring ring on its right; `capital` caps it at the top, else it is shod in iron."""
    x, y = c.width / 2, c.height / 2
    with c.at(x, y):
        half = c.height / 2 - RIM
        left, right = -19 + RIM - 2, 12
        with c.at(12, -half * 0.55):
            c.stroke(ellipse(2, 9, 3, 7.5), BAND.shade, 5)
            c.stroke(ellipse(2, 9, 3, 7.5), BAND.light, 1.8, 0.8)
        post = rect(left, -half, right - left, 2 * half, 2.5)
        plank(c, post, POST, 90, 30 + capital, scale=0.7, outline=LINE, depth=7)
        c.fill(rect(left + 5, -half + 4, 5, 2 * half - 8, 2), POST.light, 0.35)
        cap = rect(left - 0.5, -half, right - left + 1, 15, 2.5) if capital else \
            rect(left - 0.5, half - 16, right - left + 1, 16, 2.5)
        c.solid(cap, BAND, outline=LINE - 1, rim=0.8, depth=4)
        for level in (-half * 0.55, half * 0.35):
            _bolt(c, (left + right) / 2, level, 3.5)


@picture("b1_pillar_bot")
def pillar_bottom(c):
    _pillar(c, False)


@picture("b1_pillar_top")
def pillar_top(c):
    _pillar(c, True)


@picture("w1_wood")
def w1(c):
    """The top beam: on the posts at 100 either side, and the brace at 40 right of its middle."""
    beam(c, 1, bolts=(-100, 40, 100))


@picture("w2_wood")
def w2(c):
    """The middle beam of the upper frame."""
    beam(c, 2, bolts=(-100, 100))


@picture("w3_wood")
def w3(c):
    """A short beam."""
    beam(c, 3, bolts=(-55, 55))


@picture("w7_wood")
def w7(c):
    """A beam that carries the long one at its left end."""
    beam(c, 7, bolts=(-75, 75), colour=POST)


@picture("w8_wood")
def w8(c):
    """The long beam over the chest, fixed at 120 either side of its middle."""
    beam(c, 8, bolts=(-120, 0, 120))


@picture("d1_diagonal")
def d1(c):
    beam(c, 11, bolts=(-58, 58), colour=DARK_WOOD)


@picture("d2_diagonal")
def d2(c):
    beam(c, 12, bolts=(-44, 44), colour=DARK_WOOD)


@picture("d3_diagonal")
def d3(c):
    """The knee brace in the upper right corner of the frame."""
    beam(c, 13, bolts=(-32, 32), colour=DARK_WOOD)


@picture("p1_planks")
def p1(c):
    """The foundation board under the stilts."""
    planks(c, 1, bolts=(-120, 0, 120))


@picture("p2_planks")
def p2(c):
    planks(c, 2, bolts=(-70, 70))


@picture("p4_planks")
def p4(c):
    """The platform under the upper frame: posts at 80 left and 100 right of its middle."""
    planks(c, 4, bolts=(-80, 100))
