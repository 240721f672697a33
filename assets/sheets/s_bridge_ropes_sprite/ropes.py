"""The bridge's near hand rope, which runs in front of the crew, and the sky behind the level."""

from drawkit import *
from shared.rope_bridge import CHAIN_LEFT, NEAR_RAIL_Y, SPAN, lashing_round, near_side, post
from shared.volcano import SKY_FOOT, SKY_TOP, air

PIECE_TOP = 92.5
LEFT_BOX = (-934, -72)
RIGHT_BOX = (17262, -70)
CLOSING_LEFT = CHAIN_LEFT + 40 * SPAN
SKY_STRETCH = 2.0015  # the level shows the sky that much higher, and 14 times wider
NEAR_POST_FOOT, NEAR_POST_TOP = 418, 40


@variants({f"ropes_piece{index}": index for index in range(1, 5)})
def piece(c, index):
    """A length of the near rail: the hand rope, its cords and the rope along the boards' near ends."""
    with c.at(0, -PIECE_TOP):
        near_side(c, -20, c.width + 20)


def _end(c, box, left, right, posts, chain_left):
    with c.at(-box[0], -box[1]):
        near_side(c, left, right, chain_left, NEAR_POST_FOOT - 22)
        for x in posts:
            post(c, x, NEAR_POST_FOOT, NEAR_POST_TOP, 56, ("near post", x))
            lashing_round(c, x, NEAR_RAIL_Y, 56)
            lashing_round(c, x, NEAR_POST_FOOT - 30, 56, 2)


@picture("ropes_left")
def ropes_left(c):
    """The near rail from the landing stage on the near cliff to the first piece."""
    _end(c, LEFT_BOX, -860, 300, (-858, 262), CHAIN_LEFT)


@picture("ropes_right")
def ropes_right(c):
    """The near rail's end on the far cliff."""
    _end(c, RIGHT_BOX, RIGHT_BOX[0] - 20, RIGHT_BOX[0] + 990, (RIGHT_BOX[0] + 96, RIGHT_BOX[0] + 988), CLOSING_LEFT)


@picture("sky_back")
def sky_back(c):
    """Blue high up, warming through the volcano's haze to the glow of the lava lake far below."""
    with c.at(0, c.height, scale=(1, 1 / SKY_STRETCH)), c.at(0, -SKY_FOOT):
        c.fill(rect(-10, SKY_TOP - 10, c.width + 20, SKY_FOOT - SKY_TOP + 20), air())
