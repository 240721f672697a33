"""The padlock of the locked chest, in the three pictures that the beach hangs on its hasp."""

from drawkit import *
from drawkit.materials.wood import rivet

ENAMEL = tone("#3f8fd8", "#2a5fae", "#9fd4ff")  # stands out against the chest's brass


def case(c):
    """The key's shaft meets the keyhole at (45, 36)."""
    c.solid(path("M5 5H86V44Q86 77 45.5 84Q5 77 5 44Z").rounded(9), ENAMEL, rim=1)
    c.solid(ellipse(45.5, 44, 21, 28), GOLD, outline=3, rim=1, depth=5)
    c.fill(circle(45.5, 36, 9.5) | path("M42 38H49L53 62H38Z").rounded(2), INK)
    for x in (16, 74):
        rivet(c, x, 17, 4, GOLD)


def shackle(c):
    """It passes behind the staple."""
    c.solid(path("M15 52V38C15 3 68 3 68 38V52").stroked(15), IRON, outline=4, rim=1)


def staple(c):
    """The loop that holds the shackle to the hasp."""
    c.solid(rect(2, 2, 13, 40, 6), GOLD, outline=3.5, rim=1)
