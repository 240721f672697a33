"""The door's seven padlocks, in two pieces that come apart as a lock opens, and the staple that holds each."""

from drawkit import *
from drawkit.materials.wood import rivet

_BRASS = tone("#f3bd45", "#c07a1c", "#ffe9a0")


@picture("lock_top.png", (84, 63))
def lock_top(c):
    """The shackle. The lock's point is its middle; its legs end in the body below."""
    c.solid(path("M17 62V34C17 4 67 4 67 34V62").stroked(14), IRON, outline=4, rim=1, highlight=0.5)


@picture("lock_bot.png", (89, 87))
def lock_bot(c):
    """The body; it swings open about its upper left, 13 across and 17 down."""
    body = path("M5 12Q5 5 12 5H77Q84 5 84 12V52Q84 80 44.5 84Q5 80 5 52Z")
    with c.inside(body, _BRASS, outline=5, depth=12, rim=1, highlight=0.6):
        c.fill(rect(0, 20, 89, 8), _BRASS.shade, 0.9)
        c.fill(rect(0, 18, 89, 3), _BRASS.light, 0.9)
    c.solid(ellipse(44.5, 50, 15, 19), IRON, outline=3, depth=4, rim=1)
    c.fill(circle(44.5, 45, 5.5) | path("M42 47H47L50 62H39Z").rounded(1.5), INK)
    for x in (16, 73):
        rivet(c, x, 13, 4, IRON)


@picture("lock_edge.png", (20, 41))
def lock_edge(c):
    """An iron staple riveted to the stone: the shackle passes through it."""
    c.solid(rect(3, 3, 14, 35, 6), IRON, outline=3, depth=4, rim=1)
    for y in (10, 31):
        rivet(c, 10, y, 3, STEEL)
