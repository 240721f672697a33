"""The crew's ship on the home screen, in the screen's coordinates."""

from drawkit import *
from drawkit.materials.rope import lashing, rope
from drawkit.materials.treasure import coin_heap, gem
from drawkit.materials.wood import barrel, grain, plank, rivet
from shared.gems import GEMS
from shared.ship_fittings import cabin_window, lantern, porthole, scroll

MAST_X = 1078  # the scene's waving flag has its hoist against the mast's right side
_DECK = tone("#e6b274", "#c48c50")
_GUNWALE = "M150 915Q330 942 500 938C548 938 520 1040 580 1046Q1020 1092 1430 1046C1490 1040 1470 968 1520 962" \
           "Q1700 950 1850 892"
_HULL = path(_GUNWALE + "C1840 1120 1760 1320 1600 1440H340C210 1330 200 1200 176 1130Q140 1040 150 915Z")


def _sheer(y):
    """A line along the hull, at `y` amidships and rising towards bow and stern."""
    return path(f"M100 {y - 96}Q1000 {y + 106} 1900 {y - 116}")


def _shrouds(c, top, feet):
    for share in (step / 13 for step in range(3, 13)):
        c.stroke(line(lerp(top, feet[0], share), lerp(top, feet[-1], share)), ROPE.shade, 6)
    for foot in feet:
        rope(c, line(top, foot), 9, outline=2, ink=DARK_WOOD.base)


def rigging(c):
    """Mast, sail and ropes: what lies behind the crew."""
    for end in ((190, 822), (2040, 790)):
        rope(c, [(MAST_X, 176), lerp((MAST_X, 230), end, 0.5), end], 9, outline=2, ink=DARK_WOOD.base)
    _shrouds(c, (MAST_X, 300), [(800, 1020), (870, 1025), (940, 1030)])
    _shrouds(c, (MAST_X, 300), [(1216, 1030), (1286, 1025), (1356, 1020)])
    plank(c, f"M{MAST_X - 15}-20h30L{MAST_X + 34} 1100h-68Z", angle=90)
    lashing(c, MAST_X, 770, 62, turns=4, width=15)
    sail = path("M690 216H1440C1500 360 1490 520 1430 640C1300 560 880 560 716 660C752 540 742 360 690 216Z")
    with c.inside(sail, CREAM, depth=34):
        for x in (800, 1022, 1244, 1466):
            c.stroke(f"M{x - 54} 200C{x + 10} 360 {x + 16} 540 {x - 34} 720", RED, 110)
        c.stroke(sail.grown(-16), CREAM.shade, 3, dash=(12, 12))
    plank(c, taper([(640, 214), (MAST_X, 204), (1500, 214)], 22, 36, 22))


def far_rail(c):
    """The deck, the balustrade on its far side, and the bowsprit."""
    rail = path(_GUNWALE).moved(0, -100)
    for x, y, _ in rail.along(36):
        c.solid(taper([(x, y), (x, y + 90)], 12, 14, 24, 12), DARK_WOOD, outline=3)
    plank(c, union(path(_GUNWALE).moved(0, -rise).stroked(16) for rise in range(0, 36, 8)), _DECK, outline=4, depth=0)
    c.solid(rail.stroked(20), WOOD, outline=4, rim=0.8)
    plank(c, taper([(1760, 950), (2070, 782)], 50, 24), angle=-28)
    lashing(c, 1960, 842, 34, angle=62, width=12)


def cargo(c):
    """Treasure round the foot of the mast, and the barrel that the girl looks out from."""
    coin_heap(c, path("M800 1090Q900 960 1030 950Q1160 960 1230 1090Z"), 20, seed=4)
    for name, x, y, angle in (("red", 856, 1026, -20), ("green", 1186, 1036, 16)):
        gem(c, x, y, 34, *GEMS[name], angle=angle, outline=4)
    barrel(c, 1540, 790, 156, 176)


def _lantern(c):
    c.stroke("M160 960C100 950 70 900 84 850", INK, 16)
    c.stroke("M160 960C100 950 70 900 84 850", IRON, 8)
    lantern(c, 86, 800)


def _anchor(c):
    with c.at(1668, 1150, rotate=12):
        flukes = path("M40 56L70 24L76 72Z").rounded(3).symmetric()
        shape = union(path("M0-50V104M-34-26H34M-62 52Q-46 106 0 106Q46 106 62 52").stroked(18), flukes,
                      circle(0, -66, 17).stroked(11))
        c.solid(shape, STEEL, rim=1)
    rope(c, "M1684 1076Q1700 1010 1690 944", 12)


def hull(c):
    with c.inside(_HULL, WOOD, outline=7, depth=40):
        grain(c, _HULL, scale=1.6)
        c.fill(_sheer(1030).stroked(250), RED)
        c.fill(_sheer(1450).stroked(240), DARK_WOOD, 0.55)
        for index, y in enumerate(range(1212, 1440, 56)):
            c.stroke(_sheer(y), DARK_WOOD.shade, 4)
            for x, top, _ in _sheer(y).along(7 + index % 2):
                c.stroke(line((x, top), (x, top + 54)), DARK_WOOD.shade, 3)
                rivet(c, x + 16, top + 28, 4.5)
        c.stroke(_sheer(1096), RED.shade, 3)
        c.fill(path(_GUNWALE).moved(0, 18).stroked(30), RED.shade)
    c.solid((_sheer(1156) & _HULL.grown(4)).stroked(24), GOLD, rim=1)
    c.solid(path(_GUNWALE).stroked(30), GOLD, rim=1)
    for x, y in ((150, 912), (1852, 888)):
        scroll(c, x, y)
    for x, y in ((246, 1014), (342, 1026), (438, 1034)):
        cabin_window(c, x, y)
    for x, y in ((480, 1206), (750, 1232), (1030, 1240), (1310, 1226)):
        porthole(c, x, y)
    _anchor(c)
    _lantern(c)
