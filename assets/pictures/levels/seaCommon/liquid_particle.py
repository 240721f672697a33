"""The sea levels' water, drawn one picture a particle and tinted by the water's colour."""

from drawkit import *


@picture("liquid_particle", (64, 64))
def liquid_particle(c):
    """A white drop, solid to past half its radius and soft at the rim, so that neighbours run into one body."""
    x, y = c.centre
    c.fill(circle(x, y, 32), radial((x, y), 32, (0, WHITE), (0.6, WHITE), (0.8, with_alpha(WHITE, 0.55)),
                                    (1, with_alpha(WHITE, 0))))
