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


_DRUM = path("M3.5 0H24L26 3L30 0H96.5Q100 18 100 42L98.6 46L100 51Q100 82 96.5 100H76L73 97L70 100H3.5"
             "Q0 84 0 66L1.4 62L0 57Q0 18 3.5 0Z")
_PLINTH = path("M3.5 0H62L65 2.5L67 0H96.5Q100 30 97.5 76L100 81V100H0V81L2.5 76Q0 30 3.5 0Z")

TOP, MIDDLE, BOTTOM = Row(0, 266, _DRUM), Row(256, 250, _DRUM), Row(546, 334, _PLINTH)


def outline(row):
    """A row's silhouette on screen, about its middle."""
    return row.face.fitted(-WIDTH / 2, -row.height / 2, WIDTH, row.height, stretch=True).rounded(24, 3)
