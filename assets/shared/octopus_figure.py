"""The octopus of the sea level as the level puts him together from his sheet, for the pictures that show him whole:
legs 8 to 1 from the back, each segment at its resting place with the tip uppermost, the body over them and the eyes
over the body. Units are the pixels of his pictures, about the middle of his group.

Drawn small, he may need a bolder outline than his pictures have: `bolder` lays one that much wider under each leg and
under the body.
"""

from contextlib import contextmanager
from types import SimpleNamespace

from drawkit import *
from sheets.s_sea_octopus_sprite import body as octopus_body
from sheets.s_sea_octopus_sprite import eyes as octopus_eyes
from sheets.s_sea_octopus_sprite import legs as octopus_legs
from shared import octopus_moves, octopus_rig

# Each picture stands by its middle: the body's is 575 by 600, the eyes' 119 by 116.
BODY_SIZE, EYES_SIZE = (575, 600), (119, 116)


def _at(point):
    return point[0] * octopus_rig.ART_SCALE, point[1] * octopus_rig.ART_SCALE


def head(c, bolder=0):
    """The body with the eyes on it, in their first pose."""
    x, y = _at(octopus_rig.BODY_CENTRE)
    with c.at(x - BODY_SIZE[0] / 2, y - BODY_SIZE[1] / 2):
        if bolder:
            c.fill(blob(octopus_body.SILHOUETTE).grown(bolder), INK)
        octopus_body.body(c)
    x, y = _at(octopus_rig.EYES_CENTRE)
    with c.at(x - EYES_SIZE[0], y - EYES_SIZE[1], scale=2):
        octopus_eyes.eyes(c, SimpleNamespace(index=1))


def legs(c, bolder=0):
    """The eight legs at rest, the far ones at the level's shade."""
    for leg in range(8, 0, -1):
        pose = octopus_moves.LEG1_START["neutral"] if leg == 1 else octopus_rig.REST[leg]

        @contextmanager
        def placed(segment, pose=pose):
            """In the whole leg's own units, with the segment where the pose puts it."""
            x, y, rot = pose[segment]
            centre_x, centre_y = octopus_legs.CENTRES[segment]
            with c.at(*_at((x, y)), rotate=rot), c.at(-centre_x, -centre_y):
                yield

        with c.group(tint=(BLACK, 1 - octopus_rig.FAR_LEG_SHADE) if leg in octopus_rig.FAR_LEGS else None):
            if bolder:
                for segment in range(9):
                    with placed(segment):
                        c.fill(octopus_legs.window(segment).grown(bolder), INK)
            for segment in range(9):
                with placed(segment), c.clip(octopus_legs.window(segment)):
                    octopus_legs.whole_leg(c)


def whole(c, bolder=0):
    legs(c, bolder)
    head(c, bolder)
