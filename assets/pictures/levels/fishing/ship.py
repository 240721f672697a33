"""The ship at anchor: one drawing, cut into the three pictures between which the crew stands."""

from contextlib import contextmanager

from drawkit import *

from . import hull, rigging

SAILS_CENTRE, SAILS_SIZE = (45, -1485), (1590, 2028)
HALVES = {"ship_body_left": ((-680, -1082), (1462, 1786)), "ship_body_right": ((751, -1035), (1407, 1691))}
_OVERLAP = 3


@contextmanager
def _placed(c, centre):
    """Draws in the ship's coordinates on a picture whose middle the level puts at `centre`."""
    with c.at(c.width / 2 - centre[0], c.height / 2 - centre[1]):
        yield


@picture("ship_sails", SAILS_SIZE)
def sails(c):
    """All that is behind the crew."""
    with _placed(c, SAILS_CENTRE):
        rigging.clouds(c)
        rigging.far_side(c)


@variants(HALVES, lambda half: half[1])
def hull_half(c, half):
    """Half of the hull, and whatever of the rigging reaches out beyond the picture of the sails."""
    width = SAILS_SIZE[0] - 2 * _OVERLAP
    beyond_sails = rect(-1500, -2500, 3000, 2500) - rect(SAILS_CENTRE[0] - width / 2, -2600, width, 2700)
    with _placed(c, half[0]):
        with c.clip(beyond_sails):
            rigging.clouds(c)
            rigging.far_side(c)
        hull.near_side(c)
