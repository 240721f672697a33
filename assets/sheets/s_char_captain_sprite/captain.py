"""The captain's cut-out parts, which are drawn in shared/crew/captain.py."""

from drawkit import variants
from shared.crew.captain import PARTS


@variants(PARTS)
def frame(c, part):
    part.paint(c)
