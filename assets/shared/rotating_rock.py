"""The three stone drums of the beach's rotating rock. Their faces, their masks and the hatching share one outline.

A drum's face is exactly as wide as the rock, so at rest the line drawn round it is the rock's outline, and while the
drum turns it is the joint between two faces.
"""

from typing import NamedTuple

from drawkit import *

WIDTH = 470


class Row(NamedTuple):
    y: int  # of its middle, from the top row's
    height: int
    face: Shape  # within a box of 100 by 100


_DRUM = path("M3 0H30L32 2.5L35 0H97Q103 50 97 100H72L70 97.5L67 100H3Q-3 50 3 0Z")
_PLINTH = path("M3 0H97Q101 30 98 74L100 78V100H0V78L2 74Q-1 30 3 0Z")

TOP, MIDDLE, BOTTOM = Row(0, 266, _DRUM), Row(256, 250, _DRUM), Row(546, 334, _PLINTH)


def outline(row):
    """A row's silhouette on screen, about its middle."""
    return row.face.fitted(-WIDTH / 2, -row.height / 2, WIDTH, row.height, stretch=True).rounded(26, 3)
