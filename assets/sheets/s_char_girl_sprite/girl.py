"""The girl's cut-out parts, which are drawn in shared/crew/girl.py."""

from drawkit import variants
from shared.crew.girl import PARTS


@variants(PARTS)
def frame(c, part):
    part.paint(c)
