"""The flag of the small ship and of the map."""

from drawkit import *
from shared.flag import waving_flag


@series("flag{0001..0016}")
def flag(c, frame):
    """The map leans it by 20 degrees, so its hoist slants: from (-100, -36) to (-72, 41) about the middle."""
    waving_flag(c, 10, 29, 178, 77, frame.phase, slant=28, sway=7)
