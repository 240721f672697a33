"""The granny: round and fierce, in lavender, with spectacles, a white bun and a rolling pin in her belt."""

from functools import partial

from drawkit import *

from . import face, hands
from .face import Mood
from .parts import FINE_LINE, LEATHER, Part, Pose, buckle, cut_out, dots, limb

LAVENDER = Tone("#b79aea", "#9072cf", "#dccbfa")
PLUM = Tone("#7f4bb0", "#5d3490", "#a878d4")
HAIR = Tone("#fbfaff", "#cfcbe6", "#ffffff")
SOOT = Tone("#5b5560", "#3f3a46", "#857e8c")
COMPLEXION = Tone("#fbd2b4", "#e9ab8c", "#ffe9d6")
NOSE = Tone("#f8b49a", "#e38f78", "#ffdcc8")
PIN = Tone("#eec185", "#cf9555", "#ffe6b8")
IRIS = "#8a68d0"

# Her two open mouths serve for scolding, cheering and screaming alike, so their eyes take no side.
MOODS = {
    "neutral": Mood("smile", brow_tilt=3),
    "sad": Mood("frown", brow_tilt=-22, lid=0.22, tear=True),
    "surprised": Mood("call", brow_lift=0.14, wide=1.1),
    "angry": Mood("ooh", brow_lift=0.06, brow_tilt=7),
    "laughing": Mood("laugh", brow_lift=0.16, brow_tilt=-8),  # for paintings; the rig has no such face
}
_HAIR_CENTRE = (-43, -100)  # from the middle of the side head
_LACE_LINE = 3.5
_SIDE_AXIS = 15  # the rig mirrors the side torso about this line without turning it, so it is symmetric


def _features(c, mood, turn):
    """About the bridge of the spectacles. `turn` is 0 from the front and 1 from the side."""
    for side in (1, -1):
        x, slant, radius = side * (33 - 3 * turn), -side * mood.brow_tilt, 28 - turn * (1 + 2 * side)
        face.blush(c, side * (52 - 8 * turn) - 6 * turn, 42, 16, 0.45)
        c.fill(circle(x, 0, radius), "#e9f6ff", 0.75)
        face.eye(c, x, 1, radius * 0.62 * mood.wide, 19 * mood.wide, IRIS, look=(turn * 3 - side, 0), lid=mood.lid,
                 slant=slant, pupil=0.62 / mood.wide ** 2)
        c.stroke(circle(x, 0, radius), INK, 7.5)
        c.stroke(circle(x, 0, radius), GOLD, 3)
        face.brow(c, x + side * 2, -35 - mood.brow_lift * 40, 34, 11, slant, HAIR, line=3)
    if mood.mouth == "smile":
        c.solid(rect(6, 62, 12, 16, 3), WHITE, outline=3, depth=0)
        c.fill("M0 56H24V64L0 69Z", COMPLEXION)
    face.mouth(c, mood.mouth, -2 * turn, 54, 68, teeth=0.22)
    nose = path("M-5 6C2 2 8 12 16 22C26 36 14 46 0 45C-14 45-20 36-13 24Z") if turn else ellipse(0, 29, 16, 16)
    c.solid(nose.moved(5 * turn, 0), NOSE, outline=FINE_LINE, highlight=0.7)
    if mood.tear:
        face.tear(c, -48, 38)


def _ear(c, x, y):
    c.stroke(circle(x, y + 28, 13), INK, 10)
    c.stroke(circle(x, y + 28, 13), GOLD, 4.5)
    c.solid(ellipse(x, y, 14, 19), COMPLEXION, outline=FINE_LINE)
    c.stroke(arc(x, y + 1, 6, 150, 390), COMPLEXION.shade, 3.5)


def _curls(c, places, colour=HAIR):
    """A cloud of hair from (x, y, radius) curls."""
    with c.inside(union(circle(*place) for place in places).rounded(0, 2), colour, depth=9):
        for x, y, radius in places:
            c.stroke(arc(x, y, radius * 0.52, 20, 170), colour.shade, 3.5)


def side_head(c, mood="neutral"):
    c.solid("M-76-20C-78-76-30-96 10-96C58-96 86-64 86-18C98 20 92 56 72 80C64 110 26 118 0 106C-50 96-76 46-76-20Z",
            COMPLEXION, depth=10)
    _curls(c, [(-76, 6, 27), (-76, -34, 31), (-52, -68, 35), (-12, -88, 31), (28, -90, 27), (60, -80, 20)])
    c.stroke("M-26-14L-56-6", INK, 4)
    _ear(c, -58, 16)
    with c.at(30, -12):
        _features(c, MOODS[mood], 1)


def bun(c):
    """About its middle, with two knitting needles crossed through it like a pirate's bones."""
    for tip, knob in (((54, 22), (-64, -36)), ((-58, 20), (64, -28))):
        c.solid(taper([knob, tip], 8, 8, 4), STEEL, outline=3, depth=0)
        c.solid(circle(*knob, 9), RED, outline=3.5, highlight=0.8)
    with c.inside(ellipse(0, -2, 44, 40), HAIR, depth=10):
        c.stroke("M-28 4C-28-26 16-32 24-8M-12 8C-14-10 8-14 10 0", HAIR.shade, 3.5)
    c.solid(taper([(-32, 32), (0, 33), (32, 32)], 14, 19, 14), PLUM, outline=FINE_LINE, depth=5)


def _side_bun(c):
    with c.at(-44, -126, rotate=-14, scale=0.94):
        bun(c)


def _singed_hair(c):
    """A sooty frizz that covers all the white curls of the side head, still smoking, with an ember or two."""
    frizz = [(-86, 4, 30), (-104, -40, 42), (-112, -100, 44), (-84, -150, 44), (-30, -168, 46), (26, -150, 42),
             (58, -112, 34), (62, -84, 24), (20, -96, 36), (-20, -98, 42), (-56, -66, 42), (-46, -116, 50)]
    for x, y, lean in ((-136, -140, -40), (-48, -204, -8), (44, -180, 30)):
        with c.at(x, y, rotate=lean):
            c.stroke("M0 6C-12-6 12-10 2-20C-6-26 4-32 6-34", "#a49dab", 6, 0.75)
            c.stroke("M0 6C-12-6 12-10 2-20", SOOT.shade, 4)
    for x, y, radius in frizz[1:7]:  # frazzled wisps stand up from the crown
        for turn in (-28, 14):
            angle = turn + (x + 30) * 0.4
            with c.at(*polar(x, y, radius - 3, angle - 90), rotate=angle):
                c.stroke("M0 0L4-6L-3-10L3-16", INK, 3.5)
    _curls(c, frizz, SOOT)
    with c.clip(union(circle(*place) for place in frizz)):
        for x, y, radius in frizz:
            c.stroke(arc(x, y, radius * 0.72, 205, 255), SOOT.light, 4, 0.9)
    for x, y in ((-96, -110), (-8, -172), (40, -118)):
        c.glow(x, y, 16, "#ff9a2e", 0.7)
        c.solid(circle(x, y, 4.5), "#ffb03a", outline=0, depth=0)
        c.fill(circle(x - 1, y - 1, 2), GOLD.light)


def front_head(c, mood="neutral"):
    """About the bridge of the spectacles: 215 wide, from 185 above it to 120 below."""
    with c.at(0, -134):
        bun(c)
    c.solid(path("M0-84C50-84 82-54 82-4C90 40 72 78 44 98C32 120 10 120 0 120Z").symmetric(), COMPLEXION, depth=10)
    half = [(84, -8, 22), (76, -44, 27), (48, -74, 28), (16, -82, 24)]
    _curls(c, half + [(-x, y, radius) for x, y, radius in half])
    for side in (-1, 1):
        _ear(c, side * 87, 26)
    _features(c, MOODS[mood], 0)


def _dress(c, body, shawl_edge):
    """A dotted dress with a lace hem, under a fringed shawl that ends at the line `shawl_edge`."""
    with c.inside(body, LAVENDER, depth=28):
        dots(c, body, 46, 6, LAVENDER.light)
        pleats = "M-120-60Q-134-20-130 10M-44-50Q-50-10-46 20M44-50Q50-10 46 20M120-60Q134-20 130 10"
        c.stroke(pleats, LAVENDER.shade, 4)
        hem = path("M-200-14Q0 44 200-14")
        lace = union((circle(x, y, 15) for x, y, _ in hem.along(17)), "M-200-14Q0 44 200-14V60H-200Z")
        c.solid(lace, CREAM, outline=3, depth=0)
        for x, y, _ in hem.along(17):
            c.fill(circle(x, y - 2, 3.5), LAVENDER.shade)
    edge = path(shawl_edge) & body.grown(-4)
    cloth = (path(shawl_edge + "V-420H-200Z") & body.grown(3)) | union(circle(x, y, 13) for x, y, _ in edge.along(13))
    with c.inside(cloth, PLUM, depth=12):
        c.stroke(edge.moved(0, -16), PLUM.light, 5, dash=(1, 13))


def side_torso(c):
    body = path("M0-352C60-352 104-322 124-266C144-210 164-160 174-105C182-66 190-30 186 0C150 30 90 37 0 37Z")
    with c.at(_SIDE_AXIS):
        _dress(c, body.symmetric(), "M-200-250Q0-130 200-250")


def _front_torso(c):
    body = path("M0-372C70-372 130-356 146-300C156-230 172-170 182-110C190-66 198-30 195 0C150 32 90 40 0 40Z")
    _dress(c, body.symmetric(), "M-200-300Q-80-240 0-170Q80-240 200-300")
    c.solid(ellipse(6, -206, 15, 18), RUBY, outline=FINE_LINE, highlight=0.9)


def _belt(c, middle, half_width, buckle_x):
    strap = path(f"M0-14Q{half_width * 0.6}-14 {half_width - 5}-31L{half_width + 3} 6Q{half_width * 0.6} 26 0 26Z")
    with c.inside(strap.symmetric().rounded(4).moved(middle, 0), LEATHER, depth=7):
        c.stroke(path(f"M{-half_width}-12Q0 24 {half_width}-12").moved(middle, 0), LEATHER.light, 4, dash=(1, 24))
    buckle(c, buckle_x, 4, 54, 56)


def side_belt(c):
    _belt(c, -11.5, 177, 40)


def rolling_pin(c):
    """About its middle, 275 long."""
    for end in (-1, 1):
        c.solid(taper([(0, end * 84), (0, end * 126)], 14, 15, 22), RED, outline=FINE_LINE, depth=5)
    with c.inside(rect(-25, -88, 50, 176, 13), PIN, depth=12, highlight=0.5):
        c.stroke("M-6-62Q-2-36-7-12M6 4Q2 34 7 62M-10 30V52", PIN.shade, 3)


_SLEEVE = "M0-8C34-8 47 24 47 56C47 84 38 98 32 108Q0 126-32 108C-38 98-47 84-47 56C-47 24-34-8 0-8Z"


def upper_arm(c):
    """A puffed sleeve whose frill goes round the elbow, wherever the forearm points."""
    frill = union(circle(0, 102, 28), (circle(*polar(0, 102, 27, angle), 10.5) for angle in range(0, 181, 30)))
    c.solid(frill, CREAM, outline=_LACE_LINE, depth=4)
    with c.inside(_SLEEVE, LAVENDER, depth=13) as sleeve:
        dots(c, sleeve, 36, 5, LAVENDER.light)
        c.stroke("M-16 114Q-22 100-20 88M12 116Q18 102 16 90", LAVENDER.shade, 3.5)


def _front_upper_arm(c):
    c.solid(union(circle(*polar(68, 122, 13, angle), 10) for angle in range(0, 360, 45)).hull(), CREAM,
            outline=_LACE_LINE, depth=4)
    with c.inside("M-4-4C30-10 70 14 84 60C92 88 92 104 88 116Q68 132 48 122C20 100-12 50-4-4Z", LAVENDER,
                  depth=13) as sleeve:
        dots(c, sleeve, 36, 5, LAVENDER.light)


def forearm(c, wrist=(-6.5, 89)):
    c.solid(capsule((0, 12), wrist, 18, 13), COMPLEXION, outline=4.5, depth=7)
    c.solid(rect(wrist[0] - 17, wrist[1] - 20, 34, 11, 5), GOLD, outline=3, depth=3)


def fist(c):
    hands.hand(c, hands.FIST, (-28, -9, 30, 58), COMPLEXION, 4.5)


def _front_hand(c):
    hands.hand(c, hands.OPEN, (-12, -8, 38, 66), COMPLEXION, 4.5)


def shin(c):
    with c.inside(capsule((0.6, 1.5), (0.6, 50), 6), CREAM, outline=3, depth=0):
        for y in range(6, 56, 14):
            c.stroke(line((-8, y), (9, y)), PLUM, 6)


def shoe(c):
    shape = path("M-14-2Q0 4 12-2C26 4 44 8 60 6Q72 4 77-1C82 22 60 32 36 32H8L4 26L0 32H-20C-25 20-22 6-14-2Z")
    c.solid(shape.rounded(1.5), PLUM, outline=FINE_LINE, depth=6)
    buckle(c, 24, 13, 17, 17, PLUM)


def _scorch(c, x, y, size, seed):
    """A smudge of soot from below: a charred core in a soft grey cloud, streaked upwards, flecked with ash."""
    chance = seeded("scorch", seed)
    blot = lumpy(x, y, size, size * 0.72, seed, 12, 0.32)
    c.fill(blot.grown(size * 0.3).moved(0, -size * 0.15), SOOT.base, 0.35, blur=size * 0.18)
    for lean in (-14, 6, 22):
        top = (x + lean * size / 28, y - size * chance.uniform(1.3, 1.8))
        c.fill(taper([(x + lean * size / 60, y - size * 0.2), top], size * 0.32, 0.5), SOOT.base, 0.4, blur=2)
    c.fill(blot, SOOT.shade, 0.8)
    c.fill(lumpy(x + size * 0.1, y + size * 0.08, size * 0.55, size * 0.38, seed + 5, 9, 0.3), "#2a2530", 0.85)
    for _ in range(3):
        fx, fy = x + chance.uniform(-0.6, 0.2) * size, y + chance.uniform(-0.5, 0) * size
        c.fill(circle(fx, fy, chance.uniform(1.5, 3)), SOOT.light, 0.8)


def _body_soot(c):
    """Thickest at the hem, where the blast came from."""
    with c.clip(path("M31-320C120-320 170-160 178-20Q31 40-128-20C-120-160-60-320 31-320Z").grown(-6)):
        for index, (x, y, size) in enumerate(((-70, -40, 32), (20, -22, 38), (110, -44, 30), (-30, -120, 24),
                                              (70, -140, 26), (140, -110, 16), (-60, -210, 16), (20, -250, 14),
                                              (100, -220, 12))):
            _scorch(c, x, y, size, index)


def _arm_soot(c):
    with c.clip(path(_SLEEVE).grown(-3)):
        for index, (x, y, size) in enumerate(((-14, 86, 20), (20, 50, 14), (-22, 28, 9))):
            _scorch(c, x, y, size, index + 20)


def figure(c, pose=Pose()):
    """The whole granny, 640 tall. `pose.face` is a key of MOODS; her legs have no knees."""
    def arm(shoulder, angles, hand):
        limb(c, angles, (shoulder, upper_arm), ((0, 102.5), forearm), ((-6.5, 89), hand or fist), order=(1, 2, 0))

    for hip, angles, is_far in (((44, -86), pose.far_leg, True), ((-80, -80), pose.near_leg, False)):
        limb(c, angles[::2], (hip, shin), ((0, 49.5), shoe), order=(0, 1), is_far=is_far)
    with c.at(-25, -109, rotate=pose.lean):
        arm((100, -266), pose.far_arm, pose.far_hand)
        side_torso(c)
        with c.at(26, -105):
            side_belt(c)
        with c.at(60, -255, rotate=pose.nod), c.at(-5, -102):
            side_head(c, pose.face)
            _side_bun(c)
        arm((-56, -255), pose.near_arm, pose.near_hand)


PARTS = {
    "arm_black_burns": Part(_arm_soot, (0.5, 0.1)),
    "arm_bot_front": Part(partial(forearm, wrist=(0, 83)), (0.48, 0.08)),
    "arm_bot_side": Part(forearm, (0.5, 0.07)),
    "arm_top_front": Part(_front_upper_arm, (0.09, 0.05)),
    "arm_top_side": Part(upper_arm, (0.5, 0.07)),
    "belt_front": Part(partial(_belt, middle=-2, half_width=184, buckle_x=0)),
    "belt_side": Part(side_belt),
    "body_black_burns": Part(_body_soot, (0.46, 0.9)),
    "body_front": Part(_front_torso, (0.5, 0.9)),
    "body_side": Part(side_torso, (0.46, 0.9)),
    "foot": Part(shoe, (0.26, 0.12)),
    "hair_burned": Part(cut_out(_singed_hair, _HAIR_CENTRE)),
    "hair_white": Part(cut_out(_side_bun, _HAIR_CENTRE)),
    "hand_front": Part(_front_hand, (0.76, 0.1), flip=True),
    "hand_left_leftside_fist": Part(fist, (0.55, 0.13), flip=True),
    "hand_left_rightside_fist": Part(fist, (0.45, 0.13)),
    "hand_right_leftside_fist": Part(fist, (0.58, 0.13), flip=True),
    "hand_right_rightside_fist": Part(fist, (0.48, 0.13)),
    **{f"head_{mood}": Part(partial(side_head, mood=mood)) for mood in ("neutral", "sad", "surprised", "angry")},
    "head_front": Part(front_head, (0.5, 0.56)),
    "leg_bot_left": Part(shin, (0.46, 0.1)),
    "plastis": Part(rolling_pin),
}
