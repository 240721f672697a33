"""The rocks of the course, each cut into the six pieces that a bomb blows apart.

A rock's origin lies 60 below the sea bottom line and the course puts the centre of each piece at a fixed point from it,
so every piece is drawn in the rock's own coordinates and its frame is centred on that point. The pieces together
cover the rock's collision polygons (of both the low and the high rock, which differ by ten units) and reach a little
beyond them. High rocks are the same pieces stretched 1.1 across and 1.7 up, so pits and barnacles are drawn flat.
"""

import math
from functools import cache

from shapely import geometry, ops

from drawkit import *
from drawkit.shapes import Shape
from shared.sea_stone import GREY, SLATE, WARM, facets, weathering
from shared.seashore import MOSS, barnacles, seaweed, starfish

LINE = 5
CRACK = 3

# Centres of pieces 1 to 6 from the rock's origin.
CENTRES = {
    1: [(-68.85, -408.35), (24.95, -399.6), (-54.1, -286.55), (61.3, -238.25), (-34.8, -158.25), (5.35, -70.85)],
    2: [(22.2, -450.05), (-67.75, -329.6), (84.4, -330.8), (-41.9, -202.55), (96.75, -172.75), (10.85, -78.45)],
    3: [(27.05, -408.65), (-75.55, -307.95), (34.5, -280.15), (-72.95, -168.5), (63.35, -155.4), (-3.35, -58.85)],
    4: [(36.1, -422.65), (-64.75, -303.05), (51.5, -308.45), (86.95, -166.8), (-53.85, -124.75), (9.9, -58.6)],
}

# The collision polygons of each kind, already shifted into the rock's coordinates, low and high together.
_POLYGONS = {
    1: ["-115 -162, 51 -113, 147 30, 152 300, -153 300", "3 -249, 51 -113, -115 -162, -92 -212, -55 -250"],
    2: ["-4 -259.5, 151 -104.5, 176 64.5, 129 500, -148 500, -174 64.5, -143 -134.5, -79 -243.5",
        "151 -104.5, -4 -259.5, 72 -235.5"],
    3: ["-162.5 400, -145.5 -19.5, -78.5 -74.5, 76.5 -185.5, 104.5 -79.5, 113.5 400",
        "14.5 -204.5, 76.5 -185.5, -78.5 -74.5, -57.5 -184.5"],
    4: ["-130 -110, -35 -250, 36 -243, 135 -103, 155 22, 149 400, -155 400"],
}
_SHIFTS = {1: (0, -240, -230), 2: (15, -240, -230), 3: (0, -295, -290), 4: (0, -230, -240)}

# The stone of each piece: rocks mix two kinds, like the heaps on the beach.
STONES = {1: (GREY, GREY, WARM, GREY, WARM, GREY), 2: (WARM, WARM, GREY, WARM, WARM, GREY),
          3: (SLATE, GREY, SLATE, SLATE, GREY, SLATE), 4: (GREY, WARM, WARM, GREY, WARM, WARM)}


def collision_polygons(kind):
    """Every collision polygon of the kind, for the low and for the high rock."""
    dx, *dys = _SHIFTS[kind]
    shapes = []
    for data in _POLYGONS[kind]:
        numbers = [float(n) for n in data.replace(",", " ").split()]
        shapes += [polygon([(x + dx, y + dy) for x, y in zip(numbers[::2], numbers[1::2])]) for dy in dys]
    return shapes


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


@cache
def rock(kind):
    """(outline of the whole rock, its six pieces) in the rock's coordinates."""
    covered = union(collision_polygons(kind))
    left, top, right, bottom = covered.bounds
    # Below the keel of the ship the rock spreads into a broad foot.
    foot = polygon([(left + 6, -90), (right - 6, -90), (right + 34, bottom + 16), (left - 34, bottom + 16)])
    chance = seeded("rock", kind)
    # Chipped all round: corners every 40 units or so, pushed out by a few units, never in.
    corners = []
    for x, y, heading in (covered | foot).grown(2).along(46)[:-1]:
        normal = math.radians(heading - 90)
        push = chance.uniform(4, 16)
        corners.append((x + math.cos(normal) * push, y + math.sin(normal) * push))
    solid = polygon(corners) | covered.grown(7)
    left, top, right, bottom = solid.bounds
    envelope = geometry.box(left - 80, top - 80, right + 80, bottom + 80)
    cells = ops.voronoi_diagram(geometry.MultiPoint(CENTRES[kind]), envelope=envelope)
    move = _noise(kind, 34, 10)
    pieces = []
    for centre in CENTRES[kind]:
        cell = next(Shape(cell) for cell in cells.geoms if cell.contains(geometry.Point(centre)))
        cell = cell.warped(move, step=3) & solid
        # Each chunk is rounded where it meets the air, so that the outline dips where two chunks meet.
        pieces.append(cell.rounded(11) | (cell & solid.grown(-16)))
    return union(pieces), pieces


def frame_size(kind, index):
    """The smallest even size of a frame centred on the piece's point that holds the piece and its outline."""
    x, y = CENTRES[kind][index]
    left, top, right, bottom = rock(kind)[1][index].bounds
    half_width = max(x - left, right - x) + LINE
    half_height = max(y - top, bottom - y) + LINE
    return 2 * math.ceil(half_width), 2 * math.ceil(half_height)


def _moss(c, outline, piece, depth, chance):
    """A cap of sea moss that runs down from the top of the rock."""
    left, top, right, _ = outline.bounds
    drips = [capsule((x, top - 30), (x, top + depth * chance.uniform(0.5, 1.15)), 15)
             for x in range(round(left), round(right) + 1, 24)]
    cap = (union(drips) & outline.grown(2)).rounded(6, 5) & piece.grown(2)
    if cap.is_empty:
        return
    c.fill(cap.moved(3, 6) & piece, darker(GREY.shade, 0.1), 0.45)
    with c.inside(cap, MOSS, outline=0, depth=7, rim=0.9):
        for x, y in cap.scatter(14, depth, 14):
            c.fill(ellipse(x, y, 5, 2.4), chance.choice((MOSS.light, MOSS.shade)), 0.8)


# What grows on each kind, drawn in the piece whose index is first: (piece, what, x, y, size)
_LIFE = {
    1: [(0, "moss", 60), (3, "barnacles", 96, -250, 9), (4, "starfish", -70, -170, 26), (2, "weed", -104, -356, 84)],
    2: [(0, "barnacles", 60, -470, 8), (2, "weed", 138, -394, 72), (3, "barnacles", -120, -230, 10),
        (4, "starfish", 120, -160, 28)],
    3: [(0, "moss", 46), (1, "barnacles", -128, -270, 9), (4, "weed", 104, -196, 80), (2, "starfish", 40, -250, 24)],
    4: [(0, "moss", 54), (1, "weed", -124, -336, 88), (3, "barnacles", 120, -190, 10), (4, "starfish", -100, -90, 27)],
}


def _life(c, kind, index, outline, piece, chance):
    for item in _LIFE[kind]:
        if item[0] != index:
            continue
        what, *numbers = item[1:]
        with c.clip(piece.grown(1)):
            if what == "moss":
                _moss(c, outline, piece, numbers[0], chance)
            elif what == "barnacles":
                x, y, size = numbers
                with c.at(x, y, scale=(1, 0.62)):
                    barnacles(c, 0, 0, size)
            elif what == "starfish":
                x, y, size = numbers
                starfish(c, x, y, size, 16 * kind, squash=0.6)
            else:
                x, y, size = numbers
                seaweed(c, x, y, size, seed=kind)


def draw_piece(c, kind, index):
    outline, pieces = rock(kind)
    piece, stone = pieces[index], STONES[kind][index]
    x, y = CENTRES[kind][index]
    chance = seeded("piece", kind, index)
    left, top, right, bottom = outline.bounds
    with c.at(c.width / 2 - x, c.height / 2 - y):
        body = piece.grown(0.8)
        with c.inside(body, stone, outline=0, depth=min(16, body.thickness * 0.3), rim=0.5):
            facets(c, piece, stone, chance)
            weathering(c, piece, stone, chance)
            # The whole rock is lit from the upper left and darkens as it goes down into the sea.
            c.fill(outline - outline.moved(-14, -16), stone.shade, 0.35)
            c.fill(body, vertical(top + (bottom - top) * 0.35, bottom, with_alpha(stone.shade, 0),
                                  darker(stone.shade, 0.25)), 0.75)
        _life(c, kind, index, outline, piece, chance)
        edge = piece.edge()
        rim = outline.edge().grown(1.2)
        with c.clip(piece):
            c.stroke((edge - rim).moved(2, 3), lighter(stone.light), 2.5, 0.7)
        c.stroke(edge - rim, mix(darker(stone.shade, 0.35), INK, 0.6), CRACK)
        c.stroke(edge & rim, INK, LINE)


for _kind in CENTRES:
    for _index in range(6):
        picture(f"rock{_kind}_p{_index + 1}")(lambda c, kind=_kind, index=_index: draw_piece(c, kind, index))
