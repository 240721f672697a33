"""The hand that shows a child where to touch."""

from drawkit import *
from drawkit.materials.wood import rivet

GLOVE = tone("#ffffff", "#cfdcee")


@picture("help_hand", (170, 248))
def help_hand(c):
    """A pirate's white glove. The game touches with the fingertip, at 0.38 of the width and 0.1 of the height."""
    finger = capsule((65, 30), (68, 120), 16.5, 18)
    knuckles = [capsule((x, y), (x - 2, 140), radius) for x, y, radius in ((97, 98, 15.5), (123, 107, 14.5),
                                                                           (145, 120, 13))]
    thumb = taper("M66 172Q40 152 24 122", 42, 32, 27)
    palm = blob([(52, 120), (110, 112), (156, 136), (148, 176), (132, 200), (72, 200), (52, 168)])
    hand = union(finger, knuckles, thumb, palm).rounded(2, 2)
    cuff = path("M62 198Q102 190 142 196L152 232Q104 246 54 235Z").rounded(6)
    c.fill((hand | cuff).moved(3, 4), INK, 0.3, blur=2.5)
    with c.inside(hand, GLOVE, outline=6, depth=14):
        for seam in ("M84 146L86 172", "M104 146L103 174", "M124 148L120 172"):
            c.fill(taper(seam, 2, 4.5, 2), "#a9b9d2")
    for crease in ("M83 92L84 120", "M111 99L110 124", "M135 111L133 131", "M50 122Q51 138 56 148"):
        c.fill(taper(crease, 5.5, 2.5), INK)
    with c.inside(cuff, RED, outline=6, rim=0.7):
        c.stroke("M50 226Q104 237 156 223", GOLD, 6)
    rivet(c, 122, 211, 7, GOLD)
    c.solid(path("M64 195Q102 187 140 193").stroked(13), GLOVE, outline=5)
