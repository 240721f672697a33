"""What the natives brandish. Each comes in two halves that start at the origin, on either side of a fist."""

from drawkit import *

_BAMBOO = Tone("#e9cf6a", "#c29f3e", "#fbeea6")
_CARROT = Tone("#ff9433", "#e0661f", "#ffc680")
FISH = Tone("#58b8f0", "#3585cf", "#d9f3ff")
FIN = Tone("#ffb347", "#ee8530", "#ffdb94")
_SPEAR_LINE = 5  # the rig enlarges the spear


def _pole(c, top, bottom):
    with c.inside(rect(-9, top, 18, bottom - top, 6), _BAMBOO, outline=_SPEAR_LINE, depth=7):
        c.stroke(line((-3, top), (-3, bottom)), _BAMBOO.light, 3)
    for y in range(round(top) + 52, round(bottom) - 30, 74):
        c.solid(rect(-12, y - 4, 24, 8, 4), _BAMBOO.shade, outline=3.5, depth=0)


def spear_point(c):
    """A bamboo pole tipped with nothing sharper than a carrot."""
    _pole(c, -380, -3)
    for side in (-1, 1, 0):
        top = blob([(0, -368, "corner"), (side * 8 - 8, -335), (side * 13, -296 - abs(side) * 10, "corner"),
                    (side * 8 + 8, -335)])
        c.solid(top, DARK_LEAF if side else LEAF, outline=4)
    carrot = "M0-501C8-501 17-420 17-380C17-356-17-356-17-380C-17-420-8-501 0-501Z"
    with c.inside(carrot, _CARROT, outline=_SPEAR_LINE, rim=0.8):
        c.stroke("M-18-388H-3M18-410H4M-16-432H-3M12-456H2", _CARROT.shade, 3.5)


def spear_butt(c):
    _pole(c, 3, 320)
    c.solid(ellipse(0, 319, 16, 17), RED, outline=_SPEAR_LINE, highlight=0.7)


def fish_head(c):
    """A surprised fish, nose up, with its belly to the right."""
    c.solid("M24-108C40-100 43-80 41-58L20-66Z", FIN, outline=5)
    body = "M-11-3C-14-30-27-60-27-108C-27-150-12-179 3-179C20-179 33-146 33-108C33-60 14-30 11-3Z"
    with c.inside(body, FISH, outline=6, depth=8):
        c.fill(ellipse(36, -90, 24, 90), FISH.light)
        c.stroke("M-27-122Q2-102 33-122", INK, 4)
        for x, y in ((-10, -98), (4, -84), (-10, -70), (0, -52)):
            c.stroke(arc(x, y, 7, 20, 160), FISH.shade, 3)
    c.solid(circle(-3, -142, 12), CLOUD, outline=4, depth=0)
    c.fill(circle(-2, -144, 5.5), INK)
    c.solid(ellipse(15, -163, 6, 7.5), RED, outline=3.5, depth=0)


def fish_tail(c):
    with c.inside("M-10 3H10C12 30 38 50 38 94Q16 86 4 68Q-8 86-27 94C-28 50-12 30-10 3Z", FIN, outline=6, depth=6):
        c.stroke("M-3 34L-15 74M6 34L22 74", FIN.shade, 3.5)
        c.fill(ellipse(0, 0, 24, 26), FISH)
