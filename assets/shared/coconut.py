"""The big coconut of the beach's palm."""

from drawkit import *
from drawkit.materials.foliage import leaf

HUSK = tone("#96592f", "#6b3b1f", "#c08850")


BEACH_HUSK = ((80, 22), (140, 56), (157, 122), (128, 186), (80, 205, "corner"), (32, 186), (4, 122), (20, 56))


def hanging_coconut(c, outline=BEACH_HUSK):
    """On its stalk, in a picture 161 by 209. The middle is bare, for the symbol that the beach paints on it."""
    husk = blob(outline)
    chance = seeded("husk")
    with c.inside(husk.rounded(14), HUSK, rim=0.7, depth=17):
        for across in (-0.92, -0.7, -0.42, -0.14, 0.14, 0.42, 0.7, 0.92):
            fibre = spline([(80, 20), (80 + across * 76, 116), (80, 208)])
            for start in (0.12, 0.4, 0.68):
                start += chance.uniform(-0.05, 0.05)
                hair = [fibre.at(start + step)[:2] for step in (0, 0.09, 0.18)]
                c.fill(taper(hair, 0.4, 4.5, 0.4), chance.choice((DARK_WOOD.shade, HUSK.shade, HUSK.light)), 0.8)
        for x, y in ((64, 43), (96, 43), (80, 54)):
            c.fill(ellipse(x, y, 6.5, 5.5), INK)
    leaf(c, [(82, 18), (106, 12), (136, 17)], 19, outline=3.5)
    c.solid(taper("M80 26Q81 14 73 8", 17, 11), DARK_WOOD, outline=4, rim=0.8)
