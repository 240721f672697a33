"""The particle that the rotating rock sheds while it shakes."""

from drawkit import *
from drawkit.materials.weather import puff


@picture("dust", (128, 128))
def dust(c):
    """White, for the emitter to tint."""
    puff(c, *c.centre, 62, tone(WHITE, "#e2d6cc"), seed=3)
