"""The home screen: the crew sails out. It is one painting, cut down the middle of the screen."""

from drawkit import *
from shared.crew import cheering

from . import seascape, ship

HALF_SIZE = (1860, 1536)
_SCREEN_MIDDLE = 1024
# Where each stands, how large, and whether facing left: under the scene's four hidden touch areas.
_CREW = ((cheering.captain_cheering, 372, 914, 0.74, False), (cheering.dufus_cheering, 690, 1030, 0.8, False),
         (cheering.girl_cheering, 1612, 806, 0.82, False), (cheering.granny_cheering, 1322, 1030, 0.78, True))


def _painting(c):
    seascape.sky(c)
    seascape.far_islands(c)
    seascape.sea(c)
    seascape.near_islets(c)
    ship.rigging(c)
    ship.far_rail(c)
    ship.cargo(c)
    for draw, x, y, scale, flip in _CREW:
        with c.at(x, y, scale=scale, flip=flip):
            draw(c)
    seascape.waves(c, 1300, 250, 40, SEA.base, phase=90)
    ship.hull(c)
    seascape.spray(c, 1740, 1350, 1)
    seascape.spray(c, 262, 1356, 0.7, side=-1)
    seascape.waves(c, 1352, 330, 54, "#1fa9cf")
    seascape.dolphin(c, -190, 1330, -22, 0.95)
    seascape.dolphin(c, 1880, 1400, -14, 0.8)
    seascape.waves(c, 1456, 420, 62, SEA.shade, phase=170)


@variants({"home_left.jpg": HALF_SIZE[0], "home_right.jpg": 0}, HALF_SIZE)
def half(c, middle):
    """`middle` is where the middle of the screen lies in this half."""
    with c.at(middle - _SCREEN_MIDDLE):
        _painting(c)
