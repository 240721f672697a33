"""The dufus: a huge, gentle, pear-shaped lad in a green and white jersey, on very short legs."""

from functools import partial

from drawkit import *

from . import face, hands
from .face import Mood
from .parts import FINE_LINE, LEATHER, Part, Pose, cut_out, jointed, limb, stripes

GREEN = Tone("#45b558", "#2c8a48", "#8adb7c")
TROUSERS = Tone("#2f7f6b", "#215e54", "#57a58a")
HAIR = Tone("#f7cf5a", "#dba032", "#fff0a0")
COMPLEXION = Tone("#fbcba6", "#eca580", "#ffe6cf")
NOSE = Tone("#f8ab8e", "#e2836a", "#ffd6c0")
IRIS, TATTOO = "#4fae5c", "#4d7fb5"

MOODS = {
    "neutral": Mood("smile", brow_tilt=-8),
    "happy": Mood("laugh", brow_lift=0.08, brow_tilt=-10),
    "sad": Mood("frown", brow_tilt=-24, lid=0.16),
    "angry": Mood("shout", brow_lift=0.04, brow_tilt=5, wide=1.08),  # also his fright
    "surprised": Mood("gasp", brow_lift=0.12, brow_tilt=-12, wide=1.12),
}
_BANDANA_CENTRE = (-32, -87)  # from the middle of the side head
_ELBOW_RADIUS = 34


def _features(c, mood, turn):
    """About the point between the eyes. `turn` is 0 from the front and 1 from the side."""
    for side in (1, -1):
        x, slant = side * (20 - turn), -side * mood.brow_tilt
        face.blush(c, side * 44 - turn * 6, 34, 14)
        for dx, dy in ((-6, 0), (2, -3), (6, 4)):
            c.fill(circle(side * 43 - turn * 6 + dx, 30 + dy, 1.6), NOSE.shade)
        face.eye(c, x, 0, (17 - turn * side) * mood.wide, 19 * mood.wide, IRIS, look=(turn * 3 - side * 2, 1),
                 lid=mood.lid, slant=slant, pupil=0.58 / mood.wide ** 2)
        face.brow(c, x + side * 3, -25 - mood.brow_lift * 38, 24, 6.5, slant, "#a8651f")
    if mood.mouth == "smile":
        c.solid(rect(-9, 48, 18, 17, 4), WHITE, outline=3, depth=0)
        c.stroke("M0 55V64", INK, 2)
        c.fill(rect(-14, 42, 28, 11), COMPLEXION)
    face.mouth(c, mood.mouth, 0, 38, 68 if mood.mouth in ("smile", "laugh") else 62, teeth=0.32)
    c.solid(ellipse(turn * 9, 24, 17, 13), NOSE, outline=FINE_LINE, highlight=0.7)


def _ear(c, x):
    c.solid(ellipse(x, 2, 14, 18), COMPLEXION, outline=FINE_LINE)
    c.stroke(arc(x, 3, 6, 150, 390), COMPLEXION.shade, 3.5)


def side_head(c, mood="neutral"):
    c.solid("M0-68C36-68 58-58 62-30C64-10 80 4 80 28C80 58 46 68 10 68C-36 68-66 54-66 20C-66 0-60-14-58-34"
            "C-54-60-34-68 0-68Z", COMPLEXION, depth=9)
    c.solid("M-58-56H-30Q-28-36-36-22L-43-32Q-46-18-56-12Q-66-30-58-56Z", HAIR, outline=3.5)
    _ear(c, -62)
    with c.at(20, -17):
        _features(c, MOODS[mood], 1)


def bandana(c, flutter=1, tuft=True):
    """In the head's coordinates. `flutter` is how far its ends stand out."""
    for tail in ("M-66-76C-84-104-112-110-130-100C-116-78-92-68-66-76Z",
                 "M-66-74C-90-82-116-74-126-56C-102-48-80-56-66-74Z"):
        c.solid(path(tail).scaled(flutter, about=(-66, -75)), GREEN, outline=FINE_LINE)
    if tuft:
        c.solid("M4-104C0-116 6-122 14-122Q12-116 18-112Q24-122 36-120Q28-114 30-102Z", HAIR, outline=3.5, depth=3)
    with c.inside(path("M-64-52C-70-92-38-110 0-110C38-110 64-92 63-55C30-63-24-62-64-52Z").rounded(2), GREEN, rim=0.5):
        c.stroke("M-70-66C-24-80 30-80 70-68", CREAM, 9)
    c.solid(ellipse(-66, -73, 11, 13), GREEN, outline=FINE_LINE)


def front_head(c, mood="happy"):
    """About the middle of the head: 190 wide and 180 tall."""
    with c.at(0, 21):
        for side in (-1, 1):
            _ear(c, side * 72)
        c.solid(path("M0-68C36-68 58-58 62-30C64-10 76 4 76 28C76 58 40 68 0 68Z").symmetric(), COMPLEXION, depth=9)
        with c.at(0, -17):
            _features(c, MOODS[mood], 0)
        bandana(c, flutter=0.7, tuft=False)


def _jersey(c, body, middle):
    """A striped belly over trousers that a rope holds up."""
    waist = path("M-260-112Q0-22 260-112").moved(middle, 0)
    with c.inside(body, CREAM, depth=30):
        stripes(c, -400, -70, 58, GREEN, sag=26, middle=middle)
        c.fill(path("M-260-112Q0-22 260-112V60H-260Z").moved(middle, 0), TROUSERS)
        patch = rect(middle + 52, -38, 44, 36, 5).rotated(-14)
        c.solid(patch, HAIR, outline=3, depth=0)
        c.stroke(patch.grown(-6), HAIR.shade, 2, dash=(4, 5))
    rope = waist & body.grown(-3)
    with c.inside(rope.stroked(20), ROPE, outline=FINE_LINE, depth=5):
        for x, y, heading in rope.along(24):
            c.stroke(line(polar(x, y, 12, heading - 55), polar(x, y, 12, heading + 125)), ROPE.shade, 3)


def _knot(c, x, y):
    for end in ((x - 12, y + 44), (x + 16, y + 36)):
        c.solid(taper([(x, y), lerp((x, y + 8), end, 0.6), end], 12, 12, 16), ROPE, outline=FINE_LINE)
    c.solid(ellipse(x, y, 16, 14), ROPE, outline=FINE_LINE)


def _neckline(c, collar):
    """What shows under the chin when the head rises."""
    c.solid(collar, GREEN, depth=6)
    c.solid(collar.grown(-15).moved(0, -3), COMPLEXION.shade, outline=FINE_LINE, depth=0)


def side_torso(c):
    body = path("M20-431C90-431 150-400 172-340C190-290 240-230 240-140C240-40 160 35 40 35C-80 35-152-20-152-130"
                "C-152-220-132-280-126-340C-118-400-50-431 20-431Z")
    _jersey(c, body, 44)
    _neckline(c, ellipse(98, -345, 76, 62))
    _knot(c, 150, -76)


def front_torso(c):
    body = path("M0-436C90-436 196-430 206-360C210-290 234-230 234-140C234-30 130 35 0 35Z").symmetric()
    _jersey(c, body, 0)
    _neckline(c, ellipse(-7, -345, 88, 64))
    _knot(c, 0, -66)


def upper_arm(c, top=-27, elbow=(-17.5, 207.5), tattoo=False):
    """From a short sleeve, whose top lies at `top`, to a round elbow."""
    x, y = elbow
    middle = x * 0.4
    with c.inside(capsule((middle, 90), elbow, 48, _ELBOW_RADIUS), COMPLEXION, depth=13):
        if tattoo:
            anchor = path("M0-14V18M-9-6H9M-16 6Q-14 19 0 19Q14 19 16 6").moved(x * 0.7 - 3, 152)
            c.stroke(anchor, TATTOO, 4.5)
            c.stroke(circle(x * 0.7 - 3, 134, 4), TATTOO, 3)
    sleeve = path(f"M0 {top + 3}C40 {top + 3} 58 30 56 104Q0 122-56 104C-58 30-40 {top + 3} 0 {top + 3}Z")
    with c.inside(sleeve.rounded(5).moved(middle * 0.5, 0), GREEN, depth=14):
        c.stroke("M-70 86Q0 108 70 86", CREAM, 12)


def forearm(c, wrist=(10.5, 118)):
    x, y = wrist
    shape = blob([(0, -18), (28, -8), (x / 2 + 46, y * 0.45), (x + 32, y - 10), (x, y + 8), (x - 32, y - 10),
                  (x / 2 - 46, y * 0.45), (-28, -8)])
    with jointed(c, shape, COMPLEXION, circle(0, -2, _ELBOW_RADIUS - 1), depth=0):
        c.fill(shape - shape.moved(-12, 0) - circle(0, -6, _ELBOW_RADIUS), COMPLEXION.shade)
        c.stroke(path("M-22 0l6 5M-10-8l6 5M-12 12l6 5").moved(x / 2, y * 0.48), HAIR.shade, 2.5)


def _forearm_with_elbow(c):
    """For the one upper arm whose frame ends too soon to hold the elbow."""
    c.solid(circle(0, 0, _ELBOW_RADIUS), COMPLEXION, depth=0)
    forearm(c, wrist=(-10, 102))


def _hand(c, form, box):
    hands.hand(c, form, box, COMPLEXION, 5)
    c.solid(rect(-38, -15, 72, 27, 11), LEATHER, outline=FINE_LINE, depth=6)
    for x in (-19, -1, 17):
        c.fill(circle(x, -2, 3.5), GOLD)


def open_hand(c, box=(-50, -12, 41, 106)):
    _hand(c, hands.OPEN, box)


def fist(c):
    _hand(c, hands.FIST, (-54, -12, 58, 98))


def thigh(c):
    with jointed(c, capsule((0, 2), (0, 42), 10), TROUSERS, rect(-8, 44, 16, 20), FINE_LINE, depth=0):
        c.stroke("M-5 30Q0 33 5 30", TROUSERS.shade, 2.5)


def shin(c):
    """A bell-bottom over a striped sock."""
    with c.inside(capsule((0, 40), (0, 58), 12), CREAM, outline=FINE_LINE, depth=4):
        c.stroke("M-14 55H14", GREEN, 6)
    c.solid(path("M-10-2H10C16 12 22 30 24 46Q1 53-22 46C-20 30-15 12-10-2Z").rounded(3), TROUSERS, outline=FINE_LINE)


def shoe(c, length=72):
    shape = path(f"M-11-6Q2 0 14-6C24-4 30-7 44-7C{length - 8}-7 {length + 2} 8 {length} 26H-12Z").rounded(3)
    with c.inside(shape, LEATHER, outline=FINE_LINE, depth=4):
        c.stroke("M-20 24H100", ROPE, 9)
        c.stroke(f"M40 1Q{length - 18}-1 {length - 12} 7", LEATHER.light, 4)


def shovel(c):
    """About its middle, with the blade down."""
    c.solid(path("M-36-322H36C40-280 22-262 0-254C-22-262-40-280-36-322Z").rounded(7)
            - path("M-21-304H21C20-286 10-278 0-274C-10-278-20-286-21-304Z").rounded(3), RED, depth=5)
    with c.inside(rect(-12, -264, 24, 430, 6), WOOD, depth=8):
        c.stroke("M-3-230V-170M2-90V-10M-3 40V90", WOOD.shade, 2.5)
    with c.inside(path("M0 158H62C70 240 48 296 0 324Z").symmetric().rounded(7), STEEL, highlight=0.8, depth=14):
        c.stroke("M0 220V288", STEEL.shade, 4)
    c.solid("M-16 116H16V186Q12 216 0 228Q-12 216-16 186Z", IRON, outline=FINE_LINE)
    c.fill(circle(0, 136, 4), STEEL)


def _scar(c):
    c.stroke("M-2-23Q4 0-1 23M-7-13L7-15M-6 0H8M-7 13L7 15", NOSE.shade, 3.5)


def figure(c, pose=Pose()):
    """The whole dufus, 655 tall. `pose.face` is a key of MOODS."""
    def arm(shoulder, angles, hand, is_near):
        limb(c, angles, (shoulder, partial(upper_arm, tattoo=is_near)), ((-17.5, 207.5), forearm),
             ((10.5, 118), hand or open_hand))

    for hip, angles, is_far in (((30, -143), pose.far_leg, True), ((-47, -135), pose.near_leg, False)):
        limb(c, angles, (hip, thigh), ((0, 38.5), shin), ((-1.4, 71.5), shoe), order=(0, 1, 2), is_far=is_far)
    with c.at(-30, -161, rotate=pose.lean):
        arm((110, -350), pose.far_arm, pose.far_hand, False)
        side_torso(c)
        with c.at(97, -333, rotate=pose.nod), c.at(6, -38):
            side_head(c, pose.face)
            bandana(c)
        arm((-40, -362), pose.near_arm, pose.near_hand, True)


_small_open_hand = partial(open_hand, box=(-48, -12, 35, 89))

PARTS = {
    "arm_bot_left_leftside": Part(partial(forearm, wrist=(5, 118)), (0.5, 0.14), flip=True),
    "arm_bot_left_rightside": Part(partial(forearm, wrist=(0, 112)), (0.5, 0.14)),
    "arm_bot_right_leftside": Part(_forearm_with_elbow, (0.47, 0.25), flip=True),
    "arm_bot_right_rightside": Part(forearm, (0.46, 0.13)),
    "arm_top_left_front": Part(partial(upper_arm, top=-18, elbow=(0, 185)), (0.45, 0.07)),
    "arm_top_left_leftside": Part(partial(upper_arm, top=-18, elbow=(0, 207.5)), (0.45, 0.07), flip=True),
    "arm_top_left_rightside": Part(partial(upper_arm, elbow=(12, 199)), (0.45, 0.13)),
    "arm_top_right_front": Part(partial(upper_arm, top=-26, elbow=(-3, 202), tattoo=True), (0.56, 0.1)),
    "arm_top_right_leftside": Part(partial(upper_arm, elbow=(-16, 194), tattoo=True), (0.4, 0.15), flip=True),
    "arm_top_right_rightside": Part(partial(upper_arm, tattoo=True), (0.56, 0.1)),
    "bandana": Part(cut_out(bandana, _BANDANA_CENTRE)),
    "body_front": Part(front_torso, (0.5, 0.92)),
    "body_right": Part(side_torso, (0.39, 0.92)),
    **{f"dufus-{mood}": Part(partial(side_head, mood=mood)) for mood in MOODS},
    "foot_left_front": Part(partial(shoe, length=68), (0.22, 0.2)),
    "foot_left_leftside": Part(partial(shoe, length=78), (0.85, 0.32), flip=True),
    "foot_left_rightside": Part(partial(shoe, length=78), (0.15, 0.32)),
    "foot_right_front": Part(partial(shoe, length=64), (0.76, 0.21), flip=True),
    "foot_right_rightside": Part(shoe, (0.17, 0.25)),
    "hand_left_leftside_fist": Part(fist, (0.5, 0.15), flip=True),
    "hand_left_rightside": Part(_small_open_hand, (0.77, 0.17)),
    "hand_left_rightside_fist": Part(fist, (0.5, 0.2)),
    "hand_right_leftside": Part(_small_open_hand, (0.23, 0.22), flip=True),
    "hand_right_rightside": Part(open_hand, (0.76, 0.15)),
    "hand_right_rightside_fist": Part(fist, (0.48, 0.15)),
    "head_front": Part(front_head, (0.5, 0.503)),
    "leg_bot_left_front": Part(shin, (0.52, 0.06)),
    "leg_bot_left_rightside": Part(shin, (0.46, 0.15)),
    "leg_bot_right_front": Part(shin, (0.52, 0.06)),
    "leg_bot_right_rightside": Part(shin, (0.51, 0.06)),
    "leg_top_left": Part(thigh, (0.45, 0.15)),
    "leg_top_right": Part(thigh, (0.5, 0.15)),
    "scar": Part(_scar),
    "shovel": Part(shovel),
}
