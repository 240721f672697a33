"""The crab that scuttles along the beach. It faces us, so one cycle serves both directions."""

from drawkit import *
from drawkit.materials.faces import eye, smile

SHELL = tone("#ff7a4d", "#dc4a30", "#ffb48a")
LIMB = tone("#f2613c", "#c73c2a", "#ff9a70")
BELLY = "#ffd9ae"
GROUND_Y = 305
LEGS = (((62, -80), (140, -92), (174, -12)), ((58, -64), (108, -68), (132, -5)), ((40, -48), (72, -46), (84, 0)))


def _leg(c, joints, phase, bob):
    """Hip, knee and toe. The toe is lifted for half of the cycle."""
    hip, knee, toe = joints
    stride, lift = 7 * wave(phase + 0.25), 24 * max(0, wave(phase))
    knee, toe = (knee[0] + stride * 0.5, knee[1] - lift * 0.7 + bob / 2), (toe[0] + stride, toe[1] - lift - 3)
    bend = lerp(knee, toe, 0.5)
    c.solid(capsule((hip[0], hip[1] + bob), knee, 10, 11), LIMB, outline=4.5)
    c.solid(taper([knee, (bend[0] + 7, bend[1] - 2), toe], 23, 20, 5), LIMB, outline=4.5, rim=0.6)


def _claw(c, sway, gape):
    """The right arm, about its shoulder."""
    with c.at(rotate=sway):
        c.solid(taper("M0 0Q46 -2 54 -46", 22, 19, 22), LIMB, outline=4.5)
        with c.at(56, -48, rotate=8 + sway):
            with c.at(-10, -34, rotate=-gape):
                c.solid("M8 8C-24 8 -30 -30 -6 -56Q-6 -42 2 -36L-1 -29L7 -24Q14 -8 8 8Z", SHELL, rim=0.8)
            pincer = "M0 6C-26 6 -32 -22 -20 -38Q-4 -40 6 -48L11 -56L7 -63L14 -70Q16 -84 10 -98C52 -76 52 6 0 6Z"
            with c.inside(pincer, SHELL, rim=0.8, depth=11):
                for x, y, radius in ((22, -44, 4), (14, -28, 5), (27, -28, 3)):
                    c.fill(circle(x, y, radius), SHELL.light)


def _body(c, nod):
    for side in (-1, 1):
        c.solid(taper([(side * 26, -120), (side * 29 + nod / 2, -146), (side * 33 + nod, -166)], 19, 14), LIMB,
                outline=4.5)
    shell = path("M0 -138C34 -138 58 -132 72 -120L88 -122L87 -107L102 -100L94 -88C94 -52 52 -30 0 -30Z")
    with c.inside(shell.symmetric().rounded(3, 3), SHELL, rim=0.9, depth=13):
        c.fill(ellipse(0, -24, 78, 32), BELLY)
        for x, y, radius in ((-58, -116, 5), (-44, -124, 3.5), (-70, -104, 3), (54, -118, 4.5), (67, -108, 3)):
            c.fill(circle(x, y, radius), SHELL.light)
        for side in (-1, 1):
            c.fill(ellipse(side * 53, -86, 14, 9), "#ff4f6a", 0.55)
    smile(c, 0, -102, 62, opening=0.5, outline=4.5)
    for side in (-1, 1):
        eye(c, side * 33 + nod, -184, 26, 29, look=(-side * 0.3, 0.25), outline=5, pupil=0.56)


def scuttling(c, phase=0):
    """Standing on the origin."""
    bob = -4 * wave(phase) ** 2
    c.shadow(0, -12, 196, 17, 0.45, "#b9793f")  # the game's own shadow lies lower than the toes
    for flip in (False, True):
        with c.at(flip=flip):
            for index, joints in enumerate(LEGS):
                _leg(c, joints, phase + (index + flip) / 2, bob)
    with c.at(0, bob, rotate=2 * wave(phase)):
        for side in (-1, 1):
            with c.at(side * 74, -98, flip=side < 0):
                _claw(c, 4 * side * wave(phase), 12 + 12 * side * wave(phase))
        _body(c, -4 * wave(phase))


@series("crab{0001..0015}")
def crab(c, frame):
    """The last frame is the first again, which is also how it rests."""
    with c.at(c.width / 2, GROUND_Y):
        scuttling(c, frame.progress % 1)
