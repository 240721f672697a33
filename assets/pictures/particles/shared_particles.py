"""Particles that any emitter may use. They are white, for the emitter to tint; a grey edge tints to a darker one."""

from drawkit import *
from drawkit.materials.treasure import sparkle

SIZE = (96, 96)


@picture("sparkle", SIZE)
def glint(c):
    """A glint of treasure."""
    sparkle(c, *c.centre, 24, angle=45, glow=0)
    sparkle(c, *c.centre, 45, glow=0.8)


@picture("star", SIZE)
def plump_star(c):
    """A star whose edge keeps it visible on bright sand."""
    c.glow(*c.centre, 48, WHITE, 0.7)
    c.solid(star(48, 50, 45, 23).rounded(5, 2), WHITE, "#f2d8c0", outline=4.5, ink="#b8783c")


@picture("ring", (192, 192))
def ring(c):
    """The ripple of a tap."""
    c.stroke(circle(*c.centre, 84), "#b8783c", 15, 0.8)
    c.stroke(circle(*c.centre, 84), WHITE, 10)


@picture("zed", SIZE)
def zed(c):
    """A sleeper's Z."""
    c.solid(path("M24 23L72 20L25 75L74 72").stroked(17), WHITE, "#d0dcf4", outline=6, ink=NAVY.shade)
