"""The plate behind the featured app in the home screen's corner."""

from drawkit import *
from drawkit.materials.rope import rope
from drawkit.materials.wood import plank, rivet


@picture("corner_back", (350, 378))
def corner_back(c):
    """A poster on a board that stands in the corner, running off to the left and below.

    The caption lies between x 63 and 327 from y 30 on, with the app's picture under it.
    """
    plank(c, rect(-40, 5, 385, 420, 40), angle=90, seed=2, depth=9)
    poster = path("M-20 20Q150 26 300 20Q332 20 331 52Q328 200 332 400H-20Z")
    with c.inside(poster, PARCHMENT.light, PARCHMENT.base, outline=3, depth=7):
        c.fill(poster.stroked(26), PARCHMENT.shade, 0.45, blur=8)
    rope(c, "M-20 13H302Q338 13 338 50V400", 15, outline=3)
    rivet(c, 326, 25, 9, GOLD)
