"""The natives that face the player: 1 is the radish, 2 the toadstool and 3 the coconut."""

from shared.natives import coconut, face, limbs, props, radish, toadstool
from shared.natives.parts import DRIFTWOOD, VINE
from shared.natives.pictures import CENTRE, declare, head, piece

_UPPER_ARM, _FOREARM = ((36, 192), (0.6, 0.07)), ((40, 132), (0.62, 0.03))
_OPEN_HAND, _FIST = ((84, 92), (0.56, 0.14)), ((60, 78), (0.5, 0.1))
_THIGH, _SHIN_ANCHOR, _FOOT_ANCHOR = ((56, 262), (0.45, 0.1)), (0.55, 0.08), (0.11, 0.2)

declare({
    "head1_front": head((504, 430), (0, -100), radish.front_head),
    "head2_front": head((424, 508), (16, -28), toadstool.front_head),
    "head3_front": head((364, 324), (0, -75), coconut.front_head),
    "body3_front": piece((308, 504), (0.5, 0.9), radish.front_body),
    "body1_front": piece((304, 548), (0.5, 0.8), toadstool.front_body),
    "body2_front": piece((360, 504), (0.5, 0.8), coconut.front_body),

    "arm_top": piece(*_UPPER_ARM, limbs.wooden_upper_arm, x=-3.6),
    "arm_bot": piece(*_FOREARM, limbs.wooden_forearm, x=-2),
    "hand_left": piece(*_OPEN_HAND, limbs.open_hand, colour=DRIFTWOOD, x=-4),
    "hand_right": piece(*_FIST, limbs.fist, colour=DRIFTWOOD),
    "leg_top": piece(*_THIGH, limbs.wooden_thigh),
    "leg_bot": piece((144, 218), _SHIN_ANCHOR, limbs.sprouting_wooden_shin),
    "foot_left": piece((144, 68), _FOOT_ANCHOR, limbs.clog),
    "foot_right": piece((144, 68), _FOOT_ANCHOR, limbs.clog),

    "arm2_top": piece(*_UPPER_ARM, limbs.vine_upper_arm, x=-3.6),
    "arm2_bot": piece(*_FOREARM, limbs.vine_forearm, x=-2),
    "hand2_left": piece(*_OPEN_HAND, limbs.open_hand, colour=VINE, x=-4),
    "hand2_right": piece(*_FIST, limbs.fist, colour=VINE),
    "leg2_top": piece(*_THIGH, limbs.vine_thigh),
    "leg2_bot": piece((98, 220), _SHIN_ANCHOR, limbs.vine_shin),
    "foot2_left": piece((118, 38), _FOOT_ANCHOR, limbs.leaf_foot),
    "foot2_right": piece((118, 38), _FOOT_ANCHOR, limbs.leaf_foot),

    "eye": piece((82, 72), CENTRE, face.eye_white),
    "iris": piece((18, 18), CENTRE, face.pupil),
    "iris_dizzy": piece((50, 54), CENTRE, face.dizzy_pupil),
    "mouth_round": piece((74, 64), CENTRE, face.mouth_round),
    "mouth_sad": piece((154, 44), CENTRE, face.mouth_sad),
    "mouth_scared": piece((132, 74), CENTRE, face.mouth_scared),
    "mouth_dizzy": piece((140, 28), CENTRE, face.mouth_dizzy),
    "mouth_attack1": piece((176, 108), CENTRE, face.mouth_yell),
    "mouth_attack2": piece((168, 118), CENTRE, face.mouth_raspberry),

    "spear_top": piece((41, 505), (0.5, 1), props.spear_point),
    "spear_bot": piece((41, 339), (0.5, 0), props.spear_butt),
})
