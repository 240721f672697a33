"""The map's sea and what sails, swims and stands in it."""

from contextlib import contextmanager

from drawkit import *
from drawkit.materials.faces import eye
from drawkit.materials.weather import cloud
from pictures.navigation.myImages.navHome.seascape import dolphin
from shared import bottle, landmarks, octopus, octopus_figure
from shared.chart import SEPIA, compass_rose, little_palm
from shared.crew.face import blush
from shared.whole_ship import whole_ship

from .islands import LAND
from .route import ROUTE, SEA_MARKS

_COMPASS = (1826, 290)
_WHALE = tone("#5f8fe0", "#4268bd")
_SERPENT = tone("#8fd45a", "#54a648")
_STACKS = ((1850, 690, 110, 150), (1610, 850, 84, 110), (1930, 760, 70, 70), (1862, 900, 130, 170),
           (1590, 940, 56, 50), (1790, 1020, 84, 84), (1770, 600, 62, 62), (1946, 960, 56, 50))


def sea(c, area):
    c.fill(area, radial((1024, 760), 1700, "#5fd3dc", (0.5, "#45bfd9"), "#2f9fd0"))
    for angle in range(0, 360, 30):
        c.stroke(line(_COMPASS, polar(*_COMPASS, 2600, angle)), WHITE, 2, 0.2)
    for reach, colour, alpha in ((96, SEA.light, 0.3), (58, SEA.light, 0.55), (24, "#d8fbf0", 0.8)):
        c.fill(LAND.moved(0, 10).grown(reach).rounded(1, 50), colour, alpha)
    c.stroke(LAND.moved(0, 10).grown(40).rounded(1, 40), WHITE, 3.5, 0.8, (46, 22, 10, 22))
    open_water = area - LAND.grown(116) - ROUTE.stroked(110)
    for seed, (x, y) in enumerate(open_water.scatter(190, 2, 104)):
        c.stroke(f"M{x - 27} {y}q9 9 18-3q9 12 18 0q9 12 18 3", WHITE if seed % 3 else SEA.shade, 3.5, 0.5)
    c.stroke(ROUTE - LAND.grown(24), WHITE, 36, 0.22)
    for x, y in SEA_MARKS:
        c.fill(ellipse(x, y, 68, 42), "#e6fdf6", 0.9)
        c.stroke(ellipse(x, y, 80, 52), WHITE, 4, 0.9, (34, 14))


@contextmanager
def _afloat(c, x, y, half_width):
    """Draws about (x, y) what sticks out of the water there, in a ring of foam."""
    with c.at(x, y):
        ring = lumpy(0, 0, half_width + 16, 8 + half_width * 0.12, x, 14, 0.07)
        c.stroke(ring.grown(11), WHITE, 3, 0.7, (40, 16))
        c.fill(ring, WHITE, 0.92)
        with c.clip(rect(-600, -600, 1200, 600) | ellipse(0, 0, half_width + 8, 2 + half_width * 0.07)):
            yield


def _octopus(c):
    for x, y, flip, scale in ((124, 490, False, 0.34), (310, 440, True, 0.28)):
        with _afloat(c, x, y, 22), c.at(scale=scale, flip=flip):
            octopus.arm(c, "M0 60C20-120-130-200-110-350C-96-450 30-450 30-370C30-330-20-320-30-350", 130, outline=12)
    with _afloat(c, 318, 850, 124), c.at(-50, -52, scale=0.26):
        octopus_figure.whole(c, bolder=6)


def _whale(c):
    for side in (-1, 1):
        c.solid(taper([(-40, -110), (-40 + side * 12, -170), (-40 + side * 48, -166)], 5, 13, 20), CLOUD, outline=0)
    body = "M-130 30C-150-70-90-116-30-112C50-108 70-30 112-46Q126-56 124-80Q92-92 88-124Q124-122 138-100" \
           "Q156-122 190-116Q182-86 152-78C160-10 120 30 80 30Z"
    with c.inside(body, _WHALE, outline=4, highlight=0.5):
        c.solid("M-150-34Q-80-10-30-26Q0-10 6 40H-150Z", "#e6f4ff", outline=3, depth=0)
    eye(c, -50, -58, 14, look=(-0.4, 0), outline=3, pupil=0.6)
    blush(c, -22, -42, 11, 0.6)


def _serpent(c, x, y):
    for dx, scale in ((150, 1), (286, 0.75)):
        with _afloat(c, x + dx, y, 60 * scale), c.at(scale=scale):
            hump = path("M-44 20C-50-84 50-84 44 20")
            for u, v, heading in hump.along(8)[1:-1]:
                c.solid(capsule((u, v), polar(u, v, 32, heading - 90), 13, 3), landmarks.LAVA, outline=3.5)
            c.solid(hump.stroked(40), _SERPENT, outline=4, rim=0.7)
    with _afloat(c, x + 30, y, 28):
        for u, v, angle in ((14, -50, 0), (16, -86, -10), (8, -124, -40), (-16, -146, -76)):
            c.solid(capsule((u, v), polar(u, v, 32, angle), 13, 3), landmarks.LAVA, outline=3.5)
        neck = union(taper("M0 20Q20-70-4-120", 50, 40), ellipse(-24, -126, 42, 32), ellipse(-62, -114, 32, 24))
        c.solid(neck.rounded(1, 12), _SERPENT, outline=4, rim=0.7)
        eye(c, -26, -136, 14, look=(-0.4, 0), outline=3, pupil=0.6)
        c.stroke("M-86-104Q-50-94-26-110", INK, 3.5)
        c.fill(circle(-76, -122, 3), INK)


def _islet(c, x, y):
    with _afloat(c, x, y, 74):
        c.solid("M-78 14Q0-76 78 14Z", SAND, outline=3.5, ink=SEPIA)
    little_palm(c, x + 6, y - 18, 1.3)


def sights(c):
    """Those left of x = 0 and right of x = 2048 show only on wide screens."""
    with c.at(*_COMPASS, scale=1.3):
        compass_rose(c)
    for seed, (x, y, width, height) in enumerate(sorted(_STACKS, key=lambda stack: stack[1])):
        with c.at(x, y):
            landmarks.sea_stack(c, width, height, seed, 3.5)
    _octopus(c)
    with _afloat(c, 610, 1390, 122), c.at(scale=0.112, flip=True), c.outlined(9):
        whole_ship(c)
    with _afloat(c, 1010, 1404, 24), c.at(0, -16, 32, 0.24), c.outlined(7):
        bottle.bottle(c)
    with _afloat(c, 200, 1250, 124):
        _whale(c)
    for x, y, scale in ((1110, 1130, 0.42), (2190, 640, 0.55), (2270, 770, 0.4)):
        with _afloat(c, x - 90 * scale, y + 70 * scale, 26):
            dolphin(c, 90 * scale, -70 * scale, -20, scale)
    with c.at(2116, 1290, scale=0.68):
        _serpent(c, 0, 0)
    _islet(c, -180, 860)
    for seed, (x, y, width, height) in enumerate(((-200, 420, 90, 110), (-126, 450, 50, 44), (-250, 1330, 64, 60))):
        with c.at(x, y):
            landmarks.sea_stack(c, width, height, seed, 3.5)
    for seed, (x, y, width) in enumerate(((400, 200, 230), (1590, 170, 180), (2210, 420, 220), (-130, 640, 170))):
        c.shadow(x + 16, y + 34, width * 0.5, 14, 0.14, NAVY)
        cloud(c, x, y, width, seed=seed + 1)
