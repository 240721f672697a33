"""The glint that marks the outline of the jungle's statue."""

from drawkit import *
from drawkit.materials.treasure import sparkle


@picture("js_stars_transparent", (64, 64))
def glint(c):
    """White, for the game to tint."""
    sparkle(c, *c.centre, 18, angle=45, glow=0)
    sparkle(c, *c.centre, 31, glow=0.9)
