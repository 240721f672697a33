"""The dufus's cut-out parts, which are drawn in shared/crew/dufus.py."""

from drawkit import variants
from shared.crew.dufus import PARTS


@variants(PARTS)
def frame(c, part):
    part.paint(c)
