"""The rocks of the course, each cut into the six pieces that a bomb blows apart.

A rock's origin lies 60 below the sea bottom line and the course puts the centre of each piece at a fixed point from it,
so every piece is drawn in the rock's own coordinates and its frame is centred on that point. The pieces together
cover the rock's collision polygons (of both the low and the high rock, which differ by ten units) and reach a little
beyond them. High rocks are the same pieces stretched 1.1 across and 1.7 up, so pits and barnacles are drawn flat.
"""

from functools import cache

from drawkit import *
from shared.sea_stone import GREY, SLATE, WARM, chunk_size, cut_rock, draw_chunk, written_polygons
from shared.seashore import MOSS, barnacles, seaweed, starfish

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


@cache
def rock(kind):
    """(outline of the whole rock, its six pieces) in the rock's coordinates."""
    return cut_rock(written_polygons(_POLYGONS[kind], _SHIFTS[kind]), CENTRES[kind], kind)


def frame_size(kind, index):
    """The smallest even size of a frame centred on the piece's point that holds the piece and its outline."""
    return chunk_size(CENTRES[kind][index], rock(kind)[1][index])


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
    def life(c, outline, piece, chance):
        _life(c, kind, index, outline, piece, chance)
    draw_chunk(c, rock(kind), index, CENTRES[kind][index], STONES[kind][index], kind, life)


for _kind in CENTRES:
    for _index in range(6):
        picture(f"rock{_kind}_p{_index + 1}")(lambda c, kind=_kind, index=_index: draw_piece(c, kind, index))
