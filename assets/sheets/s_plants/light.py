"""The sun's light through the leaves, and the coconuts that hang in the trees."""

from drawkit import *
from shared.coconut import hanging_coconut

# A rounder nut than the beach's: the level rolls it as a ball 0.55 of its width round.
ROUND_HUSK = ((80.5, 18), (142, 42), (159, 104), (142, 166), (80.5, 207, "corner"), (19, 166), (2, 104), (19, 42))
DRAWN_WIDTH = 242  # the beams keep clear of the right side of their picture
SUNLIGHT = "#ffe7a0"


@picture("sun_beams")
def sun_beams(c):
    """Shafts of light falling from the upper left, in light on nothing, for the level adds them onto the wood.

    They are warm and faint, so that the trunks and leaves behind them keep their colours and only brighten: two
    added beams that overlap must not burn the middle of the wood out to white."""
    with c.clip(rect(0, 0, DRAWN_WIDTH, c.height)):
        for left, width, alpha in ((-8, 62, 0.3), (80, 26, 0.22), (124, 54, 0.27)):
            shaft = polygon([(left, -10), (left + width, -10), (left + width + 62, c.height + 10),
                             (left + 62, c.height + 10)])
            with c.group(blur=7):
                c.fill(shaft, vertical(0, c.height, (0, with_alpha(SUNLIGHT, 0.02)),
                                       (0.18, with_alpha(SUNLIGHT, alpha)), (0.65, with_alpha(SUNLIGHT, alpha * 0.7)),
                                       (1, with_alpha(SUNLIGHT, 0))))


@picture("coconut")
def coconut(c):
    """A coconut on its stalk, for the sling's stone to knock down."""
    hanging_coconut(c, ROUND_HUSK)
