"""The palm of the islands. The levels draw the crown 10/7 as large, its bottom edge 40 below the trunk's top."""

from drawkit import *
from drawkit.materials.foliage import frond, grass, palm_trunk

_HUB = (306, 392)
_MIDDLE_LEAF = tone("#52b552", "#2f9150", "#8fd96c")
_FRONDS = (  # back to front: (the rest of the spine after the hub, width, colour)
    ([(296, 190), (338, 8)], 124, DARK_LEAF),
    ([(226, 190), (92, 66)], 124, DARK_LEAF),
    ([(396, 196), (548, 84)], 124, DARK_LEAF),
    ([(244, 392), (168, 444)], 62, DARK_LEAF),
    ([(372, 392), (452, 444)], 62, DARK_LEAF),
    ([(150, 340), (6, 420)], 92, DARK_LEAF),
    ([(466, 340), (618, 424)], 92, DARK_LEAF),
    ([(262, 200), (200, 40)], 112, _MIDDLE_LEAF),
    ([(352, 204), (446, 52)], 112, _MIDDLE_LEAF),
    ([(170, 226), (8, 208)], 116, _MIDDLE_LEAF),
    ([(450, 230), (616, 222)], 116, _MIDDLE_LEAF),
    ([(160, 290), (8, 362)], 108, LEAF),
    ([(458, 292), (616, 370)], 108, LEAF),
    ([(196, 356), (76, 443)], 80, _MIDDLE_LEAF),
    ([(420, 356), (544, 443)], 80, _MIDDLE_LEAF),
    ([(270, 280), (176, 178)], 92, LEAF),
    ([(346, 276), (424, 168)], 92, LEAF),
)


def trunk(c):
    """It leans to the right, to meet the crown 44 right of the picture's middle."""
    palm_trunk(c, [(66, 1006), (58, 620), (78, 280), (118, 6)], 118, 64, segments=13)
    grass(c, 38, 1018, 58, seed=2)
    grass(c, 118, 1019, 46, blades=5, seed=5)


def crown(c):
    """A fountain of fronds."""
    for seed, (spine, width, colour) in enumerate(_FRONDS):
        frond(c, [_HUB, *spine], width, colour, seed=seed)
    with c.at(*_HUB):
        for angle, length in ((52, 50), (128, 50), (76, 56), (104, 56)):
            c.solid(taper([(0, -8), polar(0, 0, length * 0.5, angle), polar(0, 0, length, angle)], 30, 30, 1),
                    DARK_LEAF, outline=0)
        for angle in (-10, -170, -50, -130, 30, 150, -90, 90):
            c.solid(taper([(0, 0), polar(0, 0, 46, angle)], 18, 25, 1), _MIDDLE_LEAF, outline=0)
