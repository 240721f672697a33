"""The octopus sea's rocks, each cut into the six pieces that a bomb blows apart.

They are the stone of the sea-rocks level, cut the same way, but taller, darker and wilder: tall spires that the ship
must blow away, shaggy with weed and crusted with mussels. A rock's origin lies 60 below the sea bottom line, each
piece is centred on its point from that origin, and the pieces together cover the rock's collision polygons (of the
low and the high rock) and reach a little beyond them. High rocks on the course are stretched 1.1 across and 1.7 up,
and the last six rocks by their own scales, so what grows on them is drawn a little flat.
"""

from functools import cache

from drawkit import *
from shared.sea_stone import chunk_size, cut_rock, draw_chunk, written_polygons
from shared.seashore import WEED, barnacles, seaweed, starfish

# The pieces' points from the rock's origin (their layout points less 165 across and 500 down).
CENTRES = {
    1: [(7.5, -428), (-45.5, -251.05), (26.5, -249.1), (-60.5, -38.6), (72.5, -64.6), (15, 219.9)],
    2: [(-86.5, -356.5), (-11, -316.5), (-80, -69.05), (13.5, -184), (30.5, 9.5), (-17, 258.45)],
    3: [(-46.5, -383), (-73, -190), (32.5, -241.5), (-64.5, -32.05), (26, -45.05), (-21.5, 208.45)],
}

# The collision polygons of each kind before their shift, and the shifts: across, then down for "rockL" and "rockH".
_POLYGONS = {
    1: ["-136 -33, -78 -257, 52 -489, 147 327, -98 327", "52 -489, -54 -424, -42 -515, 6 -539",
        "-54 -424, -78 -257, -92 -410", "52 -489, -78 -257, -54 -424", "-78 -257, -136 -33, -120 -239"],
    2: ["-113 -229, -61 -255, 144 338, -107 337", "-65 -542, 109 -381, 144 338, -101 -382, -102 -532"],
    3: ["-123 356, -125 -91, -89 -419, 1 -527, 142 -38, 134 357"],
}
_SHIFTS = {1: (7, 50, 40), 2: (-36, 50, 50), 3: (-22, 40, 30)}

BASALT = tone("#8e8896", "#56526a", "#c0bac6")
UMBER = tone("#9c8c84", "#62545c", "#cdbcaa")
STORM = tone("#828aa0", "#4c5472", "#b4bccc")
STONES = {1: (BASALT, STORM, BASALT, UMBER, BASALT, STORM), 2: (STORM, UMBER, STORM, STORM, BASALT, STORM),
          3: (UMBER, BASALT, UMBER, BASALT, UMBER, BASALT)}
SEA_MOSS = tone("#5fb466", "#3a8656", "#a4de8e")
KELP = tone("#8a9a3c", "#5f7030", "#c2cf6a")
MUSSEL = tone("#3f4a78", "#262c4c", "#8a98c8")


@cache
def rock(kind):
    """(outline of the whole rock, its six pieces) in the rock's coordinates."""
    return cut_rock(written_polygons(_POLYGONS[kind], _SHIFTS[kind]), CENTRES[kind], ("octopus", kind), chips=(4, 24))


def frame_size(kind, index):
    return chunk_size(CENTRES[kind][index], rock(kind)[1][index])


def mussels(c, x, y, size, seed=0):
    """A clump of blue-black mussels hanging point down, each with a pale lip."""
    chance = seeded("mussels", seed)
    for index in range(5):
        angle = 60 + index * 15 + chance.uniform(-8, 8)
        middle = polar(x + (index - 2) * size * 0.32, y, size * 0.45, angle)
        length = size * chance.uniform(0.8, 1.05)
        shell = ellipse(*middle, length * 0.5, length * 0.24).rotated(angle, about=middle)
        c.solid(shell, MUSSEL, outline=0, depth=size * 0.1)
        c.stroke(arc(*middle, length * 0.42, angle + 200, angle + 330).scaled(1, 0.56, about=middle)
                 .rotated(0, about=middle), MUSSEL.light, size * 0.07, 0.7)


def kelp(c, x, y, length, seed=0, sway=1):
    """Ribbons of kelp that hang from a ledge at (x, y) and float out a little, with a bladder or two; with a
    negative `length` they rise from the foot of the rock."""
    chance = seeded("kelp", seed)
    for side, share, colours in ((-1, 0.8, KELP.shade), (1, 0.65, WEED.shade), (0, 1, KELP.base)):
        phase = chance.uniform(0, 1)
        ribbon = [(x + side * (8 + step * 3) + sway * 9 * wave(phase + step * 0.3) + sway * step * 4,
                   y + length * share * step / 6) for step in range(7)]
        c.fill(taper(ribbon, 7, 14, 12, 15, 8, 2), colours)
        if side == 0:
            for step in (2, 4):
                bx, by = ribbon[step]
                c.solid(ellipse(bx + 2, by, 5.5, 6.5), KELP.light, KELP.base, outline=0, depth=2)


def _cap(c, outline, piece, depth, chance):
    """A cap of dark sea moss over the top of the rock, running down in drips."""
    left, top, right, _ = outline.bounds
    drips = [capsule((x, top - 30), (x, top + depth * chance.uniform(0.5, 1.3)), 14)
             for x in range(round(left), round(right) + 1, 20)]
    cap = (union(drips) & outline.grown(2)).rounded(6, 5) & piece.grown(2)
    if cap.is_empty:
        return
    c.fill(cap.moved(3, 6) & piece, "#3e3a52", 0.45)
    with c.inside(cap, SEA_MOSS, outline=0, depth=7, rim=0.9):
        for x, y in cap.scatter(16, depth, 14):
            c.fill(ellipse(x, y, 5, 2.4), chance.choice((SEA_MOSS.light, SEA_MOSS.shade)), 0.8)


def _tide(c, outline, kind):
    """The wet band where the sea slaps the rock, a little above the sea line, with a shaggy mat of weed on it."""
    left, _, right, _ = outline.bounds
    chance = seeded("tide", kind)
    c.fill(rect(left - 10, -170, right - left + 20, 170) & outline,
           vertical(-170, 0, (0, with_alpha("#2e2a44", 0)), (0.45, with_alpha("#2e2a44", 0.3)),
                    (1, with_alpha("#2e2a44", 0))))
    strands, mat = [], []
    for x in range(round(left) - 10, round(right) + 10, 9):
        top = -120 + 9 * wave(x / 110) + chance.uniform(-4, 4)
        mat.append(capsule((x, top - 6), (x, top + chance.uniform(6, 22)), 8))
        length, sway = chance.uniform(30, 96), chance.uniform(0, 1)
        ribbon = [(x + 4 * wave(sway + step * 0.35), top + length * step / 4) for step in range(5)]
        strands.append((taper(ribbon, 7, 8, 7, 5, 2.5), chance.choice((WEED.shade, KELP.shade, KELP.base, WEED.base))))
    for shape, colour in strands:
        c.fill(shape.moved(2, 3), "#2e2a44", 0.3)
        c.fill(shape, colour)
    with c.inside(union(mat).rounded(4, 3), KELP, outline=0, depth=5, rim=0.6) as area:
        for x, y in area.scatter(40, kind, 9):
            c.fill(ellipse(x, y, 4, 2), chance.choice((KELP.light, WEED.shade)), 0.7)


# What grows on each kind, in the rock's coordinates: (what, x, y, size), or ("cap", depth). Each piece draws all of
# it within itself, so what grows across a crack breaks with the rock.
LIFE = {
    1: [("cap", 50), ("kelp", -84, -372, 120), ("kelp", -108, -205, 150), ("kelp", 96, -250, 110),
        ("barnacles", 40, -330, 8), ("barnacles", -20, -160, 9), ("mussels", -78, -78, 30), ("mussels", 90, -84, 24),
        ("starfish", 40, 60, 26), ("kelp", -90, 360, -190), ("kelp", 110, 352, -150)],
    2: [("cap", 40), ("kelp", -122, -300, 140), ("kelp", 56, -240, 110), ("weed", -30, -430, 70),
        ("barnacles", -40, -400, 8), ("mussels", -104, -80, 30), ("mussels", 44, -72, 26), ("starfish", -60, 120, 28),
        ("kelp", 70, 370, -200), ("kelp", -120, 360, -130)],
    3: [("cap", 60), ("kelp", -108, -262, 130), ("kelp", 70, -200, 140), ("weed", -40, -400, 64),
        ("barnacles", 20, -380, 7), ("mussels", -50, -80, 30), ("mussels", 90, -76, 22), ("starfish", 30, 150, 25),
        ("kelp", -100, 380, -170), ("kelp", 96, 370, -210)],
}


def _life(c, kind, outline, piece, chance):
    with c.clip(piece.grown(1)):
        _tide(c, outline, kind)
        for what, *numbers in LIFE[kind]:
            if what == "cap":
                _cap(c, outline, piece, numbers[0], seeded("cap", kind))
                continue
            x, y, size = numbers
            if what == "barnacles":
                with c.at(x, y, scale=(1, 0.62)):
                    barnacles(c, 0, 0, size)
            elif what == "mussels":
                with c.at(x, y, scale=(1, 0.7)):
                    mussels(c, 0, 0, size, (kind, x))
            elif what == "starfish":
                starfish(c, x, y, size, 20 * kind, squash=0.6)
            elif what == "weed":
                seaweed(c, x, y, size, seed=(kind, x))
            else:
                kelp(c, x, y, size, (kind, x))


def draw_piece(c, kind, index):
    def life(c, outline, piece, chance):
        _life(c, kind, outline, piece, chance)
    draw_chunk(c, rock(kind), index, CENTRES[kind][index], STONES[kind][index], ("octopus", kind), life, deep=0.35)


for _kind in CENTRES:
    for _index in range(6):
        picture(f"rock{_kind}_p{_index + 1}", frame_size(_kind, _index))(
            lambda c, kind=_kind, index=_index: draw_piece(c, kind, index))
