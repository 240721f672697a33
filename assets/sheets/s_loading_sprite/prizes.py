"""What the board shows of a level: its prize in a gold setting, and the pouch with the count of finds."""

from drawkit import *
from drawkit.materials.treasure import gem, gem_outline, sparkle
from shared import bottle, counters, pouch
from shared.gems import GEMS

_GEM_RADIUS = 76
# The scene moves each gem this far from its socket; the drawing moves it back.
_GEM_OFFSETS = {"red": (0, 4), "orange": (-3, -10), "yellow": (0, -2), "green": (0, 2), "cyan": (-1, 8),
                "purple": (0, 0), "magenda": (0, -3)}
_SOCKETS = {"gem1_hole": "red", "gem2_hole": "orange", "gem4_hole": "green", "gem5_hole": "cyan",
            "gem6_hole": "purple"}
_BROOCH_DROPS = {"yellow": -4, "magenda": 6}  # what centres the star and the heart
_BOTTLE_TILT, _BOTTLE_SCALE = 24, 0.53
_LINING = tone("#6b3f2a", "#4a2a1c")


def _setting(c, shape):
    c.solid(shape, GOLD, outline=4, rim=1, depth=5)
    with c.inside(shape.grown(-10), _LINING, outline=3, depth=0) as hollow:
        c.fill(hollow - hollow.moved(8, 10), INK, 0.7)


@variants(_SOCKETS)
def socket(c, name):
    """In the shape of its gem, which covers it."""
    shape = gem_outline(GEMS[name][1], *c.centre, _GEM_RADIUS)
    _setting(c, shape.scaled(min(1, (c.width - 5) / shape.size[0], (c.height - 5) / shape.size[1]), about=c.centre)
             & c.box.grown(-2))


@picture("gem3-7_hole")
def oval_socket(c):
    """Both the star and the heart lie on it."""
    _setting(c, ellipse(*c.centre, 67, 56.5))
    sparkle(c, c.width / 2 + 2, c.height / 2 + 2, 24, _LINING.light, glow=0)


@variants({f"gem_{name}": name for name in GEMS})
def won_gem(c, name):
    (x, y), (dx, dy) = c.centre, _GEM_OFFSETS[name]
    if name in _SOCKETS.values():
        gem(c, x - dx, y - dy, _GEM_RADIUS, *GEMS[name])
    else:  # the oval socket would show between the points, so a brooch covers it
        _setting(c, circle(x - dx, y - dy, 86))
        gem(c, x - dx, y - dy + _BROOCH_DROPS[name], 62, *GEMS[name])


@picture("bottle_hole")
def bottle_socket(c):
    shape = bottle.SILHOUETTE.scaled(_BOTTLE_SCALE, about=(0, 0)).rotated(_BOTTLE_TILT, (0, 0))
    _setting(c, shape.grown(13).rounded(4, 10).moved(c.width / 2 + 6, c.height / 2 - 3))


@picture("bottle")
def won_bottle(c):
    with c.at(c.width / 2 + 6, c.height / 2 - 3, _BOTTLE_TILT, _BOTTLE_SCALE):
        bottle.bottle(c)


@picture("pouch")
def finds(c):
    """The levels' pouch with its coins spilt."""
    c.shadow(130, 124, 124, 14)
    with c.at(2, 2, scale=1.1):
        pouch.pouch(c)
    with c.at(146, 86, scale=1.05):
        pouch.spilt_coins(c)


@variants(counters.DIGITS)
def digit(c, character):
    with c.group(tint=(INK, 1)):
        counters.digit(c, character)
