"""The crew in high spirits, for the home screen and the opening film. Each stands on the origin and faces right."""

from drawkit import *

from .. import items
from . import captain, dufus, girl, granny, hands
from .parts import Pose


def _cutlass_hand(c):
    with c.at(0, 30, rotate=40, scale=0.85):
        items.cutlass(c)
    hands.hand(c, hands.FIST, (-25, -6, 28, 54), SKIN, 4)


def _pointing_hand(c):
    hands.hand(c, hands.POINTING, (-24, -8, 36, 88), SKIN, 4)


def _rolling_pin_hand(c):
    with c.at(0, 34, rotate=-50), c.at(0, 108):
        granny.rolling_pin(c)
    granny.fist(c)


def captain_cheering(c):
    """Cutlass aloft, pointing the way."""
    captain.figure(c, Pose(lean=-4, nod=-3, near_arm=(95, 48, 0), far_arm=(-78, -30, -4), near_leg=(12, 0, -12),
                           far_leg=(-30, 26, 4), face="happy", near_hand=_cutlass_hand, far_hand=_pointing_hand))


def dufus_cheering(c):
    """Waving, with one hand on his belly."""
    dufus.figure(c, Pose(lean=-3, nod=-5, near_arm=(12, -66, -8), far_arm=(-58, -92, -16), near_leg=(6, 0, -6),
                         far_leg=(-34, 18, -8), face="happy"))


def granny_cheering(c):
    """Brandishing her rolling pin and kicking up a heel."""
    granny.figure(c, Pose(lean=-4, nod=-4, near_arm=(38, -92, 0), far_arm=(-76, -54, 0), near_leg=(4, 0, -4),
                          far_leg=(-46, 0, 14), face="laughing", far_hand=_rolling_pin_hand))


def girl_cheering(c):
    """On one leg, pointing at what she has spotted."""
    def pointing(c):
        girl.hand(c, hands.POINTING, (-15, -4, 24, 56))

    girl.figure(c, Pose(lean=6, nod=-8, near_arm=(78, 44, 10), far_arm=(-100, -14, 0), near_leg=(36, 62, 24),
                        far_leg=(-2, 2, 0), face="happy", far_hand=pointing))
