"""The sea levels' water, drawn one picture a particle and tinted by the water's colour."""

from drawkit import *


@picture("liquid_particle", (64, 64))
def liquid_particle(c):
    """A white drop, solid to most of its radius and soft only at the rim, so that neighbours run into one body."""
    x, y = c.centre
    c.fill(circle(x, y, 32), radial((x, y), 32, (0, WHITE), (0.78, WHITE), (1, with_alpha(WHITE, 0))))
