"""The captain: tall and jolly, with a red coat, a striped jersey, a ginger beard and a navy hat."""

from functools import partial

from drawkit import *
from drawkit.materials.faces import skull_and_crossbones

from . import face, hands
from .parts import FINE_LINE, LEATHER, Part, Pose, buckle, cut_out, jointed, limb, stripes

BEARD = Tone("#e8792f", "#c95f24", "#f9a55a")
MOUSTACHE = Tone("#f58f3c", "#d46a26", "#ffb874")
NOSE = Tone("#f6a585", "#de7c62", "#ffd0b8")
HAT = TROUSERS = NAVY
SLEEVE = Tone("#f4655f", "#c9353b", "#ff9a8c")  # lighter than the coat, so that an arm shows against it
COAT = Tone("#d93a44", "#a82230", "#ff8f86")
STRIPE, IRIS = "#3f78bd", "#3f8fd8"
BOOT_CUFF = Tone("#96603a", "#6f4326", "#b98354")

_BROW, _BEARD_CENTRE = (82, -9), (59, 145)  # where the rig puts these on the side head
# Mouth, its width and how far the moustache's tips rise.
_BEARDS = {"neutral": ("beam", 66, 8), "happy": ("laugh", 72, 12), "sad": ("frown", 62, -20),
           "angry": ("call", 66, -2), "angry2": ("grit", 60, -2)}


def _moustache(c, x, y, reach, lift):
    """One wing, from under the nose at (x, y) to a tip `reach` to the side."""
    spine = [(x, y), (x + reach * 0.4, y + 7 - lift * 0.1), (x + reach * 0.78, y + 6 - lift * 0.5),
             (x + reach, y - lift)]
    c.solid(taper(spine, 20, 27, 17, 4), MOUSTACHE, outline=FINE_LINE, depth=7)


def side_beard(c, mood="neutral"):
    """The lower half of the side head. It reaches far down behind the collar, so that no nod uncovers its edge."""
    kind, width, lift = _BEARDS[mood]
    shape = path("M-16 24H128C146 50 156 80 150 108C160 128 156 152 146 162C152 184 142 200 130 202C126 222 108 232 "
                 "92 224C60 236 10 215-4 180C-18 140-30 90-16 24Z")
    with c.inside(shape, BEARD, depth=13):
        c.stroke("M22 88Q20 108 30 124M48 112Q48 130 58 144M134 160Q134 176 126 188M110 168Q112 186 106 202",
                 BEARD.shade, FINE_LINE)
    face.mouth(c, kind, 108, 98 if kind == "frown" else 92, width)
    _moustache(c, 126, 74, 27, lift)
    _moustache(c, 118, 76, -70, lift)


def _side_hat(c):
    shape = path("M-118 16C-84 0-72-38-46-64C-14-97 60-102 100-79C126-63 138-38 162-24C146-8 116-18 88-31"
                 "C40-40-30 26-118 16Z").rounded(2)
    with c.inside(shape, HAT, depth=9):
        c.stroke("M-98 13C-72-4-62-34-39-57C-10-87 57-92 95-71C120-56 130-35 148-24", GOLD, 5.5)
    with c.at(36, -56, rotate=-9):
        skull_and_crossbones(c, 0, -3, 60)


def side_face(c, moving_parts=False):
    """The upper half of the side head. With `moving_parts` the brow and the near eye's glint are left to the rig."""
    hair = path("M30-30H-30C-46-6-50 22-42 44C-52 62-42 80-28 78C-24 94-2 96 6 84C20 70 30 20 30-30Z")
    with c.inside(hair, BEARD):
        c.stroke("M-28 26Q-32 44-24 58", BEARD.shade, FINE_LINE)
    with c.inside("M20-40H122C136-16 140 20 134 52C110 62 84 64 66 58C46 52 40 34 34 22C26 4 20-10 20-40Z", SKIN,
                  depth=7):
        c.fill("M10-40H140V-4C110-8 100-20 84-22C60-24 40-10 10 2Z", SKIN.shade)
        face.blush(c, 68, 44, 15)
    c.stroke(circle(6, 58, 11), INK, 10)
    c.stroke(circle(6, 58, 11), GOLD, 4.5)
    c.solid(ellipse(10, 28, 17, 22, -10), SKIN, outline=FINE_LINE)
    c.stroke("M15 20Q4 20 8 36", SKIN.shade, FINE_LINE)
    face.eye(c, 122, 15, 13, 19, IRIS, look=(3, 1), pupil=0.58)
    face.eye(c, 90, 17, 18, 22, IRIS, look=(4, -1), pupil=0.54, glint=not moving_parts)
    c.solid(ellipse(134, 51, 27, 21, -8), NOSE, outline=FINE_LINE, highlight=0.7)
    _side_hat(c)
    if not moving_parts:
        with c.at(*_BROW, rotate=-7):
            eyebrow(c)


def eyebrow(c):
    face.brow(c, 0, 0, 42, 8.5, -3, BEARD, line=3)


def _upper_lid(c):
    """Narrows the pupil from above in a scowl; the brow does the rest."""
    c.fill("M-9-8H11.5V4L-9-3Z", WHITE)
    c.stroke("M-8.5-3L10 3", INK, 3)


def _lower_lid(c):
    """A brimming tear."""
    c.fill("M-11 4Q1 1 11.5 3V5Q8 8.5 0 8.5Q-9 8.5-11 4Z", "#bfeaffd0")
    c.stroke("M-9 4Q1 1.5 10 3", "#6cc4ee", 2)


def front_head(c, puzzled=False):
    """About the bridge of the nose: 260 wide, from 180 above it to 150 below."""
    with c.at(scale=0.72):
        c.stroke(circle(-118, 40, 16), INK, 14)
        c.stroke(circle(-118, 40, 16), GOLD, 6)
        c.solid(ellipse(112, 0, 20, 27).symmetric(), SKIN, outline=6)
        with c.inside("M-108-20Q-112-120 0-122Q112-120 108-20Q110 90 0 100Q-110 90-108-20Z", SKIN, outline=7, depth=14):
            for side in (-1, 1):
                face.blush(c, side * 72, 12, 22)
        beard = path("M0 38H40Q85 50 108-2Q140 70 104 110Q106 165 56 168Q36 215 0 200Z").symmetric()
        with c.inside(beard, BEARD, outline=7, depth=18):
            c.stroke("M-78 92Q-80 120-64 138M78 92Q80 120 64 138M-18 158Q-20 174-12 186M22 158Q24 172 16 184",
                     BEARD.shade, 6)
    face.mouth(c, "ooh" if puzzled else "laugh", 0, 50, 72)
    for side in (-1, 1):
        _moustache(c, side * 5, 35, side * 64, -2 if puzzled else 11)
        face.eye(c, side * 28, -17, 19, 22, IRIS, look=(-side * 2, 1))
        lift, tilt = (side * 6, 12) if puzzled else (0, side * 8)
        face.brow(c, side * 31, -47 - lift, 34, 10, tilt, BEARD, line=3)
    c.solid(ellipse(0, 13, 23, 19), NOSE, outline=FINE_LINE, highlight=0.7)
    front_hat(c)


def front_hat(c):
    """In the front head's coordinates: its brim lies 60 above the origin."""
    hat = path("M0-178Q52-180 82-120Q96-80 126-62Q72-42 0-74Z").symmetric().rounded(2)
    with c.inside(hat, HAT, depth=10):
        c.stroke("M-113-64Q-88-82-74-117Q-47-168 0-167Q47-168 74-117Q88-82 113-64", GOLD, 5.5)
    skull_and_crossbones(c, 0, -120, 80)


def _waist(c, middle):
    """The jersey, belt and trousers that show where the coat hangs open."""
    stripes(c, -262, -70, 32, STRIPE, sag=10, middle=middle, reach=130)
    c.fill(rect(-120, -40, 260, 90), TROUSERS)
    c.solid(path("M-130-78Q0-48 130-78V-42Q0-12-130-42Z").moved(middle, 0), LEATHER, outline=FINE_LINE, depth=6)


def _coat_front(c, shape, edge, buttons):
    c.solid(shape, COAT, depth=30, rim=0.35)
    c.solid(path(edge).stroked(22) & shape, GOLD, outline=FINE_LINE, depth=0)
    for x, y in buttons:
        c.solid(circle(x, y, 7.5), GOLD, outline=3, depth=3, highlight=0.8)


def side_torso(c):
    with c.inside("M-10-292C20-300 50-292 64-274C94-232 112-170 111-112C110-70 96-30 80 4C66 30 10 30-30 22Z", CREAM,
                  depth=11):
        _waist(c, 60)
    buckle(c, 84, -45, 30, 44)
    edge = "M40-290C62-230 68-150 60-80C56-40 48-6 36 22"
    _coat_front(c, edge + "C0 28-46 28-72 16C-60-50-70-130-64-200C-62-250-50-280-32-296Z", edge,
                [(37, -196), (39, -150), (36, -104)])
    c.solid("M-44-52Q-14-44 16-50L14-28Q-14-16-44-30Z", COAT.shade, outline=FINE_LINE, depth=0)
    c.solid(circle(-14, -35, 5), GOLD, outline=2.5, depth=0)
    rim = "M-50-328C-10-322 34-302 50-266"
    with c.inside(rim + "C20-280-15-286-44-278C-52-296-54-314-50-328Z", COAT, depth=8):
        c.stroke(rim, GOLD, 17)


def front_torso(c):
    with c.inside(path("M0-300C50-300 80-200 80-110C80-50 62 26 0 26Z").symmetric(), CREAM, depth=30):
        _waist(c, 0)
    buckle(c, 0, -45, 42, 44)
    edge = "M30-300C50-230 54-130 46-70C44-30 48 0 56 24"
    for flip in (False, True):
        with c.at(flip=flip):
            _coat_front(c, edge + "C76 28 96 24 107 14C102-70 100-170 100-232C98-270 66-296 30-300Z", edge,
                        [(71, -176), (72, -132), (69, -88)])


def upper_arm(c):
    c.solid(capsule((-2, 2), (-2, 102.5), 8.4), SLEEVE, outline=3.2, depth=4)


def _sleeve(c, wrist):
    """From the elbow to a wide gold cuff that ends at `wrist`."""
    shape = (circle(0, 1.5, 7.5) | ellipse(1, wrist - 54, 20, 26)).hull()
    with jointed(c, shape, SLEEVE, circle(0, -2, 9), 3.5, depth=6):
        c.stroke("M-6 44Q0 49 7 45", SLEEVE.shade, 2.5)
    cuff = path(f"M-25 {wrist - 44}Q1 {wrist - 38} 28 {wrist - 44}L22 {wrist - 3}Q1 {wrist + 3}-19 {wrist - 3}Z")
    c.solid(cuff.rounded(3), GOLD, outline=FINE_LINE, depth=8, highlight=0.6)
    c.fill(circle(2, wrist - 20, 3.5), INK)


def _braided_cuff(c, wrist, spread):
    """A turned-back gold cuff with a braid and two buttons, `spread` times as wide as the rig's."""
    left, right = -25 * spread, 28 * spread
    cuff = path(f"M{left} {wrist - 44}Q1 {wrist - 38} {right} {wrist - 44}L{right - 6} {wrist - 3}Q1 {wrist + 3}"
                f"{left + 6} {wrist - 3}Z")
    c.solid(cuff.rounded(3), GOLD, outline=FINE_LINE, depth=8, highlight=0.6)
    c.stroke(f"M{left + 5} {wrist - 30}Q1 {wrist - 25} {right - 4} {wrist - 30}", GOLD.shade, 2.5)
    for x in (-7, 11):
        c.solid(circle(x * spread, wrist - 17, 4), GOLD, outline=2.5, depth=2, highlight=0.8)


def forearm(c):
    _sleeve(c, 114)


def _coat_upper_arm(c):
    """The posed figure's sleeve, as full as the coat; the cut-out rig keeps the slim `upper_arm`."""
    with c.inside(taper([(0, -6), (3, 50), (0, 104)], 44, 40, 34), SLEEVE, outline=FINE_LINE, depth=9):
        c.stroke("M-14 30Q-6 54-10 82", SLEEVE.shade, 3)
        c.stroke("M-13 92Q0 99 14 91", SLEEVE.shade, 3)


def _coat_forearm(c):
    """From the elbow to a braided cuff, as wide as the sleeve above it."""
    wrist = 116
    shape = (circle(0, 1, 18) | ellipse(1, wrist - 52, 23.5, 30)).hull()
    with jointed(c, shape, SLEEVE, circle(0, -2, 19), FINE_LINE, depth=9):
        c.stroke("M-10 40Q0 46 12 40M-14 18Q-4 24 8 20", SLEEVE.shade, 3)
    _braided_cuff(c, wrist, 1.18)


def _forearm_with_fist(c):
    with c.at(0, 114):
        hands.hand(c, hands.FIST, (-22, -6, 25, 46), SKIN, 3.5)
    _sleeve(c, 114)


def open_hand(c):
    hands.hand(c, hands.OPEN, (-10, -5, 23.5, 47.5), SKIN, 3)


def pointing_hand(c):
    hands.hand(c, hands.POINTING, (-10, -5, 23.5, 47.5), SKIN, 3)


def thigh(c):
    c.solid(capsule((0, 0), (0, 105), 19.5, 15.5), TROUSERS, outline=FINE_LINE)


def shin(c):
    c.solid(capsule((0, 8), (0, 40), 13), TROUSERS, outline=FINE_LINE)
    c.solid("M-19 40H18C18 66 14 84 15 102Q0 112-14 102C-13 84-19 66-19 40Z", LEATHER, outline=FINE_LINE)
    c.solid(path("M-26 20Q-1 27 24 20L20 52Q-1 57-21 52Z").rounded(2), BOOT_CUFF, outline=FINE_LINE, depth=7)


def foot(c):
    shape = path("M-13-2H22C36-2 42 4 41.5 13H-13Z").rounded(2)
    with jointed(c, shape, LEATHER, rect(-11, -9, 24, 9), 3.5, depth=4):
        c.stroke("M22 2.5Q30 2 34 5", LEATHER.light, 2.5)


def _tube(c, width, length, colour):
    """A piece of the spyglass, about its middle, with the far end down."""
    c.solid(rect(-width / 2 + 3, -length / 2 + 2, width - 6, length - 4, 2), colour, outline=3, highlight=0.6)
    for y in (-length / 2 + 1.5, length / 2 - 10.5):
        c.solid(rect(-width / 2 + 1.5, y, width - 3, 9, 3), GOLD, outline=3, depth=2)


def _fingers(c):
    for y in (-7, 0, 7):
        c.solid(capsule((-6, y), (6, y), 4), SKIN, outline=2.5, depth=2)


def figure(c, pose=Pose()):
    """The whole captain, 755 tall. `pose.face` is neutral, happy, sad, angry or angry2."""
    def arm(shoulder, angles, hand):
        limb(c, angles, (shoulder, _coat_upper_arm), ((0, 102.5), _coat_forearm), ((0, 110.5), hand or open_hand),
             order=(0, 2, 1))

    for hip, angles, is_far in (((22, -222), pose.far_leg, True), ((-25, -217), pose.near_leg, False)):
        limb(c, angles, (hip, thigh), ((0, 105), shin), ((0, 103), foot), order=(1, 2, 0), is_far=is_far)
    with c.at(-15, -220, rotate=pose.lean):
        arm((52, -259), pose.far_arm, pose.far_hand)
        with c.at(15, -317, rotate=pose.nod), c.at(-36, -120):
            side_beard(c, pose.face)
            side_face(c)
        side_torso(c)
        arm((10, -259), pose.near_arm, pose.near_hand)


def _beard_part(mood):
    return Part(cut_out(partial(side_beard, mood=mood), _BEARD_CENTRE))


PARTS = {
    "arm_bot_left": Part(_forearm_with_fist, (0.52, 0.04)),
    "arm_bot_right": Part(forearm, (0.48, 0.07)),
    "arm_top": Part(upper_arm, (0.6, 0.07)),
    "beard_angry": _beard_part("angry"),
    "beard_happy": _beard_part("neutral"),
    "beard_happy_big": _beard_part("happy"),
    "beard_neutral": _beard_part("angry2"),
    "beard_sad": _beard_part("sad"),
    "bino_piece1": Part(partial(_tube, width=16, length=51, colour=GOLD)),
    "bino_piece2": Part(partial(_tube, width=22, length=51, colour=GOLD)),
    "bino_piece3": Part(partial(_tube, width=30, length=81, colour=WOOD)),
    "body_front": Part(front_torso, (0.5, 0.92)),
    "body_left": Part(side_torso, (0.6, 0.92), flip=True),
    "body_right": Part(side_torso, (0.4, 0.92)),
    "captain-left-face": Part(side_face, flip=True),
    "captain-right-face": Part(partial(side_face, moving_parts=True)),
    "eyebrow": Part(eyebrow),
    "fingers": Part(_fingers),
    "foot_side": Part(foot, (0.26, 0.2)),
    "hand_right_open": Part(open_hand, (0.3, 0.1)),
    "hand_right_point": Part(pointing_hand, (0.3, 0.1)),
    "head_front": Part(partial(front_head, puzzled=True), (0.508, 0.52)),  # he turns it to us to ask "what?"
    "iris": Part(lambda c: c.fill(circle(0, 0, 3), WHITE)),  # the glint: a pupil this small would stare
    "leg_bot": Part(shin, (0.52, 0.06)),
    "leg_top": Part(thigh, (0.5, 0.15)),
    "lid-bot": Part(_lower_lid),
    "lid-top": Part(_upper_lid),
}
