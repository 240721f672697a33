"""The natives who chase the pirates: one crowd, running to the right in three frames that loop.

Each frame is drawn about the middle of its foot, where the chase anchors the sprite, so that the frames stay in
register although their sizes differ. The chase measures the crowd's reach from the sprite's width, so the leader's
hand reaches the right side of the picture.
"""

import math
from functools import partial

from drawkit import *
from shared.crew.parts import Pose
from shared.natives import props
from shared.natives.figure import COCONUT, PINEAPPLE, RADISH, TOADSTOOL, side_figure

GROUND = 10  # the runners' feet above the foot of the picture, for their shadow
SIZE = 1.06


def _spear(c, turn, scale):
    with c.at(rotate=turn, scale=scale):
        props.spear_butt(c)
        props.spear_point(c)


def _fish(c, turn, scale):
    """A big one, held up by the tail."""
    with c.at(rotate=turn, scale=scale * 1.8):
        props.fish_tail(c)
        props.fish_head(c)


def _running(native, phase, lean=10, reach=None, held=None, hold_turn=0):
    """A stride at `phase` (0 to 1) of the cycle. `reach` holds the near arm out; `held` is what the far hand holds
    up, pointing `hold_turn` degrees from straight up."""
    swing, lift = math.cos(math.tau * phase), math.sin(math.tau * phase)

    def leg(swing, lift):
        return (-34 * swing, 28 + 40 * max(0, lift), -10 * swing)

    far_arm = (-150 - 10 * swing, -20, 0) if held else (-40 * swing, -60, 0)
    hand = None
    if held:  # the fist turns with the body and each joint of the arm
        hand = partial(held, turn=hold_turn - lean - sum(far_arm), scale=1 / 1.9 if native.stout else 1)
    return Pose(lean=lean, nod=-4 * lift, near_leg=leg(swing, lift), far_leg=leg(-swing, -lift),
                near_arm=reach or (40 * swing, -60, 0), far_arm=far_arm, face="scream", far_hand=hand)


# native, x of its feet from the middle, height above the ground, scale, phase of its stride, its pose's extras
CROWD = (
    (TOADSTOOL, -75, 34, 0.28, 2 / 3, {"held": _spear, "hold_turn": 50}),
    (RADISH, 95, 50, 0.29, 0, {"held": _fish, "hold_turn": 20}),
    (COCONUT, -204, 0, 0.33, 0, {"held": _spear, "hold_turn": 60}),
    (PINEAPPLE, -30, 0, 0.34, 1 / 3, {}),
    (RADISH, 168, 0, 0.35, 2 / 3, {"reach": (-100, -20, -10), "lean": 14}),
)


def _crowd(c, step):
    with c.at(c.width / 2, c.height - GROUND, scale=SIZE):
        c.shadow(0, 2, 300, 22, 0.28)
        for native, x, rise, scale, phase, extras in CROWD:
            phase = (phase + step / 3) % 1
            bob = 10 * abs(math.sin(math.tau * phase))
            with c.at(x, -rise - bob, scale=scale):
                side_figure(c, native, _running(native, phase, **extras))


@picture("frame_1")
def frame_1(c):
    _crowd(c, 0)


@picture("frame_2")
def frame_2(c):
    _crowd(c, 1)


@picture("frame_3")
def frame_3(c):
    _crowd(c, 2)
