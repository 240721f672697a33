"""The paged scroller's dots. They are white, for the game to tint, and shown turned by 45 degrees."""

from drawkit import *

DOT = rect(4, 4, 28, 28, 9)


@variants({"scroll_dot": DOT - DOT.grown(-4.5), "scroll_dot_full": DOT}, (36, 36))
def dot(c, shape):
    """A hollow lozenge for each page and a full one for the page on show."""
    c.fill(shape, WHITE)
