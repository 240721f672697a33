"""The crew crowding round the treasure map, and the blurred ship behind them."""

from drawkit import *
from shared.crew import captain, dufus, face, girl, hands
from shared.crew.girl import COMPLEXION, HAIR, TEAL
from shared.crew.parts import dots, limb

from . import hull, rigging

# The girl's head is her rig's front head, enlarged until its eyes lie under the glints that the level moves.
_BETWEEN_EYES, _HEAD_SCALE = (507, 418), 5.9
_EYE_X = 30
_LINE = 2.2


@picture("blured_back.jpg", (1700, 768))
def backdrop(c):
    """The ship out of focus, in a burst of sunshine."""
    sun = (640, 330)
    with c.group(blur=7):
        c.fill(c.box.grown(40), vertical(0, 620, SKY, (0.65, SKY_PALE), HORIZON))
        c.fill(rect(-40, 600, 1780, 210), vertical(600, 768, SEA.shade, SEA.base))
        with c.at(760, 1000, scale=0.6), c.group(tint=(SKY_PALE, 0.3)):
            rigging.far_side(c)
            hull.near_side(c)
        for angle in range(0, 360, 20):
            ray = polygon([sun, polar(*sun, 1400, angle), polar(*sun, 1400, angle + 10)])
            c.fill(ray, radial(sun, 1300, GLOW, with_alpha(GLOW, 0)), 0.45)
    c.glow(*sun, 760, alpha=0.8)


def _girl_eye(c, side):
    """Wide with wonder and turned down to the map. The level lays the large glint on it."""
    x = side * _EYE_X
    white, iris = ellipse(x, 0, 19, 21.5), ellipse(x - side * 4, 4, 14, 15.4)
    with c.inside(white, WHITE, outline=_LINE * 0.8, depth=0):
        c.fill(white - white.moved(0, 4), CLOUD.shade)
        c.fill(iris, face.PUPIL)
        c.fill(iris.grown(-1.1), vertical(-6, 20, face.PUPIL, girl.IRIS, lighter(girl.IRIS, 0.25)))
        c.fill(iris.scaled(0.7).moved(0, -1.6), face.PUPIL)
        c.fill(circle(x - side * 4 + 6.5, 11, 1.9), WHITE, 0.9)
    c.fill(taper([(x + polar(0, 0, 19.3, angle)[0], polar(0, 0, 22, angle)[1]) for angle in range(-180, 1, 15)],
                 1.2, 3.6, 3.6, 1.2), INK)
    for angle, length in ((-24, 8), (-42, 7)):
        root = (x + side * polar(0, 0, 20, angle)[0], polar(0, 0, 22, angle)[1])
        tip = (root[0] + side * length * 0.85, root[1] - length * 0.6)
        c.fill(taper([root, lerp(root, (tip[0], root[1]), 0.6), tip], 3, 2, 0.6), INK)
    face.brow(c, x + side, -33, 23, 4.4, side * 7, HAIR.shade)


def _girl_ear(c, side):
    ring = circle(side * 69, 41, 9).stroked(3.6)
    c.solid(ring, GOLD, outline=_LINE * 0.7, depth=1, rim=1)
    c.solid(ellipse(side * 69, 20, 11, 14), COMPLEXION, outline=_LINE)
    c.stroke(arc(side * 71, 21, 4.5, 150, 390), COMPLEXION.shade, 2)


def _girl_plait(c):
    for index, (x, y, _) in reversed(list(enumerate(spline([(52, 40), (74, 100), (72, 200)]).along(9)))):
        side = index % 2 * 2 - 1
        with c.inside(ellipse(x + side * 5, y, 19, 23, side * 32), HAIR, outline=_LINE, depth=4):
            c.stroke(arc(x + side * 5, y + 2, 11, 130, 220), HAIR.light, 2)


def _girl_shoulders(c):
    for side in (-1, 1):
        c.solid(capsule((side * 58, 130), (side * 68, 200), 11), COMPLEXION, outline=_LINE, depth=4)
        c.solid(capsule((side * 50, 116), (side * 60, 144), 16, 15), girl.YELLOW, outline=_LINE, depth=5)
    with c.inside(path("M0 96C34 96 52 100 52 130L46 210H0Z").symmetric(), girl.YELLOW, outline=_LINE, depth=9):
        for y in (146, 168):
            c.solid(circle(0, y, 4), TEAL, outline=_LINE * 0.7, depth=0)
    c.solid(rect(-15, 60, 30, 48), COMPLEXION.shade, outline=_LINE, depth=0)
    c.solid(path("M-24 92Q0 102 24 92L27 106Q16 122 0 132Q-16 122-27 106Z").rounded(3), TEAL, outline=_LINE, depth=4)


def _girl_bandana(c):
    with c.at(72, -46, flip=True):
        for end in ("M0 0C-12-20-34-26-54-18C-46 0-26 6 0 0Z", "M0 0C-22-2-44 10-48 30C-28 34-8 22 0 0Z"):
            with c.inside(end, TEAL, outline=_LINE, depth=3) as cloth:
                dots(c, cloth, 18, 3, CREAM)
    with c.inside("M-76-14C-84-76-40-104 0-104C40-104 84-76 76-14C56-74-56-74-76-14Z", TEAL, outline=_LINE,
                  depth=3) as cap:
        dots(c, cap, 17, 3.4, CREAM)
    c.solid(ellipse(73, -45, 9, 11), TEAL, outline=_LINE, depth=3)


@picture("girl_front", (1273, 1536))
def girl_close_up(c):
    """Without her mouth, which the level adds. The top of her bandana lies beyond the top of the screen."""
    with c.at(*_BETWEEN_EYES, scale=_HEAD_SCALE):
        _girl_shoulders(c)
        _girl_plait(c)
        c.solid(ellipse(0, -4, 77, 68), HAIR, outline=_LINE)
        for side in (-1, 1):
            _girl_ear(c, side)
        with c.inside(path("M0-70C44-70 64-40 64 0C70 50 42 82 0 82Z").symmetric(), COMPLEXION, depth=5, outline=_LINE):
            for side in (-1, 1):
                face.blush(c, side * 44, 35, 12)
        fringe = path("M-68 4C-80-60-40-84 0-84C40-84 80-60 68 4Q58-14 54-42Q24-36 6-52Q-18-36-54-42Q-58-14-68 4Z")
        c.solid(fringe, HAIR, outline=_LINE, depth=0)
        c.stroke("M-44-47Q-24-46-10-52M20-51Q32-46 44-47", HAIR.light, 1.4)
        for side in (-1, 1):
            _girl_eye(c, side)
        c.fill(ellipse(2, 27, 8, 5.6), COMPLEXION.shade)
        c.fill(ellipse(0, 25, 3.5, 1.8), COMPLEXION.light)
        _girl_bandana(c)


@picture("captain", (1024, 1497))
def captain_close_up(c):
    """He leans in from the left, shaking a fist for joy."""
    with c.at(590, 1400, scale=2.3):
        c.solid(taper([(-76, -250), (-146, -166), (-196, -236)], 44, 36, 42), captain.SLEEVE)
        with c.at(-200, -244, rotate=152):
            hands.hand(c, hands.FIST, (-29, -6, 32, 58), SKIN, 4.5)
            c.solid(path("M-31-38Q0-32 31-38L26 2Q0 8-26 2Z").rounded(3), GOLD, highlight=0.6)
        c.solid(rect(-78, -20, 156, 90), captain.TROUSERS)
        captain.front_torso(c)
        with c.at(0, -392):
            captain.front_head(c)


@picture("dufus", (1024, 1319))
def dufus_close_up(c):
    """He leans in from the right, waving."""
    with c.at(424, 1120, scale=1.8):
        c.solid(rect(-130, -20, 260, 140), dufus.TROUSERS)
        dufus.front_torso(c)
        with c.at(166, -372, scale=0.76):
            limb(c, (-34, -156, 4), ((0, 0), dufus.upper_arm), ((-17.5, 207.5), dufus.forearm),
                 ((10.5, 118), dufus.open_hand))
        with c.at(-36, -424, scale=1.27):
            dufus.front_head(c)
