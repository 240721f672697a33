"""Drawing for pictures that the game repeats side by side."""

OVERLAP = 2  # each copy covers this much of the one before


def period(c):
    """The distance from one copy to the next."""
    return c.width - OVERLAP


def wrapping(c):
    """Runs a loop's body once for the tile and once for each neighbour, so that what crosses an edge comes back."""
    for offset in (-period(c), 0, period(c)):
        with c.at(offset):
            yield
