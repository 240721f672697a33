"""The tab bar of the parents' screen."""

from drawkit import *


@picture("small-arrow", (50, 65))
def arrow(c):
    """A chevron pointing right; the selected tab turns it down."""
    c.solid(taper(line((14, 10), (38, 32.5), (14, 55)), 12, 15, 12), WHITE, outline=3, ink="#2a8a8e", depth=3)
