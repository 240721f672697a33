"""A whole native in profile, for pictures that show one without its rig."""

from functools import partial
from typing import Callable, NamedTuple

from ..crew.parts import Pose, limb
from . import coconut, face, limbs, pineapple, radish, toadstool
from .parts import DRIFTWOOD, VINE


class Native(NamedTuple):
    head: Callable
    body: Callable
    eye: tuple  # x, y and scale; empty when the eye is covered
    shoulder: tuple
    arm: tuple
    leg: tuple
    stout: bool = False


_WOODEN_FIST, _VINE_FIST = partial(limbs.fist, colour=DRIFTWOOD), partial(limbs.fist, colour=VINE)

RADISH = Native(radish.side_head, radish.side_body, (94, -230, 0.96), (-15, -330),
                (limbs.sleeved_vine_upper_arm, limbs.vine_forearm, _VINE_FIST),
                (limbs.vine_thigh, limbs.vine_shin, limbs.leaf_foot))
TOADSTOOL = Native(toadstool.side_head, toadstool.side_body, (), (-15, -280),
                   (limbs.wooden_upper_arm, limbs.wooden_forearm, _WOODEN_FIST),
                   (limbs.wooden_thigh, limbs.wooden_shin, limbs.clog))
COCONUT = Native(coconut.side_head, coconut.side_body, (78, -220, 1.04), (-80, -330),
                 (limbs.stout_wooden_upper_arm, limbs.stout_wooden_forearm, _WOODEN_FIST),
                 (limbs.stout_wooden_thigh, limbs.stout_wooden_shin, limbs.clog), stout=True)
PINEAPPLE = Native(pineapple.side_head, pineapple.side_body, (55, -230, 0.96), (-90, -270),
                   (limbs.stout_vine_upper_arm, limbs.stout_vine_forearm, _VINE_FIST),
                   (limbs.stout_vine_thigh, limbs.stout_vine_shin, limbs.leaf_foot), stout=True)


def _head(c, native, screaming):
    native.head(c, screaming)
    if native.eye:
        x, y, scale = native.eye
        with c.at(x, y, scale=scale):
            face.eye_white(c)
            with c.at(14, 0):
                face.pupil(c)


def _arm(c, native, shoulder, angles, held, is_far=False):
    upper, lower, fist = native.arm

    def hand(c):
        with c.at(scale=1.9 if native.stout else 1):
            if held:
                held(c)
            fist(c)

    limb(c, angles, (shoulder, upper), ((-2, 220 if native.stout else 172), lower), ((0, 112), hand), order=(0, 2, 1),
         is_far=is_far)


def side_figure(c, native, pose=Pose()):
    """Facing right, standing on the origin, about 1200 high. The face is "neutral" or "scream"; the pose's hands
    draw what the fists hold."""
    hips, neck, knee = (-480, -370, (30, 245)) if native.stout else (-455, -420, (0, 220))
    thigh, shin, foot = native.leg
    for hip, angles, is_far in (((20, hips - 30), pose.far_leg, True), ((-50, hips), pose.near_leg, False)):
        limb(c, angles, (hip, thigh), (knee, shin), ((3, 190), foot), order=(2, 1, 0), is_far=is_far)
    with c.at(0, hips, rotate=pose.lean):
        _arm(c, native, (20, native.shoulder[1] - 50), pose.far_arm, pose.far_hand, is_far=True)
        native.body(c)
        with c.at(0, neck, rotate=pose.nod):
            _head(c, native, pose.face == "scream")
        _arm(c, native, native.shoulder, pose.near_arm, pose.near_hand)
