"""The particles of splashes and of rising air."""

from drawkit import *
from drawkit.materials.weather import bubble


@picture("bubble", (64, 64))
def air_bubble(c):
    """A ring with a gleam, bold enough to show through the sea that is laid over it."""
    bubble(c, *c.centre, 29)
    c.stroke(circle(*c.centre, 27), WHITE, 4.5)


@picture("droplet", (64, 64))
def droplet(c):
    """A round drop whose blue edge keeps it visible against foam."""
    c.solid(circle(*c.centre, 28), "#d8f8ff", "#8fdff2", outline=4, ink="#4fbfe0", depth=10, highlight=1)
