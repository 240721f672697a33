"""A lump of loam that flies from the dufus's shovel at the jungle's dig.

The clods are small and fall onto loam, so each is outlined like the things that the crew handle, with a lit face
paler than the floor and a shaded side darker than it: they read against the floor, the trunks and the leaves alike.
"""

from drawkit import *
from shared.forest_floor import ROOT

CLOD = tone("#ab733f", "#6b4223", "#f6cd8f")  # fresh loam, a little warmer than the trodden floor


@picture("loam_clod.png", (34, 28))
def clod(c):
    """A rough lump with a few crumbs of darker earth and a pale grit."""
    lump = lumpy(0, 0, 15, 12, seed=5, roughness=0.2).fitted(2.5, 2.5, 29, 23, stretch=True)
    with c.inside(lump, CLOD, outline=2.4, depth=7, rim=1):
        for x, y, radius in ((11, 12, 1.6), (19, 16, 1.3), (22, 9, 1.2)):
            c.fill(circle(x, y, radius), CLOD.shade)
        c.fill(circle(15, 8, 1.1), ROOT.light, 0.9)
