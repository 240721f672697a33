"""The back and home button that floats over the scenes: a blue jewel in a brass porthole."""

from drawkit import *
from drawkit.materials.wood import rivet

_SIZE = (136, 136)


def _porthole(c):
    c.solid(circle(0, 0, 63), GOLD, rim=1, depth=6)
    for angle in range(22, 360, 45):
        rivet(c, *polar(0, 0, 55.5, angle), 2.8, tone(GOLD.shade, light=GOLD.light))
    c.solid(circle(0, 0, 49), SAPPHIRE, outline=4, depth=9, highlight=0.6)


def _house(c):
    """70 across."""
    c.solid(rect(-23, -8, 46, 37, 4), CREAM, outline=4, depth=5)
    c.solid("M-8 29V13A8 8 0 0 1 8 13V29Z", WOOD, outline=3, depth=0)
    c.solid(polygon([(-39, 2), (0, -35), (39, 2)]).rounded(4), RED, outline=4, depth=5, rim=0.8)


@picture("icon-back", _SIZE)
def back(c):
    with c.at(*c.centre):
        _porthole(c)
        arrow = polygon([(-40, 0), (-2, -35), (-2, -14), (32, -14), (32, 14), (-2, 14), (-2, 35)]).rounded(4, 2)
        c.solid(arrow, CREAM, outline=4, depth=5)


@picture("icon-home", _SIZE)
def home(c):
    with c.at(*c.centre):
        _porthole(c)
        _house(c)


@picture("icon-home-shadow", _SIZE)
def home_with_shadow(c):
    """A little smaller, to leave room for the shadow."""
    c.fill(circle(70, 72, 57), INK, 0.5, blur=2.5)
    with c.at(65, 64, scale=0.91):
        _porthole(c)
        _house(c)


@picture("icon-home-no-circle", (100, 100))
def bare_home(c):
    with c.at(50, 52, scale=1.05):
        _house(c)
