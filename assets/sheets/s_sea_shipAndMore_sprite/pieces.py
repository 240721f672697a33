"""The ship's ten pieces, each centred on the point of the ship at which the sea levels put its middle."""

from drawkit import *

from . import ship

# name: (the point of the ship at the middle of the picture, how much the level stretches it upwards, drawing)
PIECES = {
    "ship_back": ((-19, 155), 1.3, ship.far_side),
    "sail_bot": ((-5, -27), 1, ship.lower_rig),
    "ship_rear": ((-142, 37), 1, "ship_rear"),
    "ship_mid": ((-40, 112), 1, "ship_mid"),
    "sail_top": ((-32, -174), 1, ship.upper_rig),
    "ship_front_bot": ((107, 126), 1, "ship_front_bot"),
    "ship_front": ((140, 70), 1, "ship_front"),
    "ship_bot": ((-19, 173), 1, "ship_bot"),
    "ropes": ((10, -25), 1, ship.ropes),
}
_HULL_PIECES = [name for name, (_, _, drawing) in PIECES.items() if not callable(drawing)]  # back to front
_OVERLAP = 5


def _hull_piece(c, name):
    """A piece of the hull. It reaches a little over its neighbours, so that each piece covers the edge that the one
    before it has where they meet: assembled the hull shows no joint, and broken up each piece has an outline."""
    region = ship.REGIONS[name]
    with c.clip(region.grown(_OVERLAP)):
        ship.near_side(c)
    later = _HULL_PIECES[_HULL_PIECES.index(name) + 1:]
    if later:
        seam = region.edge() & union(ship.REGIONS[other] for other in later).grown(1) & ship.HULL.grown(-1)
        with c.clip(region.grown(2)):
            c.stroke(seam, INK, 3.5)


def draw(c, name):
    """The piece as the level shows it, in the ship's coordinates."""
    (x, y), stretch, drawing = PIECES[name]
    with c.at(c.width / 2 - x, c.height / 2, scale=(1, 1 / stretch)), c.at(0, -y):
        if callable(drawing):
            drawing(c)
        else:
            _hull_piece(c, drawing)


@variants({name: name for name in PIECES})
def piece(c, name):
    draw(c, name)


@picture("anchor")
def catted_anchor(c):
    """The level hangs it by the middle of its top edge from (120, 32), just below the hawse hole, and swings it."""
    ship.hanging_anchor(c, c.width / 2, 0)
