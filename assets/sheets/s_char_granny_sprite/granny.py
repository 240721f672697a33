"""The granny's cut-out parts, which are drawn in shared/crew/granny.py."""

from drawkit import variants
from shared.crew.granny import PARTS


@variants(PARTS)
def frame(c, part):
    part.paint(c)
