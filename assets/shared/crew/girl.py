"""The girl: bright and plucky, with brown skin, a long plait, a yellow blouse and a teal bandana and breeches."""

from functools import partial

from drawkit import *

from . import face, hands
from .face import Mood
from .parts import FINE_LINE, LEATHER, Part, Pose, buckle, cut_out, dots, jointed, limb

COMPLEXION = Tone("#c4814f", "#a3633a", "#dfa471")
HAIR = Tone("#54302a", "#3a1f1e", "#85513f")
YELLOW = Tone("#ffd84a", "#f0ac26", "#fff2a8")
TEAL = Tone("#1fb8b0", "#12898f", "#79e2d2")
SASH = Tone("#ff7a66", "#dc4f4c", "#ffb09a")
BOOT = Tone("#a8653a", "#80482a", "#cc8f5a")
IRIS = "#9a5a2a"

MOODS = {
    "neutral": Mood("beam", brow_tilt=-4),
    "happy": Mood("laugh", brow_lift=0.03, brow_tilt=-8),
    "sad": Mood("frown", brow_lift=-0.03, brow_tilt=-20, lid=0.12, tear=True),
    "angry": Mood("grit", brow_lift=-0.14, brow_tilt=22, lid=0.16),
    "scared": Mood("shout", brow_tilt=-17, wide=1.08),
    "surprised": Mood("gasp", brow_lift=0.06, wide=1.12),
}
_FACE_CENTRE, _BANDANA_CENTRE = (30, 44), (0, -51)  # where the rig puts these frames on the side head
_THIN_LINE = 3.5


def _features(c, mood, turn, moving_glint=False):
    """About the point between the eyes. `turn` is 0 from the front and 1 from the side."""
    for side in (1, -1):
        x, slant = side * (29 - 4 * turn), -side * mood.brow_tilt
        rx, ry, y = (18 - turn * (1 + side)) * mood.wide, 20 * mood.wide, (1 - mood.wide) * 20
        face.blush(c, side * (44 - 9 * turn) - 4 * turn, 33, 12)
        shape = face.eye(c, x, y, rx, ry, IRIS, look=(turn * 2 - side * (1 - turn) * 2, -1), lid=mood.lid, slant=slant,
                         glint=not (moving_glint and side == 1), pupil=0.78 / mood.wide)
        c.stroke(shape.edge() & rect(x - 30, y - 40, 60, 33), INK, 5)
        if side == -1 or not turn:
            c.stroke(line((x + side * rx * 0.9, y - 8), (x + side * (rx + 6), y - 13)), INK, 3.5)
        face.brow(c, x + side, -28 - mood.brow_lift * 40, 22, 5, slant, HAIR.shade)
    c.fill(ellipse(turn * 5, 25, 8, 6), COMPLEXION.shade)
    c.fill(ellipse(turn * 5 - 2, 23, 3.5, 2), COMPLEXION.light)
    face.mouth(c, mood.mouth, -turn, 37, 52)
    if mood.tear:
        face.tear(c, -40, 28)


def _ear(c, x, y):
    c.stroke(circle(x, y + 21, 9), INK, 8)
    c.stroke(circle(x, y + 21, 9), GOLD, 3.5)
    c.solid(ellipse(x, y, 11, 14), COMPLEXION, outline=FINE_LINE)
    c.stroke(arc(x, y + 1, 4.5, 150, 390), COMPLEXION.shade, 3)


def side_face(c, mood="neutral", moving_glint=False):
    """The side head below the bandana, which hides its flat top."""
    c.solid("M-40-18H20V70C-10 84-44 66-47 30Z", HAIR, outline=FINE_LINE)
    shape = path("M-14-30H100C106-4 104 14 106 36C112 74 84 103 48 103C10 103-18 80-18 40Z")
    c.solid(shape, COMPLEXION, depth=7, outline=4.5)
    c.solid("M-30-30H12C10 0 0 18-14 30L-30 26Z", HAIR, outline=0, depth=0)
    _ear(c, -16, 40)
    with c.at(58, 18):
        _features(c, MOODS[mood], 1, moving_glint)


def _bandana_ends(c, x, y):
    for end in ("M0 0C-12-30-36-40-56-34C-48-10-26 4 0 0Z", "M0 0C-22-6-46 4-52 24C-30 30-10 20 0 0Z"):
        with c.inside(path(end).moved(x, y), TEAL, outline=FINE_LINE) as cloth:
            dots(c, cloth, 22, 3.5, CREAM)
    c.solid(ellipse(x, y, 10, 12), TEAL, outline=FINE_LINE)


def bandana(c):
    """The top of the side head: forehead, fringe and bandana."""
    c.fill("M0-50H96L101.5-16.5H0Z", COMPLEXION)
    fringe = "M-44-4C-50-50 0-70 50-70C90-70 112-44 106-12Q96-18 90-32Q72-20 52-34Q34-18 12-22L9-8Q-20 2-44-4Z"
    c.solid(path(fringe).rounded(1), HAIR, outline=_THIN_LINE, depth=0)
    with c.inside("M-48-4C-62-60-16-98 36-98C76-98 102-76 104-46C60-62 0-48-48-4Z", TEAL, outline=4.5) as cap:
        dots(c, cap, 26, 4.5, CREAM)
    _bandana_ends(c, -50, -30)


def front_head(c, mood="happy"):
    """About the point between the eyes: from 112 above it to 84 below, 82 to the left and 135 to the right."""
    c.solid(ellipse(0, -4, 77, 68), HAIR, outline=FINE_LINE)
    for side in (-1, 1):
        _ear(c, side * 68, 20)
    c.solid(path("M0-70C44-70 64-40 64 0C70 50 42 82 0 82Z").symmetric(), COMPLEXION, depth=7, outline=4.5)
    c.solid("M-68 4C-80-60-40-84 0-84C40-84 80-60 68 4Q56-14 52-40Q24-34 6-52Q-18-34-52-40Q-56-14-68 4Z", HAIR,
            outline=_THIN_LINE, depth=0)
    _features(c, MOODS[mood], 0)
    with c.inside("M-75-26C-80-84-40-110 0-110C40-110 80-84 75-26C50-76-50-76-75-26Z", TEAL, outline=4.5) as cap:
        dots(c, cap, 26, 4.5, CREAM)
    with c.at(74, -52, flip=True):
        _bandana_ends(c, 0, 0)


def plait(c, length=250):
    """The hair behind the head, about the top of the neck."""
    spine = spline([(-40, 0), (-58, length * 0.35), (-62, length * 0.7), (-56, length)])
    tip = path("M0 0C24 14 22 44 4 62Q4 50-2 44Q-6 54-16 56C-26 34-20 12 0 0Z").moved(-56, length - 2)
    c.solid(tip, HAIR, outline=FINE_LINE)
    count = length // 24
    for index, (x, y, _) in reversed(list(enumerate(spine.along(count)[:-1]))):
        side, size = index % 2 * 2 - 1, 25 - 8 * index / count
        with c.inside(ellipse(x + side * 5, y + 8, size * 0.88, size * 1.12, side * 32), HAIR, outline=_THIN_LINE):
            c.stroke(arc(x + side * 5, y + 10, size * 0.5, 130, 220), HAIR.light, 3)
    bow = path("M0 0C10-16 26-16 26 0C26 16 10 14 0 0Z").symmetric().moved(-56, length)
    c.solid(bow, YELLOW, outline=_THIN_LINE, depth=4)
    c.solid(circle(-56, length, 6.5), YELLOW, outline=_THIN_LINE, depth=0)
    c.solid(ellipse(-14, -32, 56, 54), HAIR, outline=FINE_LINE)


def _torso(c, body, middle, spread):
    """A blouse buttoned at x = `middle`, a neckerchief, and a sash whose buckle is `spread` wide."""
    neck_x = body.centre[0] * 0.6
    with c.inside(capsule((neck_x, -210), (neck_x, -165), 14), COMPLEXION, outline=FINE_LINE, depth=0):
        c.fill(rect(-30, -230, 80, 48), COMPLEXION.shade)
    c.solid(body & rect(-70, -40, 160, 70), TEAL, outline=4.5, depth=9)
    with c.inside(body - rect(-70, -34, 160, 70), YELLOW, outline=4.5, depth=11):
        c.stroke(line((middle, -150), (middle + 2, -50)), YELLOW.shade, 3)
        for y in (-118, -96, -74):
            c.solid(circle(middle + 1, y, 4), TEAL, outline=2, depth=0)
    sash = path("M-80-58Q10-42 100-58V-26Q10-10-80-26Z") & body.grown(2)
    with c.inside(sash.rounded(3), SASH, outline=FINE_LINE, depth=6):
        c.stroke("M-80-42Q10-26 100-42", SASH.shade, 2.5)
    buckle(c, middle, -34, spread, 28, SASH)
    scarf = path("M-24-176Q0-166 24-176L27-162Q18-146 10-134Q-14-146-27-162Z").rounded(3).moved(neck_x, 0)
    c.solid(scarf, TEAL, outline=_THIN_LINE, depth=5)


def side_torso(c):
    _torso(c, path("M4-170C34-170 50-150 53-120C55-90 47-70 47-48C54-28 58-10 54 6C40 20-20 20-35 8"
                   "C-42-8-35-30-30-48C-30-80-38-110-35-138C-32-160-16-170 4-170Z"), 33, 20)


def front_torso(c):
    _torso(c, path("M7-172C40-172 58-166 58-138C58-100 50-76 50-48C58-28 64-10 60 6C48 18 20 17 7 17Z").symmetric(7),
           7, 28)


def upper_arm(c):
    c.solid(rect(-11.5, 14, 18, 75, 7), COMPLEXION, outline=_THIN_LINE, depth=4)
    c.solid("M-3-5C8-5 10 10 10 24Q10 34 7 38H-13Q-16 34-16 24C-16 10-14-5-3-5Z", YELLOW, outline=_THIN_LINE, depth=5)
    c.solid(rect(-15, 35, 24, 9, 4), CREAM, outline=3, depth=0)


def forearm(c, wrist=0):
    shape = (rect(-8.7, -3, 17.4, 20, 6) | circle(wrist, 50, 7.5)).hull()
    with jointed(c, shape, COMPLEXION, rect(-7, -8, 14, 8), _THIN_LINE, depth=0):
        c.fill(shape - shape.moved(-4, 0), COMPLEXION.shade)
    c.solid(rect(wrist - 10, 49, 20, 9, 4), GOLD, outline=3, depth=3)


def hand(c, form=hands.OPEN, box=(-14, -4, 16.5, 39)):
    hands.hand(c, form, box, COMPLEXION, 3)


def thigh(c):
    with c.inside("M2-15C22-15 28 10 24 40C21 66 12 80 7 96Q-8 112-25 96C-27 60-28 30-24 6C-20-10-10-15 2-15Z", TEAL,
                  outline=FINE_LINE, depth=9):
        c.stroke("M-12 70Q-4 76 6 72", TEAL.shade, 3)


def shin(c):
    """From a turn-up at the knee, over a bare calf, into a boot."""
    c.solid(capsule((0, 14), (-3, 56), 11, 9), COMPLEXION, outline=_THIN_LINE, depth=5)
    c.solid("M-15 52H10L6 88Q-5 94-15 88Z", BOOT, outline=_THIN_LINE, depth=5)
    c.solid(path("M-19 44Q-2 48 15 44L12 60Q-2 63-17 60Z").rounded(2), BOOT.light, outline=_THIN_LINE, depth=4)
    c.solid(rect(-18, -5, 37, 20, 9), TEAL.light, outline=_THIN_LINE, depth=5)


def foot(c):
    with jointed(c, path("M-7-2.5H18C34-2.5 42 5 41 15.5H-7Z").rounded(2), BOOT, rect(-5, -9, 17, 9), _THIN_LINE,
                 depth=3):
        c.stroke("M-10 15H44", LEATHER, 7)
        c.stroke("M22 2Q29 2 33 6", BOOT.light, 2.5)


def _gripping_hand(c):
    with c.at(0, -16):
        hand(c, hands.FIST, (-18, -5, 18, 34))


def _lower_lid(c):
    c.fill("M-14-3Q0-7 14-3Q8 6 0 6Q-8 6-14-3Z", COMPLEXION)
    c.stroke("M-13-3Q0-6 13-3", INK, 3)


def figure(c, pose=Pose()):
    """The whole girl, 600 tall. `pose.face` is a key of MOODS."""
    def arm(shoulder, angles, held):
        limb(c, angles, (shoulder, upper_arm), ((-2.5, 84), forearm), ((0, 53), held or hand), order=(0, 2, 1))

    with c.at(-10, -203, rotate=pose.lean), c.at(5, -232, rotate=12 - pose.lean):
        plait(c)
    for hip, angles, is_far in (((11, -200), pose.far_leg, True), ((-22, -195), pose.near_leg, False)):
        limb(c, angles, (hip, thigh), ((-10, 95), shin), ((-7.5, 87.5), foot), is_far=is_far)
    with c.at(-10, -203, rotate=pose.lean):
        arm((30, -147), pose.far_arm, pose.far_hand)
        side_torso(c)
        with c.at(5, -232, rotate=pose.nod), c.at(-36, -65):
            side_face(c, pose.face)
            bandana(c)
        arm((-6, -140), pose.near_arm, pose.near_hand)


PARTS = {
    "arm_bot_left": Part(partial(forearm, wrist=-1), (0.58, 0.06)),
    "arm_bot_right": Part(forearm, (0.49, 0.05)),
    "arm_top": Part(upper_arm, (0.6, 0.07)),
    "bandana": Part(cut_out(bandana, _BANDANA_CENTRE)),
    "body-left": Part(side_torso, (0.6, 0.92), flip=True),
    "body-right": Part(side_torso, (0.4, 0.92)),
    "body_front": Part(front_torso, (0.42, 0.92)),
    "fingers": Part(_gripping_hand),
    "foot_left": Part(foot, (0.17, 0.2)),
    "foot_right": Part(foot, (0.17, 0.2)),
    "hair_back_right": Part(plait, (0.6, 0.22)),
    "hair_back_right_shorter": Part(partial(plait, length=150), (0.6, 0.22)),
    "hand_left_leftside": Part(hand, (0.5, 0.1), flip=True),
    "hand_left_leftside_holding": Part(partial(hand, box=(-15, -4, 16.5, 48)), (0.5, 0.14), flip=True),
    "hand_left_rightside": Part(hand, (0.4, 0.1)),
    "hand_right_leftside": Part(hand, (0.5, 0.14), flip=True),
    "hand_right_rightside": Part(hand, (0.5, 0.1)),
    **{f"head_{mood}": Part(cut_out(partial(side_face, mood=mood, moving_glint=True), _FACE_CENTRE)) for mood in MOODS},
    "head_front": Part(front_head, (0.375, 0.57)),
    "iris": Part(lambda c: c.fill(circle(0, 0, 4.2), WHITE)),  # the glint: a pupil this small would stare
    "leg_bot_left": Part(shin, (0.45, 0.08)),
    "leg_bot_right": Part(shin, (0.45, 0.08)),
    "leg_top": Part(thigh, (0.45, 0.14)),
    "lid_bot": Part(_lower_lid),
}
