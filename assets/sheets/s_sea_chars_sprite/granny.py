"""The granny at the stern: she shakes her rolling pin at the sea and settles again."""

from drawkit import *
from shared.crew import granny
from shared.crew.parts import limb

from .posing import GROUND, OUTLINE, SCALE, chain, keyed, reach

X = 55
_NEAR_SHOULDER, _FAR_SHOULDER = (-56, -255), (100, -266)
_ARM = ((0, 102.5), (-6.5, 89))

REST = {"lift": 0, "lean": 0, "nod": 0, "near": (-50, -72), "near_turn": -10, "pin": -70, "far": (96, -80),
        "far_turn": -6, "face": "neutral"}


def _pin_hand(pin):
    def draw(c):
        with c.at(0, 34, rotate=pin), c.at(0, 108):
            granny.rolling_pin(c)
        granny.fist(c)
    return draw


def figure(c, pose):
    """Standing on the origin and facing right; her legs have no knees."""
    def arm(shoulder, wrist, turn, hand):
        root, middle = reach(shoulder, wrist, *_ARM)
        limb(c, (root, middle, turn - root - middle), (shoulder, granny.upper_arm), ((0, 102.5), granny.forearm),
             ((-6.5, 89), hand), order=(1, 2, 0))

    for hip, is_far in (((44, -86), True), ((-80, -80), False)):
        limb(c, (0, 0), (hip, granny.shin), ((0, 49.5), granny.shoe), order=(0, 1), is_far=is_far)
    with c.at(-25, -109, rotate=pose["lean"]):
        arm(_FAR_SHOULDER, pose["far"], pose["far_turn"], granny.fist)
        granny.side_torso(c)
        with c.at(26, -105):
            granny.side_belt(c)
        with c.at(60, -255, rotate=pose["nod"]), c.at(-5, -102):
            granny.side_head(c, pose["face"])
            granny._side_bun(c)
        arm(_NEAR_SHOULDER, pose["near"], pose["near_turn"], _pin_hand(pose["pin"]))


def frame(c, pose):
    with c.at(X, GROUND, scale=SCALE):
        c.shadow(0, -4, 190 - 0.8 * pose["lift"], 16, 0.3)
    with c.at(X, GROUND - pose["lift"] * SCALE, scale=SCALE), c.outlined(OUTLINE):
        figure(c, pose)


_UP = {"near": (-110, -390), "near_turn": -190, "far": (170, -330), "far_turn": -160, "face": "angry"}
_BACK = {"near": (-130, -380), "pin": -25, "lean": 3, "lift": 0, "far": (190, -300)}
_FORTH = {"near": (-80, -400), "pin": 35, "lean": -4, "lift": 12, "far": (170, -340)}
SHAKE = chain({
    1: {},
    3: {"lean": 4, "near": (-70, -90), "near_turn": -30, "pin": -60},
    4: {"near": (-130, -200), "near_turn": -120, "pin": -40, "lean": 1},
    6: {**_UP, **_FORTH, "nod": -3},
    8: _BACK,
    10: {**_FORTH, "face": "surprised"},
    12: _BACK,
    14: _FORTH,
    16: {**_BACK, "face": "angry"},
    18: {"near": (-130, -220), "near_turn": -120, "pin": -40, "lean": 1, "far": (130, -150), "far_turn": -60},
    21: {**REST},
}, REST)


@series("granny{0001..0021}")
def shake(c, frame_):
    frame(c, keyed(SHAKE, frame_.index + 1))
