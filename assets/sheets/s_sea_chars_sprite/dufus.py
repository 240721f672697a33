"""The dufus amidships: he throws up his arms and cheers."""

from drawkit import *
from shared.crew import dufus
from shared.crew.parts import limb

from .posing import GROUND, OUTLINE, SCALE, chain, keyed, reach

X = 52
_NEAR_SHOULDER, _FAR_SHOULDER = (-40, -362), (110, -350)
_ARM = ((-17.5, 207.5), (10.5, 118))

REST = {"lift": 0, "lean": 0, "nod": 0, "near": (-30, -40), "near_turn": -8, "far": (120, -36), "far_turn": -8,
        "face": "neutral"}


def figure(c, pose):
    def arm(shoulder, wrist, turn, is_near):
        root, middle = reach(shoulder, wrist, *_ARM)
        limb(c, (root, middle, turn - root - middle), (shoulder, lambda c: dufus.upper_arm(c, tattoo=is_near)),
             ((-17.5, 207.5), dufus.forearm), ((10.5, 118), dufus.open_hand))

    for hip, is_far in (((30, -143), True), ((-47, -135), False)):
        toe = pose["lift"] * 0.5
        limb(c, (0, 0, toe), (hip, dufus.thigh), ((0, 38.5), dufus.shin), ((-1.4, 71.5), dufus.shoe),
             order=(0, 1, 2), is_far=is_far)
    with c.at(-30, -161, rotate=pose["lean"]):
        arm(_FAR_SHOULDER, pose["far"], pose["far_turn"], False)
        dufus.side_torso(c)
        with c.at(97, -333, rotate=pose["nod"]), c.at(6, -38):
            dufus.side_head(c, pose["face"])
            dufus.bandana(c)
        arm(_NEAR_SHOULDER, pose["near"], pose["near_turn"], True)


def frame(c, pose):
    with c.at(X, GROUND, scale=SCALE):
        c.shadow(0, -4, 200, 16, 0.3)
    with c.at(X, GROUND - pose["lift"] * SCALE, scale=SCALE), c.outlined(OUTLINE):
        figure(c, pose)


CHEER = chain({
    1: {},
    2: {"near": (-110, -180), "near_turn": 80, "far": (170, -200), "far_turn": -70, "nod": 3},
    3: {"near": (-160, -370), "near_turn": 130, "far": (215, -390), "far_turn": -130, "face": "happy", "nod": -2},
    5: {"near": (-160, -565), "near_turn": 160, "far": (210, -565), "far_turn": -160, "lift": 10, "nod": -6,
        "lean": -3},
}, REST)


@series("loop{0001..0005}")
def cheer(c, frame_):
    frame(c, keyed(CHEER, frame_.index + 1))
