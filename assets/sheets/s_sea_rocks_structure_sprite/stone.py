"""The stone under the lookout: the flat top of the last rock, a pillar of piled stones and a loose block.

Their tops are level, so that timber stands on them; below its top edge the base rock widens into the sea.
"""

from drawkit import *
from shared.sea_stone import GREY, SLATE, WARM, block
from shared.seashore import MOSS, barnacles, starfish


def _stones(c, *rows):
    for colours, seed, data in rows:
        numbers = [float(number) for number in data.replace(",", " ").split()]
        block(c, polygon(list(zip(numbers[::2], numbers[1::2]))).rounded(7, 3), colours, seed)


@picture("r1_stone")
def base(c):
    """The top of the last rock: a broad slab, level along its upper edge, on boulders that run down into the sea."""
    _stones(c,
            (GREY, 1, "40 150, 80 96, 210 84, 300 120, 330 200, 300 256, 60 256, 30 214"),
            (SLATE, 2, "250 150, 300 100, 440 92, 530 130, 552 210, 530 256, 280 256, 250 210"),
            (WARM, 3, "170 160, 230 130, 330 132, 380 180, 372 256, 180 256"),
            (WARM, 4, "6 56, 14 8, 546 8, 554 60, 520 104, 400 116, 250 108, 120 114, 30 100"))
    slab = polygon([(6, 56), (14, 8), (546, 8), (554, 60), (520, 104), (400, 116), (250, 108), (120, 114), (30, 100)])
    chance = seeded("weed on the slab")
    # The top is worn stone in the sun, with its edge lit, and weed grows over it in tufts, not in one mat.
    lit = (slab - slab.moved(0, 12)) & slab.rounded(7, 3)
    c.fill(lit, WARM.light, 0.8)
    for x in range(40, 540, 70):
        c.fill(taper([(x, 16), (x + chance.uniform(-6, 6), 40 + chance.uniform(0, 30))], 1, 3, 1),
               darker(WARM.shade, 0.2), 0.6)
    tufts = ((14, 120), (170, 260), (330, 380), (440, 550))
    drips = union(capsule((x, 4), (x, 10 + chance.uniform(0, 22)), 7)
                  for start, end in tufts for x in range(start, end, 13))
    cap = (drips & slab.rounded(7, 3).grown(2)).rounded(3, 3)
    c.fill(cap.moved(2, 4) & slab, WARM.shade, 0.5)
    with c.inside(cap, MOSS, outline=0, depth=4, rim=0.8):
        for x, y in cap.scatter(30, 9, 12):
            c.fill(ellipse(x, y, 4, 1.8), chance.choice((MOSS.light, MOSS.shade)), 0.8)
    barnacles(c, 500, 150, 8)
    barnacles(c, 76, 170, 7)
    starfish(c, 420, 190, 20, 30, squash=0.8)


@picture("r2_stone")
def pillar(c):
    """Three stones piled into a pillar, flat at both ends."""
    _stones(c,
            (GREY, 5, "8 112, 14 108, 96 106, 98 154, 90 156, 10 156"),
            (WARM, 6, "12 58, 20 56, 90 54, 94 100, 88 110, 14 110"),
            (SLATE, 7, "6 6, 98 6, 96 48, 86 60, 10 60, 4 40"))
    barnacles(c, 80, 130, 5)


@picture("r3_stone")
def loose_block(c):
    """A squarish block, flat on top and below."""
    _stones(c, (WARM, 8, "6 6, 114 6, 116 40, 110 64, 10 64, 4 36"))
