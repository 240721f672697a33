"""The natives in profile: 1 is the radish, 2 the toadstool, 3 the coconut and 4 the pineapple."""

from shared.natives import coconut, face, limbs, pineapple, props, radish, toadstool
from shared.natives.parts import DRIFTWOOD, VINE
from shared.natives.pictures import CENTRE, declare, head, piece

_UPPER_ARM, _LEFT_FOREARM, _RIGHT_FOREARM, _STOUT_ARM = (0.5, 0.07), (0.48, 0.03), (0.53, 0.03), (0.5, 0.08)
_THIGH, _SHIN, _FOOT = (0.45, 0.08), (0.55, 0.08), (0.13, 0.18)
_OPEN_HAND, _FIST = ((82, 92), (0.35, 0.12)), ((60, 78), (0.5, 0.1))

declare({
    "head1_side_neutral": head((344, 556), (40, -60), radish.side_head),
    "head1_side_scream": head((338, 556), (40, -60), radish.side_head, screaming=True),
    "body1_right": piece((226, 510), (0.5, 0.9), radish.side_body),
    "arm3_top": piece((62, 192), _UPPER_ARM, limbs.sleeved_vine_upper_arm),
    "arm3_bot_left": piece((36, 132), _LEFT_FOREARM, limbs.vine_forearm),
    "arm3_bot_right": piece((40, 132), _RIGHT_FOREARM, limbs.vine_forearm),
    "leg3_top": piece((56, 262), _THIGH, limbs.vine_thigh),
    "leg3_bot": piece((98, 220), _SHIN, limbs.vine_shin),

    "head2_side_neutral": head((450, 374), (16, -155), toadstool.side_head),
    "head2_side_scream": head((450, 374), (16, -155), toadstool.side_head, screaming=True),
    "body2_right": piece((272, 472), (0.5, 0.9), toadstool.side_body),
    "arm_top": piece((36, 192), _UPPER_ARM, limbs.wooden_upper_arm),
    "arm_bot_left": piece((40, 132), _LEFT_FOREARM, limbs.wooden_forearm),
    "arm_bot_right": piece((36, 132), _RIGHT_FOREARM, limbs.wooden_forearm),
    "leg_top": piece((56, 262), _THIGH, limbs.wooden_thigh),
    "leg_bot": piece((56, 218), _SHIN, limbs.wooden_shin),

    "head3_side_neutral": head((378, 380), (20, -140), coconut.side_head),
    "head3_side_scream": head((380, 378), (20, -140), coconut.side_head, screaming=True),
    "body3_right": piece((454, 468), (0.5, 0.83), coconut.side_body),
    "arm2_top": piece((148, 250), _STOUT_ARM, limbs.stout_wooden_upper_arm),
    "arm2_bot_left": piece((112, 158), _STOUT_ARM, limbs.stout_wooden_forearm),
    "arm2_bot_right": piece((112, 158), _STOUT_ARM, limbs.stout_wooden_forearm),
    "leg2_top": piece((208, 298), _THIGH, limbs.stout_wooden_thigh),
    "leg2_bot": piece((126, 228), _SHIN, limbs.stout_wooden_shin),

    "head4_side_neutral": head((434, 654), (20, -90), pineapple.side_head),
    "head4_side_scream": head((434, 654), (20, -90), pineapple.side_head, screaming=True),
    "body4_right": piece((430, 468), (0.5, 0.77), pineapple.side_body),
    "arm4_top": piece((110, 250), _STOUT_ARM, limbs.stout_vine_upper_arm),
    "arm4_bot_left": piece((70, 158), _STOUT_ARM, limbs.stout_vine_forearm),
    "arm4_bot_right": piece((70, 158), _STOUT_ARM, limbs.stout_vine_forearm),
    "leg4_top": piece((206, 294), _THIGH, limbs.stout_vine_thigh),
    "leg4_bot": piece((100, 226), _SHIN, limbs.stout_vine_shin),

    "hand_left": piece(*_OPEN_HAND, limbs.open_hand, colour=DRIFTWOOD, x=8),
    "hand_right": piece(*_FIST, limbs.fist, colour=DRIFTWOOD),
    "hand2_left": piece(*_OPEN_HAND, limbs.open_hand, colour=VINE, x=8),
    "hand2_right": piece(*_FIST, limbs.fist, colour=VINE),
    "foot_right": piece((134, 60), _FOOT, limbs.clog, length=112),
    "foot_left": piece((122, 60), _FOOT, limbs.clog, length=102),
    "foot2_left": piece((118, 38), _FOOT, limbs.leaf_foot),

    "eye": piece((82, 72), CENTRE, face.eye_white),
    "iris": piece((18, 18), CENTRE, face.pupil),
    "iris_dizzy": piece((50, 53), CENTRE, face.dizzy_pupil),
    "fish_top": piece((76, 183), (0.4, 1), props.fish_head),
    "fish_bot": piece((76, 100), (0.4, 0), props.fish_tail),
})
