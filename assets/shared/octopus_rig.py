"""The octopus's jointed legs: nine segments a leg, each turning about the joints that it shares with its neighbours.

Distances are in the octopus group's own units, which show at 0.6 of their value; a segment's picture is drawn at 5/3
inside the group, so one unit here is 0.6 pixels of its picture. Angles are degrees, clockwise, y points down.
"""

import math

ART_SCALE = 0.6  # pixels of a segment's picture per unit of the group
SEGMENT_SIZES = ((166, 72), (154, 61), (146, 58), (72, 77), (84, 73), (80, 47), (71, 41), (65, 42), (43, 50))

# Joint n joins segment n and n + 1: the point on the inner segment, then the one on the outer, from each centre.
JOINTS = (((128, 19), (-114, 10)), ((115, 16), (-104, 6)), ((98, 20), (-28, -24)), ((18, 56), (42, -48)),
          ((-62, 46), (61, -24)), ((-62, 31), (55, -22)), ((-56, 28), (46, -24)), ((-51, 31), (2, -33)))

# Legs 2 to 8 begin every move here. Leg 1 is drawn in front and leg 8 at the back; 6, 7 and 8 are the far legs.
REST = {
    2: ((370, 51, 0), (611, 60, 0), (830, 70, 0), (956, 114, 0), (932, 218, 0), (808, 287, 0), (691, 340, 0),
        (589, 392, 0), (536, 455, 0)),
    3: ((362, -91, -16), (598, -147, -16), (812, -197, -16), (944, -190, -17), (963, -80, -28), (888, 39, -28),
        (809, 140, -28), (744, 235, -28), (726, 316, -28)),
    4: ((318, -263, -32), (526, -386, -33), (712, -501, -36), (838, -554, -59), (947, -504, -96), (1032, -391, -98),
        (1084, -277, -81), (1115, -167, -75), (1162, -99, -75)),
    5: ((224, -396, -47), (397, -566, -47), (554, -718, -47), (672, -780, -47), (731, -692, -47), (697, -555, -47),
        (656, -433, -47), (624, -323, -47), (633, -242, -47)),
    6: ((226, -154, -17), (460, -217, -17), (672, -272, -17), (805, -268, -17), (814, -161, -17), (717, -60, -17),
        (621, 26, -17), (540, 106, -17), (507, 182, -17)),
    7: ((264, 6, -4), (504, -4, -4), (724, -12, -4), (852, 22, -4), (837, 129, -4), (720, 207, -4), (606, 268, -4),
        (508, 328, -4), (459, 395, -4)),
    8: ((259, 187, 22), (462, 323, 42), (599, 496, 56), (635, 623, 55), (536, 665, 54), (407, 608, 52),
        (311, 529, 78), (251, 432, 93), (190, 376, 93)),
}
BODY_CENTRE = (-156, 150)  # where the body's picture stands in the group, drawn over all legs
EYES_CENTRE = (-126, -50)  # and the eyes, drawn over the body at twice its scale
FAR_LEGS, FAR_LEG_SHADE = (6, 7, 8), 0.3  # the far legs show at that share of their colour


def turned(point, degrees):
    """A point turned clockwise about the origin."""
    angle = math.radians(degrees)
    x, y = point
    return x * math.cos(angle) - y * math.sin(angle), x * math.sin(angle) + y * math.cos(angle)


def next_centre(centre, rot, joint, next_rot):
    """The centre of segment n + 1 from that of segment n across joint n (counted from 0)."""
    inner, outer = JOINTS[joint]
    a, b = turned(inner, rot), turned(outer, next_rot)
    return centre[0] + a[0] - b[0], centre[1] + a[1] - b[1]


def chain(root, rots):
    """The nine centres of a leg whose root segment is centred at `root`, with the segments turned by `rots`."""
    centres = [tuple(root)]
    for joint in range(8):
        centres.append(next_centre(centres[-1], rots[joint], joint, rots[joint + 1]))
    return centres


def wrapped(degrees):
    """The same angle within -180..180."""
    return (degrees + 180) % 360 - 180
