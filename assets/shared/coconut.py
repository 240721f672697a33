"""The big coconut of the beach's palm."""

from drawkit import *
from drawkit.materials.foliage import leaf

HUSK = tone("#96592f", "#6b3b1f", "#c08850")


def hanging_coconut(c):
    """On its stalk. The middle is bare, for the symbol that the beach paints on it."""
    husk = blob([(80, 22), (140, 56), (157, 122), (128, 186), (80, 205, "corner"), (32, 186), (4, 122), (20, 56)])
    chance = seeded("husk")
    with c.inside(husk.rounded(14), HUSK, rim=0.7, depth=17):
        for across in (-0.92, -0.7, -0.42, -0.14, 0.14, 0.42, 0.7, 0.92):
            fibre = spline([(80, 20), (80 + across * 76, 116), (80, 208)])
            for start in (0.12, 0.4, 0.68):
                start += chance.uniform(-0.05, 0.05)
                hair = [fibre.at(start + step)[:2] for step in (0, 0.09, 0.18)]
                c.fill(taper(hair, 0.4, 4.5, 0.4), chance.choice((DARK_WOOD.shade, HUSK.shade, HUSK.light)), 0.8)
    leaf(c, [(82, 24), (112, 13), (150, 20)], 22, outline=3.5)
    cap = blob([(80, 16), (104, 24), (116, 42, "corner"), (95, 38, "corner"), (80, 50, "corner"), (65, 38, "corner"),
                (44, 42, "corner"), (56, 24)])
    c.solid(cap | taper("M80 24Q80 12 71 8", 15, 11), DARK_LEAF, outline=4, rim=0.8)
