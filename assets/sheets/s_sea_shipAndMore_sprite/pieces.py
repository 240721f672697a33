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
ANCHOR_RING = (120, 32)  # the level hangs the anchor from the middle of its top edge


def draw(c, name):
    """The piece as the level shows it, in the ship's coordinates."""
    (x, y), stretch, drawing = PIECES[name]
    with c.at(c.width / 2 - x, c.height / 2, scale=(1, 1 / stretch)), c.at(0, -y):
        if callable(drawing):
            drawing(c)
        else:
            with c.clip(ship.REGIONS[drawing].grown(1.5)):
                ship.near_side(c)


@variants({name: name for name in PIECES})
def piece(c, name):
    draw(c, name)


@picture("anchor")
def catted_anchor(c):
    ship.hanging_anchor(c, c.width / 2, 0)
