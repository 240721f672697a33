"""Declares the pictures of a native rig. Sizes and anchors repeat the rig's, in src/characters/rigs/."""

from functools import partial

from drawkit import variants

from ..crew.parts import Part

CENTRE = (0.5, 0.5)


def piece(size, anchor, draw, **options):
    """A picture whose drawing has its origin at `anchor`."""
    return size, Part(partial(draw, **options), anchor)


def head(size, centre, draw, **options):
    """A picture whose middle lies at `centre`, seen from the neck."""
    return piece(size, (0.5 - centre[0] / size[0], 0.5 - centre[1] / size[1]), draw, **options)


def declare(pieces):
    @variants(pieces, size=lambda one: one[0])
    def paint(c, one):
        one[1].paint(c)
