"""The map's three islands: the beach, the big one with jungle, lava and volcano, and the treasure's."""

from drawkit import *
from drawkit.materials.foliage import grass, plant
from drawkit.materials.ground import boulder, rock, sand_grains
from drawkit.materials.treasure import coin, sparkle
from drawkit.materials.wood import plank
from shared import landmarks, seashore
from shared.chart import SEPIA, little_palm
from shared.crew.parts import Pose
from shared.natives.figure import PINEAPPLE, TOADSTOOL, side_figure
from sheets.s_crab_sprite.crab import scuttling

from .route import LAND_MARKS, ROUTE

_BIG = blob([(424, 610), (400, 520), (450, 420), (560, 360), (720, 330), (870, 300), (980, 240), (1100, 236),
             (1200, 196), (1360, 200), (1480, 262), (1580, 330), (1600, 450), (1560, 560), (1516, 650), (1520, 760),
             (1470, 850), (1350, 884), (1260, 940), (1140, 930), (1070, 850), (990, 776), (880, 722), (740, 716),
             (600, 726), (480, 700)])
_BEACH = blob([(1270, 1260), (1300, 1170), (1380, 1110), (1460, 1050), (1570, 1046), (1630, 1100), (1660, 1170),
               (1770, 1210), (1790, 1300), (1690, 1366), (1540, 1360), (1420, 1380), (1310, 1340)])
_TREASURE = blob([(480, 930), (510, 850), (600, 816), (740, 826), (880, 850), (970, 930), (960, 1030), (850, 1080),
                  (720, 1066), (610, 1072), (510, 1020)])
LAND = union(_BIG, _BEACH, _TREASURE)
_CHASM = blob([(836, 450), (880, 420), (906, 376), (970, 372), (1000, 420), (1040, 462), (1034, 550), (1066, 610),
               (1044, 660), (1050, 712), (990, 724), (950, 680), (880, 672), (832, 620), (826, 530)])
_ASH = blob([(440, 590), (470, 470), (600, 390), (800, 360), (960, 340), (1070, 410), (1110, 520), (1120, 660),
             (1070, 756), (960, 738), (860, 690), (700, 690), (520, 680)])
_VILLAGE = ellipse(1290, 790, 130, 76)
_GRASS = tone("#a3dc62", "#7cc24e")
_CLIFF = tone("#d9995a", "#b87740")
_TRAIL = "#e8bf80"  # dark enough to tell the dots that are multiplied with it from the lit ones
_ASHEN = tone("#cdbcd0", "#b3a0bf")
_CROWNS = (LEAF, DARK_LEAF, tone("#52b552", "#2f9150", "#8fd96c"))
_LINE = 4


def _ground(c):
    cliff = union(LAND.moved(0, drop) for drop in range(0, 21, 4))
    with c.inside(cliff, _CLIFF, outline=_LINE, ink=SEPIA, depth=0):
        for shore in (_BIG, _BEACH, _TREASURE):
            for x, y, _ in shore.along(round(shore.length / 26)):
                c.stroke(line((x, y), (x, y + 8 + x % 12)), _CLIFF.shade, 3)
    with c.inside(LAND, SAND, "#f5cf88", outline=2.5, ink=_CLIFF.shade, depth=9):
        sand_grains(c, LAND, density=2.5, scale=0.6)
    meadows = union(_BIG.grown(-34), lumpy(1530, 1088, 70, 26, 1), lumpy(1690, 1270, 70, 50, 2),
                    lumpy(800, 940, 140, 74, 3))
    with c.inside(meadows, _GRASS, outline=0, depth=7):
        for seed, (x, y) in enumerate(meadows.scatter(170, 1, 36)):
            grass(c, x, y, 15, tone(_GRASS.shade), 3, seed)
    with c.inside(_ASH, _ASHEN, outline=0, depth=6):
        sand_grains(c, _ASH, _ASHEN, density=3, scale=0.8)
    with c.clip(LAND.grown(-14)):
        clearings = union(ellipse(x, y, 68, 42) for x, y in LAND_MARKS)
        trodden = union(ROUTE.stroked(36), _VILLAGE, clearings.grown(5)).rounded(0.1, 20)
        c.fill(trodden.grown(3), _CLIFF.shade, 0.45)
        c.fill(trodden, _TRAIL)
        c.fill(clearings, SAND.light)


def _tree(c, x, y, seed):
    chance = seeded(seed)
    if chance.random() < 0.33:
        little_palm(c, x, y, chance.uniform(1, 1.3), flip=chance.random() < 0.5)
        return
    colour, radius = chance.choice(_CROWNS), chance.uniform(29, 40)
    c.solid(taper([(x, y), (x, y - radius)], 13, 9), WOOD, outline=2.5, ink=SEPIA)
    crown = union(circle(x, y - radius * 1.2, radius * 0.7),
                  (circle(*polar(x, y - radius * 1.2, radius * 0.62, angle + seed * 17), radius * 0.44)
                   for angle in range(0, 360, 52))).scaled(1.12, 0.92)
    with c.inside(crown, colour, outline=3, ink="#2c5a30", rim=0.7, depth=10):
        for u, v in crown.grown(-12).scatter(4, seed, 14):
            c.stroke(arc(u, v, 7, 30, 150), colour.shade, 2.5)
    if chance.random() < 0.25:
        for u, v in crown.grown(-10).scatter(3, seed + 1, 18):
            c.solid(circle(u, v, 5), TOPAZ if seed % 2 else RED, outline=0, highlight=0.8)


def _hut(c, x, y, scale):
    with c.at(x, y, scale=scale):
        plank(c, "M-34-44H34V0Q0 10-34 0Z", angle=90, scale=0.3, outline=3, ink=SEPIA)
        c.fill("M-11 5V-16A11 11 0 0 1 11-16V5Z", INK)
        with c.inside("M0-104Q22-62 52-38Q0-18-52-38Q-22-62 0-104Z", "#f2cf6a", outline=3, ink=SEPIA):
            for foot in range(-40, 41, 16):
                c.stroke(line((0, -104), (foot, -24)), "#cf9d3e", 2)
        plant(c, 0, -96, 26, leaves=4, outline=1.5)


def _jungle(c):
    """Trees stand back from the route by their own height, so that none hides it."""
    clear = union(ROUTE.stroked(70), _VILLAGE, _ASH, circle(1450, 590, 50), circle(1270, 640, 60), circle(430, 520, 90),
                  (ellipse(x, y, 90, 50) for x, y in LAND_MARKS))
    forest = _BIG.grown(-36) - union(clear.moved(0, drop) for drop in (0, 35, 70))
    for seed, (x, y) in enumerate(forest.scatter(150, 3, 43)):
        _tree(c, x, y, seed)
    _hut(c, 1216, 776, 1.05)
    _hut(c, 1384, 822, 0.85)
    for x, y, native, flip in ((1456, 664, PINEAPPLE, True), (1294, 856, TOADSTOOL, False)):
        with c.at(x, y, scale=0.125, flip=flip), c.outlined(14):
            c.shadow(0, 0, 260)
            side_figure(c, native, Pose(near_arm=(30, -60, 0), far_arm=(-92, -50, 0), far_leg=(-18, 8, 10)))


def _lava_lands(c):
    with c.at(646, 562, scale=0.5):
        landmarks.volcano(c, _LINE * 2)
    with c.inside(_CHASM, tone("#6e4a66"), outline=_LINE, ink=SEPIA, depth=0):
        for x, y, _ in _CHASM.along(34):
            c.stroke(line((x, y), (x, y + 30)), landmarks.CAVE_DARK, 3)
        landmarks.lava(c, _CHASM.moved(0, 26) & _CHASM, 2, 0.45)
    c.fill(taper("M790 470Q826 504 862 520", 17, 30, 36), landmarks.LAVA)
    c.glow(944, 570, 190, landmarks.LAVA.light, 0.25)
    with c.at(633, 612):
        landmarks.cave_mouth(c, 96, 100, outline=3)
    landmarks.rope_bridge(c, (816, 596), (1052, 538), 0.36)
    for seed, (x, y, width) in enumerate(((1094, 690, 46), (1056, 420, 44), (806, 690, 40), (500, 622, 30))):
        rock(c, boulder(x, y, width, width * 0.7, seed), landmarks.BASALT, seed, 3, cracks=0, ink=SEPIA)
    c.stroke("M990 388Q976 420 994 470", INK, 2.5)
    with c.at(990, 386, 6, 0.27):
        landmarks.balloon(c, outline=12)


def _beach(c):
    for x, y, size, flip in ((1500, 1092, 1.5, True), (1566, 1094, 1.2, False), (1716, 1270, 1.7, False),
                             (1660, 1264, 1.2, True)):
        little_palm(c, x, y, size, flip)
    c.solid(ellipse(1556, 1246, 54, 22), tone("#efc27a"), outline=2.5, ink=SEPIA)
    c.fill(ellipse(1556, 1248, 38, 12), DARK_WOOD)
    with c.at(1594, 1236, 18):
        plank(c, union(rect(-4, -84, 8, 60), rect(-14, -90, 28, 9, 4)), angle=90, outline=2.5, depth=2)
        c.solid("M-15-30H15V-8Q12 6 0 12Q-12 6-15-8Z", STEEL, outline=2.5, rim=1)
    with c.at(1480, 1346, scale=0.3), c.outlined(4):
        scuttling(c)
    seashore.starfish(c, 1356, 1312, 20, 12)
    seashore.starfish(c, 1630, 1326, 15, 40)
    seashore.scallop(c, 1372, 1164, 20, -20)


def _treasure(c):
    c.glow(780, 920, 260, "#fff8b0", 0.8)
    little_palm(c, 916, 930, 1.35)
    with c.at(786, 984, scale=0.285):
        landmarks.skull_rock(c, _LINE / 0.285)
    with c.at(622, 1046, -4, 0.16), c.outlined(12):
        landmarks.open_chest(c)
    for x, y, angle in ((706, 1030, 10), (744, 1044, -14), (850, 1034, 0), (552, 1004, 12)):
        coin(c, x, y, 11, 0.6, angle)
    for x, y, radius in ((680, 800, 20), (888, 1010, 15), (690, 968, 13)):
        sparkle(c, x, y, radius)


def islands(c):
    _ground(c)
    _jungle(c)
    _lava_lands(c)
    _beach(c)
    _treasure(c)
