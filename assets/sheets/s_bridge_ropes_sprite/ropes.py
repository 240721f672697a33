"""The bridge's near hand rope, which runs in front of the crew, and the sky behind the level."""

from drawkit import *
from shared.rope_bridge import CHAIN_LEFT, NEAR_RAIL_Y, NEAR_ROPE_Y, SPAN, knot, lashing_round, near_side, post
from shared.volcano import LAKE_Y, LAVA_CORE, SKY_FOOT, SKY_TOP, air

PIECE_TOP = 92.5
LEFT_BOX = (-934, -72)
RIGHT_BOX = (17262, -70)
CLOSING_LEFT = CHAIN_LEFT + 40 * SPAN
SKY_STRETCH = 2.0015  # the level shows the sky that much higher, and 14 times wider
NEAR_POST_FOOT = 418


@variants({f"ropes_piece{index}": index for index in range(1, 5)})
def piece(c, index):
    """A length of the near rail: the hand rope, its cords and the rope along the boards' near ends."""
    with c.at(0, -PIECE_TOP):
        near_side(c, -20, c.width + 20)
        if index == 2:
            knot(c, 118, NEAR_RAIL_Y)
        elif index == 3:  # a spliced hand rope, whose loose ends reach the picture's top and bottom edges
            knot(c, 300, NEAR_RAIL_Y, up=PIECE_TOP + 4)
            knot(c, 100, NEAR_ROPE_Y, down=PIECE_TOP + c.height - 2)
        elif index == 4:
            knot(c, 240, NEAR_ROPE_Y, down=NEAR_ROPE_Y + 12)


def _end(c, box, left, right, posts, chain_left):
    with c.at(-box[0], -box[1]):
        near_side(c, left, right, chain_left, NEAR_POST_FOOT - 22)
        for x in posts:
            post(c, x, NEAR_POST_FOOT, box[1] + 3, 56, ("near post", x))
            lashing_round(c, x, NEAR_RAIL_Y, 56)
            lashing_round(c, x, NEAR_POST_FOOT - 30, 56, 2)


@picture("ropes_left")
def ropes_left(c):
    """The near rail from the landing stage on the near cliff to the first piece."""
    _end(c, LEFT_BOX, -860, 300, (-858, 262), CHAIN_LEFT)


@picture("ropes_right")
def ropes_right(c):
    """The near rail's end on the far cliff."""
    right = RIGHT_BOX[0] + 1235 - 30
    _end(c, RIGHT_BOX, RIGHT_BOX[0] - 20, right, (RIGHT_BOX[0] + 96, right), CLOSING_LEFT)


@picture("sky_back")
def sky_back(c):
    """Blue high up, warming through the volcano's haze to the glow of the lava lake far below."""
    with c.at(0, c.height, scale=(1, 1 / SKY_STRETCH)), c.at(0, -SKY_FOOT):
        c.fill(rect(-10, SKY_TOP - 10, c.width + 20, SKY_FOOT - SKY_TOP + 20), air())
        # The far shore of the lava lake, hazy, and bright ripples running across the lake. The level stretches the
        # picture sideways, so both are level bands.
        c.fill(rect(-10, LAKE_Y - 46, c.width + 20, 46), vertical(LAKE_Y - 46, LAKE_Y, with_alpha("#e0907e", 0),
                                                                   with_alpha("#d67a6c", 0.75)))
        for y, width, alpha in ((LAKE_Y + 22, 3, 0.6), (LAKE_Y + 58, 4, 0.5), (LAKE_Y + 104, 6, 0.45),
                                (LAKE_Y + 136, 5, 0.35)):
            c.fill(rect(-10, y, c.width + 20, width), LAVA_CORE, alpha)
