"""The bottle that holds the treasure map."""

from drawkit import *
from drawkit.materials.treasure import sparkle

GLASS = Tone("#8fe8b4", "#3fb884", "#e0fff0")
CORK = tone("#d9a066", "#b07840")
_BOTTLE = path("M0-146H23V-92C23-62 68-58 68 0V150Q68 178 40 178H0Z").symmetric()
_LIP = rect(-32, -152, 64, 24, 11)
_CORK = path("M-24-180H24L19-140H-19Z").rounded(6)
SILHOUETTE = union(_BOTTLE, _LIP, _CORK)


def bottle(c):
    """Green glass with the rolled map inside: upright about its middle, 136 by 360."""
    with c.inside(_CORK, CORK):
        for x, y in ((-9, -168), (8, -171), (3, -160)):
            c.fill(circle(x, y, 2.4), CORK.shade)
    with c.inside(_BOTTLE, GLASS, outline=6, depth=11):
        with c.at(2, 58, rotate=7):
            with c.inside(rect(-27, -100, 54, 204, 9), PARCHMENT, outline=4, depth=12):
                c.stroke("M10-96V104", PARCHMENT.shade, 3)
                c.stroke("M-16 52L2 72M2 52L-16 72", RED, 6)
            c.solid(ellipse(0, -98, 27, 10), PARCHMENT.light, outline=4, depth=0)
            c.stroke("M-12-98Q0-106 12-98Q2-92-2-98", INK, 2.5)
            c.solid(rect(-29, -14, 58, 17, 4), RED, outline=3.5, depth=4)
            c.solid(path("M0-5C10-30 34-26 30-6C28 12 10 8 0-5Z").symmetric(), RED, outline=3.5, depth=4)
            c.solid(circle(0, -5, 7), RED, outline=3.5, depth=0)
        c.fill(taper("M-30-46Q-52-28-52 10V110", 4, 12, 10, 4), WHITE, 0.85)
        c.fill(taper("M-11-120V-92", 6, 5), WHITE, 0.85)
    c.solid(_LIP, GLASS, highlight=0.9)
    sparkle(c, 44, -44, 26)
