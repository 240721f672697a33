"""The octopus's rolling eyes, shown at twice the body's scale. They roll round once and a little more, the right one a
step behind the left, and the brows go up and down with the look."""

import math

from drawkit import *
from drawkit.materials.faces import eye
from shared.octopus import HIDE

POSES = 8  # places of the pupils round the eye; frames 9, 10 and 11 come back to 1, 2 and 3
OUTLINE = 3.5


def look(pose):
    angle = math.radians(180 + 360 * pose / POSES)  # from the left, over the top
    return math.cos(angle), math.sin(angle)


@series("eyes{1..11}", (119, 116))
def eyes(c, frame):
    for x, y, lag, tilt in ((33, 78, 0, -14), (85, 66, 1, 12)):
        lx, ly = look(frame.index - lag)
        lift = -3 * (ly + 1)  # the brows go up as the eyes look up
        eye(c, x, y, 27, 31, look=(lx * 0.6, ly * 0.55), iris=TOPAZ.shade, outline=OUTLINE, pupil=0.52)
        with c.at(x, y - 45 + lift, rotate=tilt - lx * 7):
            c.solid(taper("M-20 6Q-2 -8 20 2", 7, 13, 6), darker(HIDE.shade, 0.5), outline=OUTLINE * 0.7, depth=0)
