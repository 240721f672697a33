"""The captain at the bow: he looks out through his spyglass, jumps with the ship and waves his cutlass."""

import math

from drawkit import *
from shared import items
from shared.crew import captain, hands
from shared.crew.parts import FINE_LINE, LEATHER, limb

from .posing import GROUND, OUTLINE, SCALE, chain, keyed, reach

X = 37  # where his feet stand across the frame
_NEAR_SHOULDER, _FAR_SHOULDER = (10, -259), (52, -259)  # in the torso's frame, which turns with his lean
_NEAR_HIP, _FAR_HIP = (-25, -217), (22, -222)
_ARM, _LEG = ((0, 102.5), (0, 110.5)), ((0, 105), (0, 103))
_EYE = (72, -421)  # his near eye in the torso's frame, where the spyglass's eyepiece goes
_BELT_GLASS = (58, -60, -62, 0.8)  # the spyglass tucked into his belt: eyepiece, heading and size
_GLASS_SCALE = 1.5
_GRIP = 44  # from the eyepiece to where his fist holds the spyglass, at full size
_FIST = (1.5, 20)  # the middle of his fist from the wrist, in the hand's frame

REST = {"lift": 0, "lean": 0, "nod": 0, "near": (34, -52), "near_turn": -14, "far": (70, -50), "far_turn": -8,
        "near_ankle": (-25, -9), "far_ankle": (22, -14), "near_toe": 0, "far_toe": 0, "face": "neutral",
        "glass": "belt", "glass_turn": _BELT_GLASS[2], "glass_size": _BELT_GLASS[3], "spread": 0, "sword": "sheath",
        "swish": None}


def _tube(c, x, length, width, colour):
    """One piece of the spyglass, from x onwards, along the x axis."""
    c.solid(rect(x, -width / 2, length, width, 3), colour, outline=FINE_LINE, highlight=0.6)
    for end in (x, x + length - 9):
        c.solid(rect(end, -width / 2 - 2, 9, width + 4, 3), GOLD, outline=3.5, depth=2)


def spyglass(c, spread):
    """Its eyepiece at the origin, pointing along x; `spread` from 0 (shut, 200 long) to 1 (drawn out, 320)."""
    with c.at(scale=_GLASS_SCALE):
        _tube(c, 2, 40 + 40 * spread, 17, GOLD)
        _tube(c, 26 + 40 * spread, 40 + 36 * spread, 24, GOLD)
        _tube(c, 50 + 78 * spread, 86, 33, WOOD)
        c.fill(rect(50 + 78 * spread + 83, -13, 4, 26, 2), "#9fdcf0")


def _fist(c):
    hands.hand(c, hands.FIST, (-22, -6, 25, 46), SKIN, 3.5)


def _sheath(c, with_hilt):
    """Slung from his belt at the near hip, its tip out behind his legs."""
    c.solid(taper([(4, -44), (-34, 20), (-70, 86)], 26, 24, 16), LEATHER, outline=FINE_LINE, depth=5)
    c.solid(rect(-6, -52, 22, 16, 4).rotated(28, (5, -44)), GOLD, outline=3, depth=2)
    if with_hilt:
        with c.at(14, -58, rotate=-152, scale=0.62):
            items.hilt(c)


def _turned(point, angle):
    cos, sin = math.cos(math.radians(angle)), math.sin(math.radians(angle))
    return point[0] * cos - point[1] * sin, point[0] * sin + point[1] * cos


def _held_glass(c, pose, turn):
    """The spyglass through his fist, drawn in the torso's frame about the wrist."""
    heading, size = pose["glass_turn"], pose["glass_size"]
    grip = _turned(_FIST, turn)
    with c.at(rotate=-turn), c.at(*polar(*grip, _GRIP * size, heading + 180), rotate=heading, scale=size):
        spyglass(c, pose["spread"])


def _near_hand(pose, turn):
    """The fist with what it holds; `turn` is the hand's heading in the torso's frame."""
    def draw(c):
        if pose["sword"] == "hand":
            with c.at(*_FIST, scale=0.7):
                items.cutlass(c)
        if pose["glass"] == "hand":
            _held_glass(c, pose, turn)
        _fist(c)
    return draw


def _swish(c, swish):
    """The streak that the blade's edge leaves, round his near shoulder: (from, to) in degrees, thickest at `to`."""
    start, end = swish
    steps = [polar(*_NEAR_SHOULDER, 290, lerp(start, end, step / 8)) for step in range(9)]
    c.fill(taper(steps, 3, 20, 40), "#eaf8ff", 0.85)


def figure(c, pose):
    """The captain in a pose of REST's keys, standing on the origin and facing right."""
    def arm(shoulder, wrist, turn, hand):
        root, middle = reach(shoulder, wrist, *_ARM)
        limb(c, (root, middle, turn - root - middle), (shoulder, captain._coat_upper_arm),
             ((0, 102.5), captain._coat_forearm), ((0, 110.5), hand(turn)), order=(0, 2, 1))

    for hip, ankle, toe, is_far in ((_FAR_HIP, pose["far_ankle"], pose["far_toe"], True),
                                    (_NEAR_HIP, pose["near_ankle"], pose["near_toe"], False)):
        root, middle = reach(hip, ankle, *_LEG, bend=-1)
        limb(c, (root, middle, toe - root - middle), (hip, captain.thigh), ((0, 105), captain.shin),
             ((0, 103), captain.foot), order=(1, 2, 0), is_far=is_far)
    with c.at(-15, -220, rotate=pose["lean"]):
        if pose["swish"]:
            _swish(c, pose["swish"])
        arm(_FAR_SHOULDER, pose["far"], pose["far_turn"], lambda turn: _fist)
        with c.at(15, -317, rotate=pose["nod"]), c.at(-36, -120):
            captain.side_beard(c, pose["face"])
            captain.side_face(c)
        captain.side_torso(c)
        _sheath(c, pose["sword"] == "sheath")
        if pose["glass"] == "belt":
            x, y, heading, size = _BELT_GLASS
            with c.at(x, y, rotate=heading, scale=size):
                spyglass(c, 0)
        arm(_NEAR_SHOULDER, pose["near"], pose["near_turn"], lambda turn: _near_hand(pose, turn))


def frame(c, pose):
    with c.at(X, GROUND, scale=SCALE):
        c.shadow(10, -4, 150 - 0.8 * max(0, pose["lift"]), 16, 0.3)
    with c.at(X, GROUND - pose["lift"] * SCALE, scale=SCALE), c.outlined(OUTLINE):
        figure(c, pose)


# The look-out: he pulls the spyglass from his belt, raises it to his eye and draws it out, steadied by his far hand.
_GLASS_AT_EYE = (_EYE[0] + _GRIP + _FIST[0], _EYE[1] + _FIST[1])  # the wrist, with the fist turned up
LOOK_OUT = chain({
    1: {},
    3: {"near": (65, -73), "near_turn": -150, "glass": "hand"},
    5: {"near": (110, -230), "near_turn": -170, "glass_turn": -30, "glass_size": 0.9, "far": (96, -120),
        "far_turn": -120},
    7: {"near": _GLASS_AT_EYE, "near_turn": 180, "glass_turn": 0, "glass_size": 1, "far": (150, -330),
        "far_turn": 170, "lean": 3, "nod": 3},
    8: {"far": (_EYE[0] + 150, _EYE[1] + 20), "far_turn": 180},
    12: {"spread": 1, "far": (_EYE[0] + 150 + 117, _EYE[1] + 20), "lean": 4, "nod": 2, "face": "happy"},
}, REST)

# Jumping with the ship: a crouch, a spring, legs tucked and arms flung up at the top.
JUMP = chain({
    1: {},
    3: {"lift": -40, "near_ankle": (-25, -49), "far_ankle": (22, -54), "near": (-60, -60), "far": (0, -70),
        "near_turn": 30, "far_turn": 30, "lean": 8, "face": "angry2"},
    5: {"lift": 30, "near_ankle": (-35, -9), "far_ankle": (12, -14), "near_toe": 30, "far_toe": 30,
        "near": (-100, -380), "far": (140, -410), "near_turn": 165, "far_turn": -170, "lean": -4, "face": "happy"},
    8: {"lift": 70, "near_ankle": (20, -60), "far_ankle": (60, -70), "near_toe": 10, "far_toe": 10,
        "near": (-90, -440), "far": (170, -410), "near_turn": 150, "far_turn": -150, "lean": -3, "nod": -4},
    10: {"lift": 80, "near_ankle": (30, -80), "far_ankle": (70, -90), "near": (-80, -440), "far": (180, -400),
         "near_turn": 140, "far_turn": -140, "lean": -4, "nod": -6},
}, REST)

# The cutlass: drawn, swung over his head and thrust forward in a flash, then slid home, so that he ends at rest.
SWORD = chain({
    1: {},
    2: {"near": (20, -45), "near_turn": 160, "lean": 2},
    3: {"near": (0, -110), "near_turn": 175, "sword": "hand", "face": "angry"},
    4: {"near": (-60, -390), "near_turn": 178, "lean": -4, "swish": (232, 258)},
    5: {"near": (60, -450), "near_turn": -140, "lean": 0, "swish": (228, 300)},
    6: {"near": (180, -300), "near_turn": -100, "lean": 8, "swish": (240, 350)},
    7: {"near": (185, -310), "near_turn": -95, "lean": 9, "swish": None},
    8: {"near": (175, -320), "near_turn": -110, "lean": 7},
    9: {"near": (130, -200), "near_turn": -60, "lean": 4, "face": "happy"},
    10: {"near": (50, -120), "near_turn": 0, "lean": 2},
    11: {"near": (8, -84), "near_turn": 30, "sword": "sheath", "lean": 1},
    12: {**REST},
}, REST)


@series("binocular{0001..0012}")
def look_out(c, frame_):
    frame(c, keyed(LOOK_OUT, frame_.index + 1))


@series("jump{0001..0010}")
def jump(c, frame_):
    frame(c, keyed(JUMP, frame_.index + 1))


@series("sword{0001..0012}")
def sword(c, frame_):
    frame(c, keyed(SWORD, frame_.index + 1))
